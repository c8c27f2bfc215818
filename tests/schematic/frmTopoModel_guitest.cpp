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
#include "controller/frmMain.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "plots/PlotInteraction.h"
#include "schematic/SchematicTestFiles.h"
#include "schematic/frmTopoModel.h"
#include "support/EditorFixture.h"
#include "support/HandInput.h"
#include "support/PdfPrinter.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

using namespace syl;

namespace {

const std::string kFixtures = std::string(SYLVANOR_FIXTURES_DIR) + "/schematic/";
const QColor kOrange(255, 192, 128);

QPoint Round(QPointF p) { return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))); }

class SchematicWindow : public syltest::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ASSERT_TRUE(startEditor());
    main->resize(760, 520);
    syltest::ShowAndExpose(main.get());
  }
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
    w = syltest::VisibleWindow<frmTopoModel>();
    if (w) syltest::ShowAndExpose(w);
    return w;
  }
  frmTopoModel* openDozen() { return open(kFixtures + "dozen.inp"); }

  int row(const std::string& name) const {
    for (int i = 1; i <= w->model.ElementCount; ++i)
      if (w->model.Element(i).ElementName == name) return i;
    ADD_FAILURE() << "no element " << name;
    return 1;
  }
  // The picture's pixel of a point in picture units, and of an icon's top-left corner.
  QPoint pixel(PlotPoint p) const { return Round(w->ToPixels(p)); }
  QPoint iconAt(const std::string& name) const {
    const SchematicIcon& ic = w->model.Icons[static_cast<size_t>(row(name))];
    return pixel({ic.x, ic.y});
  }
  QImage shown() const { return w->TopoPic->grab().toImage(); }
  QWidget* button(const char* key) const {
    for (QAction* a : w->GraphToolBar->actions())
      if (a->objectName() == key) return w->GraphToolBar->widgetForAction(a);
    ADD_FAILURE() << "no toolbar button " << key;
    return w->GraphToolBar;
  }
  // The content point under a pixel of the picture.
  PlotPoint under(QPoint p) const { return w->ToUnits(p); }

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
  EXPECT_EQ(QRect(0, 26, w->centralWidget()->width(), w->frameGeometry().height() - 51), w->TopoPic->geometry());
  EXPECT_EQ(26, w->GraphToolBar->height());

  std::vector<std::string> keys, tips;
  for (QAction* a : w->GraphToolBar->actions()) {
    keys.push_back(FromQ(a->objectName()));
    tips.push_back(FromQ(a->toolTip()));
  }
  EXPECT_EQ((std::vector<std::string>{"Frame", "ZoomIn", "ZoomOut", "Drag", "Pan", "Pointer"}), keys);
  EXPECT_EQ((std::vector<std::string>{"Frame", "Zoom In", "Zoom Out", "Drag", "Pan", "Pointer"}), tips);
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
  const DiversionShape d = DiversionShapes(w->model, icon).at(0);
  const QPointF head = w->ToPixels(d.head[2]);  // the arrow's tip
  EXPECT_TRUE(ColourNear(image, Round(head), QColor(96, 96, 96)));
  // The legend in the upper right, long captions on a picture 8000 twips wide or wider.
  EXPECT_GE(w->TopoPic->width() * 15, 8000);
  EXPECT_EQ("  = Channel Reach", w->legend[0].caption);
  const QPoint legendIcon(std::lround(0.81 * w->TopoPic->width()), std::lround(0.15 * w->TopoPic->height()));
  EXPECT_EQ(w->ImageList1[3].toImage().pixelColor(8, 8), image.pixelColor(legendIcon + QPoint(8, 8)));
}

