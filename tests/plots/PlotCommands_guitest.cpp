#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QTest>
#include <QToolBar>
#include <cstdio>
#include <functional>

#include "platform/Printer.h"
#include "platform/Text.h"
#include "plots/CopySub.h"
#include "plots/PlotInteraction.h"
#include "plots/clsPrintDialog.h"
#include "plots/frmGraphPP.h"
#include "plots/frmIO_Plots.h"
#include "support/GuiTest.h"
#include "support/HandInput.h"
#include "support/PdfPrinter.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

// A peak-flow plot (opened modeless): series 1 with three points, series 2 with one at the
// chart's upper right corner, so that the data extents fall on whole steps (X 0..8, Y 0..1000).
PlotRequest PeakFlows() {
  PlotRequest r;
  r.PlotType = kPlotPeakFlow;
  r.InputFileName = "/home/eng/basins/upper creek.inp";
  r.OutAreaUnit = "sq mi";
  r.PeakFlowUnits = "cfs";
  r.NumStorms = 1;
  r.Selection = {{"", "100yr", "Subarea", "", "", "", "3"}, {"", "100yr", "Outlet", "", "", "", "1"}};
  const float points[][3] = {{1, 1.5f, 120}, {1, 3.2f, 520}, {1, 4, 300}, {2, 8, 1000}};
  int next[3] = {0, 0, 0};
  for (const auto& p : points) {
    const int s = static_cast<int>(p[0]);
    r.PlotX.Cell(s, ++next[s]) = p[1];
    r.PlotY.Cell(s, next[s]) = p[2];
  }
  return r;
}

QByteArray Bmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

// The pixels where two images differ.
std::vector<QPoint> Differences(const QImage& a, const QImage& b) {
  std::vector<QPoint> out;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) out.emplace_back(x, y);
  return out;
}

bool OnOutline(QPoint p, QRect r) {
  const bool xEdge = p.x() == r.left() || p.x() == r.right();
  const bool yEdge = p.y() == r.top() || p.y() == r.bottom();
  return r.contains(p) && (xEdge || yEdge);
}

// Looks at the preview once it is shown modally, then closes it with File > Exit.
void WhenPreviewShown(std::function<void(frmGraphPP*)> check) {
  syltest::WhenModalShown<frmGraphPP>([check = std::move(check)](frmGraphPP* pp) {
    check(pp);
    syltest::Trigger(pp->mnuExit);
  });
}

class PlotCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    w = frmIO_Plots::Display(PeakFlows());
    ASSERT_NE(nullptr, w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    syltest::ProcessEvents();
  }
  void TearDown() override {
    if (w) w->close();
    syltest::ProcessEvents();
  }

  QWidget* button(const char* key) {
    for (QAction* a : w->Graphtools->actions())
      if (a->objectName() == key) return w->Graphtools->widgetForAction(a);
    ADD_FAILURE() << "no toolbar button " << key;
    return w->Graphtools;
  }
  // The plot area's pixel of a data point, and the ends shown.
  QPoint at(double x, double y) const {
    const PlotAxes& a = w->Axes();
    return QPoint(static_cast<int>(std::lround(a.ToScreenX(x) / 15)), static_cast<int>(std::lround(a.ToScreenY(y) / 15)));
  }
  AxisEnds ends() const { return {w->XMin, w->XMax, w->YMin, w->YMax}; }

  syltest::ScriptedPrompter prompter;
  syltest::ScriptedFileDialogs dialogs;
  syltest::TempFolder dir;
  frmIO_Plots* w = nullptr;
};

}  // namespace

TEST_F(PlotCommands, TheToolbarAndMenusOfferTheCommandsWithTheirCaptionsAndCheckMarks) {
  std::vector<std::string> keys, tips, descriptions;
  for (QAction* a : w->Graphtools->actions()) {
    keys.push_back(FromQ(a->objectName()));
    tips.push_back(FromQ(a->toolTip()));
    descriptions.push_back(FromQ(w->Graphtools->widgetForAction(a)->accessibleDescription()));
    EXPECT_FALSE(a->icon().isNull()) << keys.back();
  }
  EXPECT_EQ((std::vector<std::string>{"SaveAs", "Preview", "Print", "Copy", "ZoomIn", "ZoomOut", "Pointer"}), keys);
  EXPECT_EQ((std::vector<std::string>{"Save As", "Preview ", "Print", "Copy", "Zoom In", "Zoom Out", "Pointer"}), tips);
  EXPECT_EQ((std::vector<std::string>{"Save As button", "Print Preview Button", "Print button", "Copy button",
                                      "Zoom In button", "Zoomed Out button", ""}),
            descriptions);

  std::vector<std::string> menus;
  for (QAction* m : w->menuBar()->actions()) {
    std::string line = FromQ(m->text()) + ":";
    for (QAction* a : m->menu()->actions()) line += " " + (a->isSeparator() ? std::string("-") : FromQ(a->text()));
    menus.push_back(line);
  }
  EXPECT_EQ((std::vector<std::string>{
                "&File: &Save As &Print Preview P&rint E&xit",
                "&Edit: &Copy &Zoom In Zoom &Out &Pointer - Plot Points Plot Lines Plot Grid",
                "&Help: &Contents &Index &About",
            }),
            menus);
  // A peak-flow plot opens with points on, lines and grid off.
  EXPECT_TRUE(w->plotpoints->isChecked());
  EXPECT_FALSE(w->plotlines->isChecked());
  EXPECT_FALSE(w->plotgrid->isChecked());

  // Zoom In sets the zoom cursor, the tenth picture; Pointer gives the usual one back.
  syltest::HandClick(button("ZoomIn"));
  EXPECT_TRUE(w->ZoomMode);
  EXPECT_EQ(w->ImageList1[10].toImage(), w->Picture1->cursor().pixmap().toImage());
  syltest::HandClick(button("Pointer"));
  EXPECT_FALSE(w->ZoomMode);
  EXPECT_FALSE(w->Picture1->testAttribute(Qt::WA_SetCursor));

  // An unknown key and the Help items do nothing (no dialog, no message, no change).
  const QImage before = w->Picture1->image();
  w->Graphtools_ButtonClick("Zoom");
  for (QAction* a : {w->contents, w->index, w->about}) syltest::Trigger(a);
  syltest::ProcessEvents();
  EXPECT_FALSE(w->ZoomMode);
  EXPECT_TRUE(before == w->Picture1->image());
}

TEST_F(PlotCommands, AZoomBoxDraggedWithTheMouseNarrowsTheAxesAndZoomOutRestoresThem) {
  const AxisEnds full = ends();
  ASSERT_EQ((AxisEnds{0, 8, 0, 1000}), full);
  const QSize area = w->Picture1->size();

  // A box across the whole width down past the lower edge: only the top end comes down. The
  // press lies left of the frame, the release beyond the area's lower right.
  syltest::Trigger(w->zoomin);
  syltest::HandDrag(w->Picture1, QPoint(10, at(0, 570).y()),
                    {QPoint(area.width() / 2, area.height() - 1), QPoint(area.width() + 30, area.height() + 30)});
  EXPECT_FALSE(w->ZoomMode);
  EXPECT_EQ(0, w->DragState);
  EXPECT_EQ((AxisEnds{0, 8, 0, 600}), ends());
  syltest::HandClick(button("ZoomOut"));
  EXPECT_EQ(full, ends());

  // From the lower right below the frame to the upper left inside it; the rubber band follows
  // the mouse, inverting the picture along its outline and wiping the box drawn before.
  syltest::HandClick(button("ZoomIn"));
  const QImage chart = w->Picture1->image();
  const QPoint start(area.width() - 1, area.height() - 1);
  float cx = start.x() * 15.0f, cy = start.y() * 15.0f;
  ClampToPlotArea(cx, cy, w->Axes(), w->Layout().PlotRight());
  EXPECT_EQ(w->Axes().PlotBottom, cy);
  const QPoint corner(static_cast<int>(std::lround(cx / 15)), static_cast<int>(std::lround(cy / 15)));
  const QPoint first = at(4, 500), second = at(2.3, 640);
  QPoint reached = start;  // step by step below, so the press must reach the picture itself
  ASSERT_EQ(w->Picture1, syltest::WidgetReached(w->Picture1, reached));
  QTest::mousePress(w->Picture1, Qt::LeftButton, {}, start);
  QTest::qWait(50);
  EXPECT_EQ(1, w->DragState);
  EXPECT_EQ(cx, w->DragStartX);
  EXPECT_EQ(cy, w->DragStartY);
  QTest::mouseMove(w->Picture1, first);
  EXPECT_EQ(2, w->DragState);
  EXPECT_TRUE(chart == w->Picture1->image()) << "the first move draws nothing";
  QTest::mouseMove(w->Picture1, second);
  std::vector<QPoint> band = Differences(chart, w->Picture1->image());
  EXPECT_GT(band.size(), 20u);
  for (QPoint p : band) ASSERT_TRUE(OnOutline(p, QRect(second, corner))) << p.x() << "," << p.y();
  QTest::mouseMove(w->Picture1, first);
  band = Differences(chart, w->Picture1->image());
  EXPECT_GT(band.size(), 20u);
  for (QPoint p : band) ASSERT_TRUE(OnOutline(p, QRect(first, corner))) << p.x() << "," << p.y();
  for (QPoint p : band) {
    const QColor was = chart.pixelColor(p), now = w->Picture1->image().pixelColor(p);
    ASSERT_EQ(QColor(255 - was.red(), 255 - was.green(), 255 - was.blue()), now);
  }
  QTest::mouseMove(w->Picture1, second);
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, second);
  syltest::ProcessEvents();
  // X from about 2.3 to the right end, Y from the bottom to about 640, rounded outward.
  EXPECT_FALSE(w->ZoomMode);
  EXPECT_EQ((AxisEnds{2, 8, 0, 700}), ends());
  EXPECT_GT(Differences(chart, w->Picture1->image()).size(), 100u) << "redrawn with the new ends";

  // Zoom In then Pointer before pressing: a click reads out instead of zooming.
  const AxisEnds zoomed = ends();
  syltest::Trigger(w->zoomin);
  syltest::Trigger(w->Pointer);
  syltest::HandClick(w->Picture1, at(3.2, 520));
  EXPECT_EQ(zoomed, ends());
  EXPECT_EQ("3.2, 520", FromQ(w->Picture1->toolTip()));

  // The switches keep the zoom: lines on and off again, the grid on.
  syltest::Trigger(w->plotlines);
  EXPECT_TRUE(w->plotlines->isChecked());
  EXPECT_EQ(QColor(255, 0, 0), w->Picture1->image().pixelColor((at(1.5, 120) + at(3.2, 520)) / 2));
  syltest::Trigger(w->plotlines);
  syltest::Trigger(w->plotgrid);
  EXPECT_FALSE(w->plotlines->isChecked());
  EXPECT_TRUE(w->plotgrid->isChecked());
  EXPECT_EQ(zoomed, ends());

  syltest::Trigger(w->zoomout);
  EXPECT_EQ(full, ends());
  // At the data extents Zoom Out leaves the picture as it is (a mark on it stays).
  w->Picture1->image().setPixelColor(3, 3, QColor(1, 2, 3));
  syltest::Trigger(w->zoomout);
  EXPECT_EQ(QColor(1, 2, 3), w->Picture1->image().pixelColor(3, 3));
}

TEST_F(PlotCommands, APointerClickReadsOutThePointUnderTheMouse) {
  syltest::HandClick(w->Picture1, at(1.5, 120));
  EXPECT_EQ("1.5, 120", FromQ(w->Picture1->toolTip()));
  syltest::HandClick(w->Picture1, at(8, 1000));
  EXPECT_EQ("8, 1000", FromQ(w->Picture1->toolTip()));
  syltest::HandClick(w->Picture1, at(6, 200));
  EXPECT_EQ("", FromQ(w->Picture1->toolTip()));
}

TEST_F(PlotCommands, CopyAndSaveAsGiveTheBitmapOfTheGraphAsShown) {
  // Copy: only the bitmap is on the clipboard, 3 by 4 pixels smaller than the graph area
  // ((width - 45 twips) / 15 and (height - 50 twips) / 15), holding the graph as shown.
  QApplication::clipboard()->setText("old");
  syltest::HandClick(button("Copy"));
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasText());
  const QSize graph = w->Graph1->size();
  EXPECT_EQ(QSize(graph.width() - 3, graph.height() - 4), copied.size());
  const QImage shown = w->Graph1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(shown.copy(0, 0, copied.width(), copied.height()) == copied.convertToFormat(QImage::Format_RGB32));

  // Save As, the name typed without an extension: that very name, the clipboard's bitmap.
  const std::string plain = dir / "peak flows";
  dialogs.expect(plain);
  syltest::HandClick(button("SaveAs"));
  ASSERT_EQ(1u, dialogs.requests().size());
  const FileDialogRequest& r = dialogs.requests()[0];
  EXPECT_TRUE(r.save);
  EXPECT_EQ("Save As", r.title);
  EXPECT_EQ("All Files (*.*)|*.*|Bitmap Files (*.bmp)|*.bmp", r.filter);
  EXPECT_EQ(2, r.filterIndex);
  const std::string saved = ReadFileBytes(plain);
  EXPECT_EQ(Bmp(QApplication::clipboard()->image()).toStdString(), saved);
  EXPECT_EQ(Bmp(copied).toStdString(), saved);

  // Cancel writes nothing; a folder that is not there gives the message and the window works on.
  dialogs.expect(std::nullopt);
  syltest::Trigger(w->saveas);
  const std::string nowhere = dir / "gone/peak.bmp";
  dialogs.expect(nowhere);
  prompter.expect("Unable to write file: " + nowhere, MsgResult::OK, "Sylvanor System", MsgIcon::Warning);
  syltest::Trigger(w->saveas);
  EXPECT_FALSE(FileExists(nowhere));
  syltest::HandClick(w->Picture1, at(1.5, 120));
  EXPECT_EQ("1.5, 120", FromQ(w->Picture1->toolTip()));
}

TEST_F(PlotCommands, PrintPutsTheGraphOnOnePageAtItsScreenSize) {
  const std::string pdf = dir / "graph.pdf";
  {
    syltest::PdfPrinter printer(pdf);
    printer.expect(kPrintPageNums | kPrintNoSelection);
    syltest::HandClick(button("Print"));
    ASSERT_EQ(1u, printer.requests().size());
    const PrinterDialogRequest& r = printer.requests()[0];
    EXPECT_EQ(6, r.flags);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), (std::vector<int>{r.minPage, r.fromPage, r.toPage, r.maxPage}));
    EXPECT_EQ("PDF Test Printer", r.deviceName);
    EXPECT_EQ(kOrientationPortrait, r.orientation);
    EXPECT_EQ(1u, printer.pages().size());
  }
  // The page holds one picture: the clipboard's bitmap at 96 pixels an inch.
  const QImage copied = QApplication::clipboard()->image();
  std::string list;
  if (FILE* f = popen(("pdfimages -list '" + pdf + "'").c_str(), "r")) {
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, f)) list.append(buf, n);
    pclose(f);
  }
  int page = 0, num = 0, width = 0, height = 0, xppi = 0, yppi = 0, images = 0;
  for (size_t at = list.find('\n', list.find("-----")); at != std::string::npos && at + 1 < list.size();
       at = list.find('\n', at + 1)) {
    char type[32];
    if (std::sscanf(list.c_str() + at + 1, "%d %d %31s %d %d %*s %*s %*s %*s %*s %*s %*s %d %d", &page, &num, type,
                    &width, &height, &xppi, &yppi) == 7 &&
        std::string(type) == "image")
      ++images;
  }
  EXPECT_EQ(1, images) << list;
  EXPECT_EQ(copied.width(), width);
  EXPECT_EQ(copied.height(), height);
  EXPECT_NEAR(96, xppi, 1);
  EXPECT_NEAR(96, yppi, 1);
  // The preview window was loaded for it and stays loaded, hidden.
  ASSERT_TRUE(frmGraphPP::IsLoaded());
  EXPECT_FALSE(frmGraphPP::Loaded()->isVisible());
  EXPECT_EQ("Input / Output Plots Print ", FromQ(frmGraphPP::Loaded()->windowTitle()));
}

TEST_F(PlotCommands, ACancelledOrFailingPrintPrintsNothing) {
  {  // Cancel: nothing printed, nothing said.
    syltest::PdfPrinter printer(dir / "cancel.pdf");
    printer.expect(std::nullopt);
    syltest::Trigger(w->print);
    EXPECT_FALSE(FileExists(dir / "cancel.pdf"));
  }
  {  // No printer installed: the message, and no dialog.
    syltest::PdfPrinter printer(dir / "none.pdf");
    printer.install({});
    prompter.expect("Unable to print graph, check printer.", MsgResult::OK, "Printer Error", MsgIcon::Warning);
    syltest::Trigger(w->print);
    EXPECT_TRUE(printer.requests().empty());
  }
  {  // A printer that cannot print.
    syltest::PdfPrinter printer(dir / "gone/graph.pdf");
    printer.expect(kPrintPageNums | kPrintNoSelection);
    prompter.expect("Unable to print graph, check printer.", MsgResult::OK, "Printer Error", MsgIcon::Warning);
    syltest::HandClick(button("Print"));
    EXPECT_FALSE(FileExists(dir / "gone/graph.pdf"));
  }
}

TEST_F(PlotCommands, WithoutAPrintQueueThePrintGoesToAPdfFile) {
  {  // The dialog opens offering the PDF output; the graph is printed into the file named there.
    syltest::NoQueuePrinter printer(dir / "noqueue.pdf");
    syltest::HandClick(button("Print"));
    EXPECT_EQ(1, printer.dialogsShown());
    EXPECT_TRUE(printer.offeredPdf());
    EXPECT_EQ(1u, printer.pages().size());
  }
  {  // Only a print that fails brings the message.
    syltest::NoQueuePrinter printer(dir / "gone/noqueue.pdf");
    prompter.expect("Unable to print graph, check printer.", MsgResult::OK, "Printer Error", MsgIcon::Warning);
    syltest::HandClick(button("Print"));
    EXPECT_EQ(1, printer.dialogsShown());
    EXPECT_FALSE(FileExists(dir / "gone/noqueue.pdf"));
  }
}

TEST_F(PlotCommands, PreviewShowsTheGraphInASlightlyLargerWindowAtTheTopLeft) {
  bool shown = false;
  WhenPreviewShown([&](frmGraphPP* pp) {
    shown = true;
    EXPECT_EQ("Input / Output Plots Print ", FromQ(pp->windowTitle()));
    EXPECT_EQ(QPoint(0, 0), pp->pos());
    EXPECT_EQ(w->Graph1->size() + QSize(8, 23), pp->size());
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_TRUE(pp->GraphicsPicture->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
                copied.convertToFormat(QImage::Format_RGB32));
    const QRect inside(QPoint(0, 0), pp->size());
    EXPECT_TRUE(inside.contains(pp->GraphicsPicture->geometry())) << "the picture is not cut off";
  });
  syltest::HandClick(button("Preview"));
  EXPECT_TRUE(shown);
  syltest::ProcessEvents();
  EXPECT_FALSE(frmGraphPP::IsLoaded()) << "File > Exit unloads the preview";
}

TEST(PrintDialog, OKMakesTheChosenPrinterCurrentWithItsSettings) {
  syltest::TempFolder dir;
  struct Case {
    const char* what;
    std::vector<PrinterInfo> installed;
    std::string chosen;
    const char* wantCurrent;
  } cases[] = {
      {"a name differing in case", {{"PDF Test Printer", "pdf", "FILE:"}, {"Office Laser", "winspool", "LPT1:"}},
       "office laser", "Office Laser"},
      {"the last match", {{"PDF Test Printer", "", ""}, {"Plotter", "", ""}, {"PLOTTER", "", ""}}, "Plotter", "PLOTTER"},
      {"no match", {{"PDF Test Printer", "", ""}, {"Office Laser", "", ""}}, "Elsewhere", "PDF Test Printer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    syltest::PdfPrinter printer(dir / "unused.pdf");
    printer.install(c.installed);
    PrinterDialogResult choice;
    choice.flags = kPrintPageNums;
    choice.deviceName = c.chosen;
    choice.copies = 3;
    choice.orientation = kOrientationLandscape;
    choice.duplex = kDuplexLongEdge;
    choice.fromPage = 4;
    choice.toPage = 2;
    printer.expectChoice(choice);
    clsPrintDialog d;
    d.flags = kPrintPageNums | kPrintNoSelection;
    d.SetMin(1);
    d.SetMax(5);
    d.CancelError = true;
    EXPECT_TRUE(d.ShowPrinter());
    EXPECT_EQ(c.wantCurrent, CurrentPrinter()->deviceName);
    EXPECT_EQ(kPrintPageNums, d.flags);
    EXPECT_EQ(4, d.FromPage());  // as the dialog gave them
    EXPECT_EQ(2, d.ToPage());
    EXPECT_EQ(1, d.Min());
    EXPECT_EQ(5, d.max());
    EXPECT_EQ(3, Printer().copyCount());
    EXPECT_EQ(QPageLayout::Landscape, Printer().pageLayout().orientation());
    // (A PDF printer has no duplex setting to take.)
    ASSERT_EQ(1u, printer.requests().size());
    EXPECT_EQ((std::vector<int>{1, 1, 1, 5}), (std::vector<int>{printer.requests()[0].minPage, printer.requests()[0].fromPage,
                                                                printer.requests()[0].toPage, printer.requests()[0].maxPage}));
  }
}

TEST(PrintDialog, APrintQueueNamedPdfStaysAQueue) {
  // A queue installed as "PDF" (in any case) is a print queue; only the name the printer layer
  // gives its PDF file output stands for the file, and no queue can be named so.
  for (const char* queue : {"PDF", "pdf", "Pdf", "PDF_file", "PDF-file"}) EXPECT_FALSE(IsPdfOutput(queue)) << queue;
  EXPECT_TRUE(IsPdfOutput(kPdfPrinterName));
  EXPECT_NE(std::string_view(kPdfPrinterName).find_first_of(" /#"), std::string_view::npos);

  syltest::TempFolder dir;
  syltest::PdfPrinter printer(dir / "unused.pdf");
  printer.install({{"PDF", "", ""}, {"Office Laser", "", ""}});
  PrinterDialogResult choice;
  choice.deviceName = "pdf";
  printer.expectChoice(choice);
  clsPrintDialog d;
  SelectPrinter("Office Laser");
  EXPECT_TRUE(d.ShowPrinter());
  EXPECT_EQ("PDF", CurrentPrinter()->deviceName) << "the queue chosen is current";
}

TEST(PrintDialog, CancelLeavesThePrinterAloneAndAnswersByCancelError) {
  syltest::TempFolder dir;
  syltest::PdfPrinter printer(dir / "unused.pdf");
  printer.install({{"PDF Test Printer", "", ""}, {"Office Laser", "", ""}});
  for (bool cancelError : {true, false}) {
    printer.expect(std::nullopt);
    clsPrintDialog d;
    d.CancelError = cancelError;
    EXPECT_EQ(!cancelError, d.ShowPrinter());
    EXPECT_EQ("PDF Test Printer", CurrentPrinter()->deviceName);
    EXPECT_EQ(1, Printer().copyCount());
  }
  printer.install({});
  clsPrintDialog d;
  EXPECT_THROW(d.ShowPrinter(), PrinterUnavailable);
}

TEST(CopyTopo, TheSchematicsBitmapIsSizedFromItsWindow) {
  QImage topo(600, 300, QImage::Format_RGB32);
  topo.fill(QColor(0, 0, 255));
  QApplication::clipboard()->setText("old");
  const QImage bitmap = CopyTopoToClipboard(topo, 10380, 6210);
  EXPECT_EQ(QSize(675, 333), bitmap.size());
  EXPECT_EQ(QColor(0, 0, 255), bitmap.pixelColor(599, 299));
  EXPECT_EQ(QColor(255, 255, 255), bitmap.pixelColor(600, 300));
  EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasText());
  EXPECT_TRUE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) == bitmap);
}

TEST_F(PlotCommands, Screenshots) {
  // Not a check: with SYLVANOR_SCREENSHOTS set, pictures of the window, its menus, a tooltip
  // and the preview to look at.
  if (!std::getenv("SYLVANOR_SCREENSHOTS")) GTEST_SKIP();
  w->grab().save("/tmp/plotio_window.png");
  for (QMenu* m : {w->menufile, w->editfile, w->help}) {
    m->popup(w->mapToGlobal(QPoint(0, 0)));
    QTest::qWait(50);
    m->grab().save("/tmp/plotio_menu_" + m->objectName() + ".png");
    m->hide();
  }
  w->Graphtools->grab().save("/tmp/plotio_toolbar.png");
  QImage pictures(10 * 36, 36, QImage::Format_RGB32);
  pictures.fill(Qt::white);
  {
    QPainter p(&pictures);
    for (int i = 1; i <= 10; ++i) p.drawPixmap((i - 1) * 36 + 2, 2, w->ImageList1[i]);
  }
  pictures.scaled(pictures.size() * 3).save("/tmp/plotio_pictures.png");
  syltest::HandClick(w->Picture1, at(1.5, 120));
  QTest::qWait(100);
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->isVisible() && t->inherits("QTipLabel")) t->grab().save("/tmp/plotio_readout.png");
  WhenPreviewShown([](frmGraphPP* pp) { pp->grab().save("/tmp/plotio_preview.png"); });
  w->preview_Click();
}
