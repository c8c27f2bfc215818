/*
 * Drives the schematic window as a user would, through the main window's View menu, the toolbar,
 * the mouse and the window's own menus, and checks what comes out. The fixture starts the editor;
 * open() then names the saved input file, puts a reach section in the session and triggers View,
 * leaving the window in w. Tests compare w's model and view with expected values and read pixels
 * from a grab of the picture, turning picture units into pixels with the window's current view.
 * Most need open() to succeed before they touch w; the test of files that cannot be drawn looks
 * for the window itself.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <filesystem>

#include "controller/MainMenu.h"
#include "app/frmMain.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "plots/PlotInteraction.h"
#include "schematic/SchematicTestFiles.h"
#include "schematic/frmTopoModel.h"
#include "support/EditorFixture.h"
#include "support/Golden.h"
#include "support/HandInput.h"
#include "support/PdfPrinter.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

using namespace syl;

namespace {

// The picture's background as grabbed on screen. A pixel of this colour is taken to mean that
// nothing is drawn there.
const QColor kOrange(255, 192, 128);

// Goes to the nearest pixel, so 99.6 becomes 100; a plain cast would cut it to 99 and put the
// probes one pixel off.
QPoint Round(QPointF p) { return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))); }

class SchematicWindow : public syltest::EditorFixture {
 protected:
  // The schematic takes the main window's outer size, so this resize also settles how large the
  // picture is in the tests.
  void SetUp() override {
    EditorFixture::SetUp();
    ASSERT_TRUE(startEditor());
    main->resize(760, 520);
    syltest::ShowAndExpose(main.get());
  }
  // The schematic is closed, and the events this queues are run, while the editor still exists. w
  // is already null when closing the main window has destroyed the schematic.
  void TearDown() override {
    if (w) w->close();
    syltest::ProcessEvents();
    EditorFixture::TearDown();
  }

  // Makes `path` the saved input file, with a stream reach section in the session so that View
  // offers the schematic, and opens the schematic through View as the user does.
  frmTopoModel* open(const std::string& path) {
    session().InputFileName = path;
    WriteFileBytes(temp(kReach), "STREAM REACH:\r\n          R         OUTLET\r\n");
    syltest::ShowAndExpose(main.get());
    EXPECT_TRUE(main->mnuViewItem[kViewSchematic]->isEnabled());
    syltest::Trigger(main->mnuViewItem[kViewSchematic]);
    syltest::ProcessEvents();
    // Null when the schematic did not come up, so callers assert the result before they use w.
    w = syltest::VisibleWindow<frmTopoModel>();
    if (w) syltest::ShowAndExpose(w);
    return w;
  }
  frmTopoModel* openDozen() { return open(syltest::Fixture("schematic/dozen.inp")); }

  // Searches up to ElementCount only, so a sub-area cannot be found by name while sub-areas are
  // switched off. An unknown name fails the test but returns row 1, which keeps the caller's index
  // valid.
  int row(const std::string& name) const {
    for (int i = 1; i <= w->model.ElementCount; ++i)
      if (w->model.Element(i).ElementName == name) return i;
    ADD_FAILURE() << "no element " << name;
    return 1;
  }
  // The picture's pixel of a point in picture units, and of an icon's top-left corner.
  QPoint pixel(PlotPoint p) const { return Round(w->ToPixels(p)); }
  // Goes through the current view, so a pixel taken before a zoom, pan or drag no longer marks the
  // icon after it.
  QPoint iconAt(const std::string& name) const {
    const SchematicIcon& ic = w->model.Icons[static_cast<size_t>(row(name))];
    return pixel({ic.x, ic.y});
  }
  QImage shown() const { return w->TopoPic->grab().toImage(); }
  // The mouse helpers need a widget, while the toolbar's keys are the object names of its actions.
  // An unknown key fails the test and returns the toolbar itself, so that no null pointer is
  // clicked.
  QWidget* button(const char* key) const {
    for (QAction* a : w->GraphToolBar->actions())
      if (a->objectName() == key) return w->GraphToolBar->widgetForAction(a);
    ADD_FAILURE() << "no toolbar button " << key;
    return w->GraphToolBar;
  }
  // The content point under a pixel of the picture.
  PlotPoint under(QPoint p) const { return w->ToUnits(p); }

  // Becomes null by itself when the window is destroyed, which lets tests tell a destroyed window
  // from a hidden one.
  QPointer<frmTopoModel> w;
};

// True when some pixel within `reach` of `at` has the colour.
bool ColourNear(const QImage& image, QPoint at, const QColor& colour, int reach = 1) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const QPoint p = at + QPoint(dx, dy);
      if (image.rect().contains(p) && image.pixelColor(p) == colour) return true;
    }
  return false;
}

}  // namespace

TEST_F(SchematicWindow, ViewSchematicOpensTheNetworkFittedAtTheMainWindowsSize) {
  ASSERT_TRUE(openDozen());
  EXPECT_EQ("Sylvanor Watershed Schematic", FromQ(w->windowTitle()));
  EXPECT_EQ(main->frameGeometry().size(), w->frameGeometry().size());
  // The picture begins right under the toolbar, whose height of 26 is checked next.
  EXPECT_EQ(QRect(0, 26, w->centralWidget()->width(), w->frameGeometry().height() - 51), w->TopoPic->geometry());
  EXPECT_EQ(26, w->GraphToolBar->height());

  std::vector<std::string> keys, tips;
  for (QAction* a : w->GraphToolBar->actions()) {
    keys.push_back(FromQ(a->objectName()));
    tips.push_back(FromQ(a->toolTip()));
  }
  EXPECT_EQ((std::vector<std::string>{"Frame", "ZoomIn", "ZoomOut", "Drag", "Pan", "Pointer"}), keys);
  EXPECT_EQ((std::vector<std::string>{"Frame", "Zoom In", "Zoom Out", "Drag", "Pan", "Pointer"}), tips);
  // Flattens the menu bar to one line per menu, with "-" for a separator and "[x]" after a checked
  // item, so one comparison covers order, texts and starting checks.
  std::string menus;
  for (QAction* m : w->menuBar()->actions()) {
    menus += FromQ(m->text()) + ":";
    for (QAction* a : m->menu()->actions())
      menus += " " + (a->isSeparator() ? std::string("-") : FromQ(a->text()) + (a->isChecked() ? "[x]" : ""));
    menus += "\n";
  }
  EXPECT_EQ("&File: &Print &Save Icons - E&xit\n&Edit: &Copy\n&View: L&egend[x] L&abels[x] &Sub-Areas[x]\n", menus);

  // Twelve elements, all shown and laid out; the view takes in every icon.
  EXPECT_EQ(12, w->model.ElementCount);
  // These bounds come from the icons' top-left corners. The view must start exactly at the
  // smallest corner but reach beyond the largest, because the last icons extend right and down
  // from theirs.
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (int i = 1; i <= 12; ++i) {
    left = std::min(left, w->model.Icons[i].x);
    top = std::min(top, w->model.Icons[i].y);
    right = std::max(right, w->model.Icons[i].x);
    bottom = std::max(bottom, w->model.Icons[i].y);
  }
  EXPECT_DOUBLE_EQ(left, w->view.ViewLeft);
  EXPECT_DOUBLE_EQ(top, w->view.ViewTop);
  EXPECT_GT(w->view.ViewRight, right);
  EXPECT_GT(w->view.ViewBottom, bottom);
  EXPECT_EQ(RedrawScale(w->view, PictureScale{}), w->scale);
  EXPECT_EQ(kZoomNone, w->ZoomKind);

  const QImage image = shown();
  EXPECT_EQ(kOrange, image.pixelColor(2, image.height() - 2));
  // Each element's picture stands at its icon's place; its label beside it.
  for (const char* name : {"OUTLET", "MAIN", "DAM1", "SA3"}) {
    SCOPED_TRACE(name);
    const SchematicIcon& ic = w->model.Icons[static_cast<size_t>(row(name))];
    // The pixel at (8, 8) of the element's own picture is compared with the same spot inside the
    // icon on screen, which shows both that the right picture is drawn and that it stands in the
    // right place.
    const QImage picture = w->ImageList1[static_cast<size_t>(ic.picture)].toImage();
    const QPoint at = iconAt(name);
    EXPECT_EQ(picture.pixelColor(8, 8), image.pixelColor(at + QPoint(8, 8)));
    EXPECT_EQ(name + std::string(" "), FromQ(w->ToolTipAt(at + QPoint(3, 3))));
    EXPECT_TRUE(w->model.Labels[static_cast<size_t>(row(name))].visible);
  }
  // The link from MAIN to the outlet is black half-way; the diversion from TRIB2 to WEST grey.
  const QPoint from = iconAt("MAIN") + QPoint(8, 16), to = iconAt("OUTLET") + QPoint(8, 0);
  EXPECT_TRUE(ColourNear(image, (from + to) / 2, Qt::black));
  const IconSize icon = w->CurrentIconSize();
  // at(0) throws when the model yields no diversion, so the test fails there instead of reading
  // past the end.
  const DiversionShape d = DiversionShapes(w->model, icon).at(0);
  const QPointF head = w->ToPixels(d.head[2]);  // the arrow's tip
  EXPECT_TRUE(ColourNear(image, Round(head), QColor(96, 96, 96)));
  // The legend in the upper right, long captions on a picture 8000 twips wide or wider.
  EXPECT_GE(w->TopoPic->width() * 15, 8000);
  // The width limit is in twips at 15 to a pixel: 8000 / 15 is about 533.3, so a picture of 534
  // pixels or more takes the long captions.
  EXPECT_EQ("  = Channel Reach", w->legend[0].caption);
  // The legend is placed by fractions of the picture's size: at a width of 700 this icon would
  // start at pixel 567.
  const QPoint legendIcon(std::lround(0.81 * w->TopoPic->width()), std::lround(0.15 * w->TopoPic->height()));
  EXPECT_EQ(w->ImageList1[3].toImage().pixelColor(8, 8), image.pixelColor(legendIcon + QPoint(8, 8)));
}

TEST_F(SchematicWindow, TheLegendsCaptionsStayWholeInANarrowPicture) {
  ASSERT_TRUE(openDozen());
  // From the narrowest picture that takes the long captions to the main window's own width.
  for (int width : {540, 620}) {
    SCOPED_TRACE(width);
    // The window's width less the picture's is what surrounds the picture; adding it makes the
    // picture itself come out at the wanted width.
    w->resize(width + w->width() - w->TopoPic->width(), w->height());
    syltest::ProcessEvents();
    ASSERT_EQ(width, w->TopoPic->width());
    // 540 * 15 = 8100 twips still calls for the long captions. Without this check, shorter
    // captions could pass the test by fitting easily.
    ASSERT_EQ("  = Structure Reach", w->legend[1].caption);
    const QImage image = shown();
    int touching = 0;  // pixels of a letter cut at the picture's right edge
    // Looks at the last two pixel columns over the top third of the picture. Anything but
    // background there means a caption runs into the edge.
    for (int y = 0; y < image.height() / 3; ++y)
      for (int x = image.width() - 2; x < image.width(); ++x) touching += image.pixelColor(x, y) != kOrange;
    EXPECT_EQ(0, touching);
  }
}


TEST_F(SchematicWindow, ZoomPanAndDragChangeTheViewAsTheMouseGoes) {
  ASSERT_TRUE(openDozen());
  const ViewWindow fitted = w->view;
  const auto width = [this] { return w->view.ViewRight - w->view.ViewLeft; };
  const auto height = [this] { return w->view.ViewBottom - w->view.ViewTop; };
  const auto middle = [](const ViewWindow& v) { return PlotPoint{(v.ViewLeft + v.ViewRight) / 2, (v.ViewTop + v.ViewBottom) / 2}; };
  // Compared with a small tolerance, as the expected edges are worked out here from converted
  // pixels and may differ in the last digits.
  const auto expectView = [](const ViewWindow& want, const ViewWindow& got) {
    EXPECT_NEAR(want.ViewLeft, got.ViewLeft, 1e-6);
    EXPECT_NEAR(want.ViewTop, got.ViewTop, 1e-6);
    EXPECT_NEAR(want.ViewRight, got.ViewRight, 1e-6);
    EXPECT_NEAR(want.ViewBottom, got.ViewBottom, 1e-6);
  };
  struct Case {
    const char* what;
    const char* mode;
    std::vector<QPoint> path;  // the press, then the moves; released at the last point
    double size;               // of the new view against the old; 0: the box itself
  };
  const std::vector<Case> cases = {
      {"zoom in, a click", "ZoomIn", {{200, 150}}, 0.6},
      {"zoom in, a box", "ZoomIn", {{120, 100}, {200, 160}, {300, 250}}, 0},
      {"zoom out, a click", "ZoomOut", {{300, 200}}, 1.2},
      {"zoom out, a box", "ZoomOut", {{100, 80}, {180, 120}, {260, 200}}, 1.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Frame must come before the mode button: it refits the view, so the cases do not build on
    // each other, and it also puts the window back to the pointer.
    syltest::HandClick(button("Frame"));
    syltest::HandClick(button(c.mode));
    EXPECT_EQ(Qt::BitmapCursor, w->TopoPic->cursor().shape());
    const ViewWindow before = w->view;
    // Converted before the mouse acts, because afterwards the same pixels stand for other points
    // of the new view.
    const PlotPoint a = under(c.path.front()), b = under(c.path.back());
    if (c.path.size() == 1)
      syltest::HandClick(w->TopoPic, c.path.front());
    else
      syltest::HandDrag(w->TopoPic, c.path.front(), {c.path.begin() + 1, c.path.end()});
    // For a click both points are the same and the middle is the clicked point. For the zoom-out
    // box from (100, 80) to (260, 200) it is the point under pixel (180, 140).
    const PlotPoint m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const double wv = before.ViewRight - before.ViewLeft, hv = before.ViewBottom - before.ViewTop;
    // Zooming in on a box makes the box the view. The other cases keep the old proportions about
    // the middle: a view 1000 wide becomes 600 after a click to zoom in and 1200 after zooming
    // out, where a box sets only the centre.
    if (c.size == 0)
      expectView({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, w->view);
    else
      expectView({m.x - c.size * wv / 2, m.y - c.size * hv / 2, m.x + c.size * wv / 2, m.y + c.size * hv / 2}, w->view);
    // The mode holds for the next click; the rubber band is gone with the redraw.
    EXPECT_EQ(std::string(c.mode) == "ZoomIn" ? kZoomIn : kZoomOut, w->ZoomKind);
    EXPECT_TRUE(w->BandReady);
    // The press point would show the band's colour if a corner of the rubber band were left
    // behind.
    EXPECT_EQ(kOrange, shown().pixelColor(c.path.front()));
  }

  // Pan: the clicked point becomes the middle of the view.
  syltest::HandClick(button("Frame"));
  syltest::HandClick(button("Pan"));
  // Taken before the click, since panning changes which point lies under this pixel.
  const PlotPoint clicked = under({150, 120});
  double across = width(), down = height();
  syltest::HandClick(w->TopoPic, {150, 120});
  EXPECT_NEAR(clicked.x, middle(w->view).x, 1e-6);
  EXPECT_NEAR(clicked.y, middle(w->view).y, 1e-6);
  EXPECT_NEAR(across, width(), 1e-6);
  EXPECT_NEAR(down, height(), 1e-6);

  // Drag: the point under the press stays under the mouse all the way.
  syltest::HandClick(button("Frame"));
  syltest::HandClick(button("Drag"));
  const QPoint outlet = iconAt("OUTLET");
  across = width();
  down = height();
  syltest::HandDrag(w->TopoPic, outlet, {outlet + QPoint(10, -5), outlet + QPoint(30, -20), outlet + QPoint(60, -40)});
  // The press pixel is the old one, while iconAt uses the moved view. One pixel of difference is
  // allowed because both are rounded.
  EXPECT_LE((outlet + QPoint(60, -40) - iconAt("OUTLET")).manhattanLength(), 1);
  EXPECT_NEAR(across, width(), 1e-6);
  EXPECT_NEAR(down, height(), 1e-6);

  // Frame fits the view to the icons again and returns to the pointer.
  syltest::HandClick(w->TopoPic, {100, 100});
  syltest::HandClick(button("Frame"));
  EXPECT_DOUBLE_EQ(fitted.ViewLeft, w->view.ViewLeft);
  EXPECT_DOUBLE_EQ(fitted.ViewTop, w->view.ViewTop);
  EXPECT_EQ(kZoomNone, w->ZoomKind);
  // The click just before was made in drag mode, so this also shows that no drag is left running.
  EXPECT_FALSE(w->DragActive);
  EXPECT_EQ(Qt::ArrowCursor, w->TopoPic->cursor().shape());
}

TEST_F(SchematicWindow, TheViewSwitchesShowAndHideLegendLabelsAndSubAreas) {
  ASSERT_TRUE(openDozen());
  // The middle of the first legend icon: its corner lies at fractions of the picture's size, and 8
  // pixels each way lead inside it.
  const QPoint legendIcon(std::lround(0.81 * w->TopoPic->width()) + 8, std::lround(0.05 * w->TopoPic->height()) + 8);
  const QColor channel = w->ImageList1[1].toImage().pixelColor(8, 8);
  EXPECT_EQ(channel, shown().pixelColor(legendIcon));
  syltest::Trigger(w->mnuLegend);
  EXPECT_FALSE(w->mnuLegend->isChecked());
  EXPECT_EQ(kOrange, shown().pixelColor(legendIcon));
  syltest::Trigger(w->mnuLegend);
  EXPECT_EQ(channel, shown().pixelColor(legendIcon));

  // Counts the pixels that are not background in a 40 by 14 patch starting 20 pixels right of the
  // outlet's corner, which is past the icon and over its label.
  const auto inkBesideOutlet = [&] {
    const QImage image = shown();
    const QPoint at = iconAt("OUTLET") + QPoint(20, 0);
    int ink = 0;
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 40; ++x) ink += image.pixelColor(at + QPoint(x, y)) != kOrange;
    return ink;
  };
  // A low threshold instead of an exact count, as the number of inked pixels depends on the font.
  EXPECT_GT(inkBesideOutlet(), 20);
  syltest::Trigger(w->mnuLabels);
  EXPECT_FALSE(w->mnuLabels->isChecked());
  // Exactly none may be left once labels are off, so nothing else may be drawn in this patch
  // either.
  EXPECT_EQ(0, inkBesideOutlet());
  for (int i = 1; i <= w->model.IconCount; ++i) EXPECT_FALSE(w->model.Labels[i].visible) << i;
  syltest::Trigger(w->mnuLabels);
  EXPECT_GT(inkBesideOutlet(), 20);

  std::vector<double> withSubAreas;
  // The vector counts from 0 and the icons from 1, hence the i - 1 in the last comparison.
  for (int i = 1; i <= 12; ++i) withSubAreas.push_back(w->model.Icons[i].x);
  syltest::Trigger(w->mnuSubAreas);
  EXPECT_FALSE(w->mnuSubAreas->isChecked());
  EXPECT_EQ(8, w->model.ElementCount);
  for (const char* name : {"SA1", "SA2", "SA3", "SA4"}) {
    // row() cannot find hidden sub-areas, so the row is worked out: they follow the reaches in
    // order, and SA3 is three past ReachElementCount.
    const int r = w->model.ReachElementCount + (name[2] - '0');
    EXPECT_FALSE(w->model.Icons[r].visible) << name;
    // The tooltip must be gone even at the place the hidden icon still holds in the model.
    EXPECT_EQ("", FromQ(w->ToolTipAt(pixel({w->model.Icons[r].x, w->model.Icons[r].y}) + QPoint(3, 3))));
  }
  EXPECT_DOUBLE_EQ(600, w->model.Icons[row("WEST")].x) << "laid out for the reaches alone";
  syltest::Trigger(w->mnuSubAreas);
  EXPECT_EQ(12, w->model.ElementCount);
  // Switching the sub-areas back on must give exactly the first layout, so the earlier one leaves
  // no trace.
  for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(withSubAreas[i - 1], w->model.Icons[i].x) << i;
}

TEST_F(SchematicWindow, WhatCannotBeDrawnGivesWayToTheMainWindow) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;  // the saved file; none: no file at that name
    std::string name;                // the input file name, when not the written file
    std::string message, title;
    MsgIcon icon;
    // True when the window is to be destroyed, false when it is to stay in being but hidden.
    bool closes;
  };
  const std::vector<Case> cases = {
      {"no file name", {}, "   ", "", "", MsgIcon::None, false},
      {"a file that cannot be read", {}, "", "Load File Error", kAppTitle, MsgIcon::None, false},
      {"a receiving name two reaches bear",
       {"STREAM REACH:", syltest::Reach("A", "OUTLET"), syltest::Reach("A", "OUTLET"), syltest::Reach("B", "a")},
       "", "Element a occurs more than once in the list.", "Plot Error", MsgIcon::Critical, true},
      {"an element not draining to the outlet",
       {"STREAM REACH:", syltest::Reach("A", "OUTLET"), syltest::Reach("B", "NOWHERE")},
       "", "Unable to generate valid schematic.", "Sylvanor: Error Message", MsgIcon::Warning, false},
      {"no records", {"STORM ANALYSIS:", syltest::RecordLine({"100-YR", "", "0", "7.0"})}, "", "", "", MsgIcon::None,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir / "case.inp";
    // All cases share this name, so the file of the case before must go; otherwise the case
    // without lines would find something to read.
    DeleteFile(path);
    if (!c.lines.empty()) syltest::WriteInput(path, c.lines);
    // Has to be set before the menu is triggered, since the message comes up while the command and
    // its events run.
    if (!c.message.empty()) prompter->expect(c.message, MsgResult::OK, c.title, c.icon);
    // The case with blanks passes its own name; an empty name here stands for the shared path.
    session().InputFileName = c.name.empty() ? path : c.name;
    WriteFileBytes(temp(kReach), "STREAM REACH:\r\n          R         OUTLET\r\n");
    syltest::ShowAndExpose(main.get());
    syltest::Trigger(main->mnuViewItem[kViewSchematic]);
    syltest::ProcessEvents();
    QPointer<frmTopoModel> topo;
    // VisibleWindow would miss a hidden schematic, so the search runs over all top-level widgets.
    // That is what lets the last check tell hiding from closing.
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<frmTopoModel*>(t)) topo = f;
    if (topo && topo->isVisible()) syltest::ShowAndExpose(topo);
    syltest::ProcessEvents();
    prompter->verifyDone();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(nullptr, syltest::VisibleWindow<frmTopoModel>());
    EXPECT_EQ(c.closes, topo.isNull());
  }
}

TEST_F(SchematicWindow, CopyPutsAWhiteBackedBitmapOnTheClipboardAndKeepsTheOrange) {
  ASSERT_TRUE(openDozen());
  // Older text on the clipboard, which the copy must replace and not merely add to.
  QApplication::clipboard()->setText("older");
  // Found in the on-screen picture and used unchanged in the bitmap, so the check also fails if
  // copying shifts or scales the drawing.
  const QPoint link = (iconAt("MAIN") + QPoint(8, 16) + iconAt("OUTLET") + QPoint(8, 0)) / 2;
  syltest::Trigger(w->mnuCopy);
  const QImage copied = QApplication::clipboard()->image();
  const QSize outer = w->frameGeometry().size();
  // The outer window size goes in as twips, 15 to a pixel, with the same 15 given for each
  // direction.
  const BitmapSize want = SchematicBitmapSize(outer.width() * 15.0, outer.height() * 15.0, 15, 15);
  EXPECT_EQ(QSize(want.width, want.height), copied.size());
  EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
  EXPECT_EQ(QColor(Qt::white), copied.pixelColor(2, 2));
  EXPECT_TRUE(ColourNear(copied, link, Qt::black));
  // The white is for the copy alone: both the stored colour and the picture on screen must be
  // orange again afterwards.
  EXPECT_EQ(frmTopoModel::kLightOrange, w->BackColor);
  EXPECT_EQ(kOrange, shown().pixelColor(2, 2));
}

TEST_F(SchematicWindow, PrintGivesOnePageCancelPrintsNothingAndFailuresAreReported) {
  ASSERT_TRUE(openDozen());
  {
    syltest::PdfPrinter printer(dir / "topo.pdf");
    printer.expect(kPrintPageNums | kPrintNoSelection);
    syltest::Trigger(w->mnuPrint);
    ASSERT_EQ(1u, printer.requests().size());
    EXPECT_EQ(kPrintPageNums | kPrintNoSelection, printer.requests()[0].flags);
    EXPECT_EQ(1, printer.requests()[0].minPage);
    EXPECT_EQ(1u, printer.pages().size());
    // Printing leaves a picture on the clipboard as well, which is why the cancelled print below
    // checks that its text stays.
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
  }
  EXPECT_EQ(kOrange, shown().pixelColor(2, 2));
  {
    syltest::PdfPrinter printer(dir / "cancel.pdf");
    // An empty answer is the user cancelling the print dialog.
    printer.expect(std::nullopt);
    QApplication::clipboard()->setText("kept");
    const QImage before = shown();
    syltest::Trigger(w->mnuPrint);
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_EQ("kept", QApplication::clipboard()->text());
    // The whole picture is compared, so a background left white or a lost redraw would show.
    EXPECT_EQ(before, shown());
  }
  {
    // The folder "gone" is not created, so the output file cannot be opened and printing fails
    // after the dialog was accepted.
    syltest::PdfPrinter printer(dir / "gone/topo.pdf");
    printer.expect(kPrintPageNums | kPrintNoSelection);
    prompter->expect("Unable to print graph, check printer.", MsgResult::OK, "Printer Error", MsgIcon::Warning);
    syltest::Trigger(w->mnuPrint);
    prompter->verifyDone();
    // The background must come back on the failure path too, not only after a successful print.
    EXPECT_EQ(frmTopoModel::kLightOrange, w->BackColor);
    EXPECT_EQ(kOrange, shown().pixelColor(2, 2));
  }
}

TEST_F(SchematicWindow, WithoutAPrintQueueThePrintGoesToAPdfFile) {
  ASSERT_TRUE(openDozen());
  syltest::NoQueuePrinter printer(dir / "noqueue.pdf");
  syltest::Trigger(w->mnuPrint);
  prompter->verifyDone();
  // The dialog still comes up, once, and offers the PDF file; the single page then goes there.
  EXPECT_EQ(1, printer.dialogsShown());
  EXPECT_TRUE(printer.offeredPdf());
  EXPECT_EQ(1u, printer.pages().size());
}

TEST_F(SchematicWindow, SaveIconsWritesTheSixteenPicturesIntoTheCurrentFolder) {
  ASSERT_TRUE(openDozen());
  // The current folder belongs to the whole process, so it is kept here and put back for the tests
  // that follow.
  const QString working = QDir::currentPath();
  const std::string icons = dir / "icons";
  MakeFolder(icons);
  ASSERT_TRUE(QDir::setCurrent(PathToQ(icons)));
  // An existing file must be replaced in full: the comparison with the expected icon would fail if
  // it were kept.
  WriteFileBytes(icons + "/Icon5.ico", "an older file");
  syltest::Trigger(w->mnuSaveIcons);
  for (int n = 1; n <= 16; ++n) {
    const std::string name = "Icon" + std::to_string(n) + ".ico";
    const std::string golden = "schematic/icons/Icon" + std::to_string(n) + ".expected.ico";
    EXPECT_GOLDEN(golden, ReadFileBytes(icons + "/" + name)) << name;
  }

  // A name that cannot be written: reported once, and the command stops there.
  const std::string blocked = dir / "blocked";
  MakeFolder(blocked);
  // A folder with the file's name stops the write whatever rights the user has, which makes the
  // failure dependable.
  MakeFolder(blocked + "/Icon3.ico");
  ASSERT_TRUE(QDir::setCurrent(PathToQ(blocked)));
  prompter->expect("Unable to write file: " + blocked + "/Icon3.ico", MsgResult::OK, "Sylvanor System", MsgIcon::Warning);
  syltest::Trigger(w->mnuSaveIcons);
  QDir::setCurrent(working);
  prompter->verifyDone();
  // Icons are written in number order: those before the failure stay on disk, and none after it
  // are tried.
  EXPECT_TRUE(FileExists(blocked + "/Icon2.ico"));
  EXPECT_FALSE(FileExists(blocked + "/Icon4.ico"));
}

TEST_F(SchematicWindow, ComingBackFromTheMainWindowReloadsTheSavedFileAndClosingTheMainWindowClosesIt) {
  const std::string path = dir / "basin.inp";
  syltest::WriteInput(path, {"STREAM REACH:", syltest::Reach("A", "OUTLET")});
  ASSERT_TRUE(open(path));
  // Legend off, zoom mode on and the view changed: state that coming back to the window must
  // reset.
  syltest::Trigger(w->mnuLegend);
  syltest::HandClick(button("ZoomIn"));
  syltest::HandClick(w->TopoPic, {100, 100});
  EXPECT_EQ(2, w->model.ElementCount);

  syltest::ShowAndExpose(main.get());
  main->resize(640, 480);
  // The file must be rewritten before the schematic is shown again, because that return is what
  // reloads it. The outlet, A and B then make 3 elements.
  syltest::WriteInput(path, {"STREAM REACH:", syltest::Reach("A", "OUTLET"), syltest::Reach("B", "A")});
  syltest::ShowAndExpose(w);
  EXPECT_EQ(3, w->model.ElementCount);
  EXPECT_TRUE(w->mnuLegend->isChecked());
  EXPECT_EQ(kZoomNone, w->ZoomKind);
  // The main window was resized in the meantime, so the size is taken over on each return and not
  // only at the first opening.
  EXPECT_EQ(main->frameGeometry().size(), w->frameGeometry().size());

  main->close();
  syltest::ProcessEvents();
  // Closing the main window must destroy the schematic, not just hide it; events are run first so
  // that a queued deletion can take place.
  EXPECT_TRUE(w.isNull());
}
