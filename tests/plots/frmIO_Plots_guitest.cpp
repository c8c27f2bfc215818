/*
 * Feeds hand-built plot requests to the plot window and checks the axes, titles, legend texts and
 * painted pixels that come out. Small builders derive from one base request, so a case states just
 * what differs. The kinds drawn from input data open modally and are inspected by a callback while
 * the opening call still runs; the output kinds return a window that the test waits for, checks
 * and closes itself. Chart positions are in twips and images in pixels, at 15 twips to a pixel.
 * Each test has to leave no plot open, since later checks search for visible plot windows.
 */
#include "plots/frmIO_Plots.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "toolkit/Session.h"
#include "platform/Text.h"
#include "support/GuiTest.h"
#include "support/ModalPlot.h"
#include "toolkit/RecordStore.h"

using namespace syl;

namespace {

// Opens a modal plot through `open`, which returns when the plot is closed. Once the plot is
// shown and exposed, `check` looks at it and the plot is closed as the user would. A plot that
// does not show, or stays open, is closed after a few seconds and fails the test.
void WithModalPlot(const std::function<void()>& open, const std::function<void(frmIO_Plots*)>& check) {
  bool timedOut = false;
  const bool checked = syltest::CheckModalPlot(open, check, &timedOut);
  EXPECT_FALSE(timedOut) << "the modal plot was still open after 5 seconds";
  EXPECT_TRUE(checked) << "no plot was shown";
  // Pending events are run first so that the closing has taken effect before the search for a plot
  // still visible.
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmIO_Plots>());
}

// The names and units shared by the builders below. The file name carries a folder, a space and
// the .inp ending, so the tests can tell which part of it reaches the window.
PlotRequest Base(int type) {
  PlotRequest r;
  r.PlotType = type;
  r.InputFileName = "/home/eng/basins/upper creek.inp";
  r.FlowUnit = "cfs";
  r.VolumeUnit = "ac ft";
  r.SmallAreaUnit = "sq ft";
  r.LengthUnit = "ft";
  r.OutFlowUnit = "cfs";
  r.OutAreaUnit = "sq mi";
  return r;
}

// Each value becomes an entry of one column. Values and increment stay text, which lets a test
// pass blanks or something that is not a number.
PlotRequest Series(int type, std::vector<std::string> values, std::string increment = "0.5") {
  PlotRequest r = Base(type);
  r.Identifier = "HYD-1";
  r.TimeIncrement = std::move(increment);
  for (auto& v : values) r.Entries.push_back({v});
  return r;
}

// The first column gives the x axis and the other two the curves. The blank last row must not
// count as a point: the expected x range is 100 to 106, and a blank read as zero would pull its
// lower end to 0.
PlotRequest Structure() {
  PlotRequest r = Base(kPlotStructureRating);
  r.Identifier = "DAM-7";
  r.Entries = {{"100", "0", "0"}, {"102", "150", "20"}, {"104", "480", "55"}, {"106", "900", "110"}, {"", "", ""}};
  return r;
}

// The last text of a selection row is its point count and has to agree with the cells filled in
// that row of the arrays: 5 flows for the first hydrograph, 2 and 1 points for the peak flows. The
// second hydrograph has no count and no flows, yet its storm is still expected in the legend.
PlotRequest Outlets(int type) {
  PlotRequest r = Base(type);
  r.NumStorms = 2;
  r.PeakFlowUnits = "cfs";
  if (type == kPlotOutputHydrographs) {
    r.Selection = {{"", "100yr", "Outlet", "", "0.0", "1.0", "5"}, {"", "10yr", "Outlet", "", "", "", ""}};
    r.PlotY.Shape(2, 5);
    float flows[] = {0, 120, 400, 220, 60};
    // The cells count from 1 and the array from 0, hence the shift.
    for (int j = 1; j <= 5; ++j) r.PlotY.Cell(1, j) = flows[j - 1];
  } else {
    r.Selection = {{"", "100yr", "Subarea", "", "", "", "2"}, {"", "100yr", "Outlet", "", "", "", "1"}};
    r.PlotX.Shape(2, 2);
    r.PlotY.Shape(2, 2);
    r.PlotX.Cell(1, 1) = 1.5f;
    r.PlotY.Cell(1, 1) = 300;
    r.PlotX.Cell(1, 2) = 3.2f;
    r.PlotY.Cell(1, 2) = 520;
    r.PlotX.Cell(2, 1) = 7.6f;
    r.PlotY.Cell(2, 1) = 880;
  }
  return r;
}

// Rounds to the nearest pixel after dividing by 15, so 750 twips reads column 50.
QColor PixelAt(const PlotPicture* p, double xTwips, double yTwips) {
  return p->image().pixelColor(static_cast<int>(std::lround(xTwips / 15)), static_cast<int>(std::lround(yTwips / 15)));
}

// Slots run from 1 to 10, and hidden ones are passed over, so the result holds the shown texts in
// slot order.
std::vector<std::string> LegendTexts(const frmIO_Plots* w) {
  std::vector<std::string> out;
  for (int i = 1; i <= 10; ++i)
    if (w->Legend[i]->isVisible()) out.push_back(FromQ(w->Legend[i]->text()));
  return out;
}

class PlotWindow : public ::testing::Test {
 protected:
  syltest::ScriptedPrompter prompter;
};

}  // namespace

// The expected ranges follow from the data. Five input flows 0.5 apart end at 4 x 0.5 = 2; four
// rainfall values 6 apart end at 18, the blank fifth adding nothing. Peak flow is rounded outward,
// from 7.6 and 880 to 8 and 900, while the input hydrograph keeps its own lowest value, 10, as the
// bottom of the axis.
TEST_F(PlotWindow, EachPlotTypeOpensFromItsRequestWithItsAxesTitlesAndLegend) {
  struct Case {
    PlotRequest request;
    const char* title;
    double xMin, xMax, yMin, yMax;
    std::vector<std::string> legend;
  } cases[] = {
      {Series(1, {"0", "0.4", "1", "0.5", "0.1"}), "Dimensionless Unit Hydrograph", 0, 1, 0, 1, {}},
      {Series(2, {"10", "60", "130", "70", "20"}), "Input Hydrograph - HYD-1", 0, 2, 10, 130, {}},
      {Series(3, {"0", "0.2", "0.7", "1", ""}, "6"), "Rainfall Distribution - HYD-1", 0, 18, 0, 1, {}},
      {Structure(), "Structure - DAM-7", 100, 106, 0, 900, {"F L O W (cfs)", "S T O R A G E (ac ft)"}},
      {Outlets(kPlotOutputHydrographs), "Hydrograph (@ Outlet)", 0, 4, 0, 400, {"100yr", "10yr"}},
      {Outlets(kPlotPeakFlow), "Peak Flow", 0, 8, 0, 900, {"Subarea", "Outlet"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Shared by both branches, because a modal plot can be examined only from inside the callback.
    auto look = [&](frmIO_Plots* w) {
      EXPECT_EQ("Input / Output Plots", FromQ(w->windowTitle()));
      EXPECT_EQ(c.title, FromQ(w->Label1->text()));
      EXPECT_DOUBLE_EQ(c.xMin, w->XMin);
      EXPECT_DOUBLE_EQ(c.xMax, w->XMax);
      EXPECT_DOUBLE_EQ(c.yMin, w->YMin);
      EXPECT_DOUBLE_EQ(c.yMax, w->YMax);
      EXPECT_EQ(c.legend, LegendTexts(w));
      EXPECT_EQ(QPoint(0, 0), w->pos());
    };
    // Kinds up to the cross section are modal: Display comes back with null once the plot is
    // closed. Later kinds hand back a live window.
    if (c.request.PlotType <= kPlotCrossSection) {
      WithModalPlot([&] { EXPECT_EQ(nullptr, frmIO_Plots::Display(c.request)); },
                    [&](frmIO_Plots* w) {
                      EXPECT_TRUE(w->isModal());
                      look(w);
                    });
    } else {
      frmIO_Plots* w = frmIO_Plots::Display(c.request);
      ASSERT_NE(nullptr, w);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
      EXPECT_FALSE(w->isModal());
      look(w);
      // Output plots name the .out file beside the input file, without its folder; the cross
      // section test expects the .inp name.
      EXPECT_EQ("upper creek.out", FromQ(w->Label2->text()));
      EXPECT_EQ(c.request.PlotType == kPlotPeakFlow, !w->PlotLines);
      w->close();
      syltest::ProcessEvents();
    }
  }
}

TEST_F(PlotWindow, ACrossSectionPlotsFromAnEntryWindowsRecordAndLeavesTheRecordAsItWas) {
  Session session;
  session.InputFileName = "/home/eng/basins/creek.inp";
  session.UnitLabels.FlowUnit = "cfs";
  session.UnitLabels.SmallAreaUnit = "sq ft";
  session.UnitLabels.LengthUnit = "ft";
  RecordStore store;
  store.Reset(3, 5);
  store.AddRecord();
  store.SetField(1, 1, "XS-12");
  store.AppendEntry(1, {"50", "0", "0", "0", "0.002"});
  store.AppendEntry(1, {"52", "300", "120", "60", "0.002"});
  store.AppendEntry(1, {"54", "1200", "260", "75", "0.002"});
  // Taken before plotting, to be compared field by field afterwards.
  const RecordStore before = store;
  WithModalPlot([&] { frmIO_Plots::Display(RecordPlotRequest(kPlotCrossSection, store, 1, session)); },
                [&](frmIO_Plots* w) {
                  EXPECT_EQ("Cross Section - XS-12", FromQ(w->Label1->text()));
                  EXPECT_EQ("creek.inp", FromQ(w->Label2->text()));
                  EXPECT_EQ((std::vector<std::string>{"F L O W (cfs)", "E N D   A R E A (sq ft)",
                                                      "T O P   W I D T H (ft)"}),
                            LegendTexts(w));
                  EXPECT_EQ(50, w->XMin);
                  EXPECT_EQ(54, w->XMax);
                  EXPECT_EQ(1200, w->YMax);
                  // Index 0 is unused, and the three curves share the one count of 3 points.
                  EXPECT_EQ(w->Setup().model.PlotCount, (std::vector<int>{0, 3}));
                });
  EXPECT_EQ(before.Field(1, 1), store.Field(1, 1));
  for (int e = 1; e <= 3; ++e)
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(before.EntryAt(c, e), store.EntryAt(c, e));
}

TEST_F(PlotWindow, MarkersLinesAndTheLegendArePaintedWhereTheChartPutsThem) {
  frmIO_Plots* w = frmIO_Plots::Display(Outlets(kPlotPeakFlow));
  ASSERT_NE(nullptr, w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  // Lines on, as the user may choose: the structure of the legend and the series lines.
  w->PlotLines = true;
  // The pixels are read from the finished image, so the changed line setting shows only after
  // drawing again. Peak flow plots open with lines off.
  w->Draw();
  const PlotAxes& ax = w->Axes();
  const QColor black(0, 0, 0), red(255, 0, 0), green(0, 255, 0), white(255, 255, 255);
  // Series 1 (filled circles; the line leaves the first one upward) and the middle of its line.
  EXPECT_EQ(black, PixelAt(w->Picture1, ax.ToScreenX(1.5), ax.ToScreenY(300) + 45));
  // Halfway between (1.5, 300) and (3.2, 520) lies (2.35, 410), well away from both markers.
  EXPECT_EQ(red, PixelAt(w->Picture1, ax.ToScreenX(2.35), ax.ToScreenY(410)));
  // Series 2's marker is a diagonal cross: its centre is black, the points beside it white.
  EXPECT_EQ(black, PixelAt(w->Picture1, ax.ToScreenX(7.6), ax.ToScreenY(880)));
  // 45 twips are 3 pixels, which lands between the arms of the cross.
  EXPECT_EQ(white, PixelAt(w->Picture1, ax.ToScreenX(7.6) + 45, ax.ToScreenY(880)));
  // Legend lines in the series colours, legend markers in the strip on their height.
  const PlotLayout& l = w->Layout();
  // Legend rows are 360 twips apart, at 720 and 1080 on the surface. The marker strip is read 600
  // lower in value, at 120 and 480, because it has its own origin.
  EXPECT_EQ(red, PixelAt(w->Graph1, l.leglineX1 + 120, 720));
  EXPECT_EQ(green, PixelAt(w->Graph1, l.leglineX1 + 120, 1080));
  EXPECT_EQ(black, PixelAt(w->Picture2, 100, 120));
  EXPECT_EQ(black, PixelAt(w->Picture2, 100, 480));
  // The frame's corner at the origin of both axes.
  EXPECT_EQ(black, PixelAt(w->Picture1, 750, ax.PlotBottom));
  w->close();
  syltest::ProcessEvents();
}

TEST_F(PlotWindow, AResizeLaysOutAndDrawsTheSameChartAgain) {
  frmIO_Plots* w = frmIO_Plots::Display(Outlets(kPlotOutputHydrographs));
  ASSERT_NE(nullptr, w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  syltest::ProcessEvents();
  const QSize size = w->size();
  // The reference picture has to be taken before the grid and range are altered.
  const QImage chart = w->Picture1->image();
  const double xMax = w->XMax, yMax = w->YMax;
  const int plotRight = w->Layout().PlotRight();

  // A zoom or a grid choice is given up by a resize.
  w->PlotGrid = true;
  w->XMax = 2;
  w->Draw();
  w->resize(size.width() + 200, size.height() + 120);
  // 200 pixels more width make 200 x 15 = 3000 twips. The check retries because the new layout may
  // arrive some events after the resize.
  QTRY_COMPARE(w->Layout().PlotRight(), plotRight + 3000);
  EXPECT_FALSE(w->PlotGrid);
  EXPECT_EQ(xMax, w->XMax);
  EXPECT_EQ(yMax, w->YMax);
  EXPECT_EQ((std::vector<std::string>{"100yr", "10yr"}), LegendTexts(w));
  EXPECT_EQ(std::lround(w->Layout().legendLeft / 15), w->Legend[1]->x());

  // Too small to lay out: the layout and the drawing stay as they were.
  w->resize(200, 200);
  syltest::ProcessEvents();
  EXPECT_EQ(plotRight + 3000, w->Layout().PlotRight());

  w->resize(size);
  QTRY_COMPARE(w->Layout().PlotRight(), plotRight);
  // Back at the first size the picture must match pixel for pixel, so nothing from the sizes in
  // between may linger.
  EXPECT_TRUE(w->Picture1->image() == chart);
  w->close();
  syltest::ProcessEvents();
}

// Hydrographs of two locations at one storm: each legend text is a location, " - " and its gage
// or reach end, 23 characters.
PlotRequest LongLegends() {
  PlotRequest r = Outlets(kPlotOutputHydrographs);
  r.NumStorms = 1;
  // With one storm the legend tells locations apart, whereas two storms at one outlet are listed
  // by storm.
  r.Selection = {{"", "100yr", "REACH-0012", "Downstream", "0.0", "1.0", "5"},
                 {"", "100yr", "SUBAREA-07", "GAGE-NORTH", "0.0", "1.0", "5"}};
  r.PlotY.Shape(2, 5);
  for (int j = 1; j <= 5; ++j) r.PlotY.Cell(1, j) = r.PlotY.Cell(2, j) = 50.0f * j;
  return r;
}

// The rightmost column of the drawing surface holding a dark pixel of a shown legend text.
int RightmostLegendInk(const frmIO_Plots* w) {
  // Looks at rendered pixels, since a label's rectangle alone does not tell where its text ends.
  // Each row is scanned to the edge of the surface, past the label's own right side. The result is
  // -1 when no dark pixel is found.
  const QImage surface = w->Graph1->grab().toImage();
  int right = -1;
  for (int i = 1; i <= 10; ++i) {
    if (!w->Legend[i]->isVisible()) continue;
    const QRect band = w->Legend[i]->geometry() & surface.rect();
    for (int y = band.top(); y <= band.bottom(); ++y)
      for (int x = band.left(); x < surface.width(); ++x)
        if (qGray(surface.pixel(x, y)) < 128) right = std::max(right, x);
  }
  return right;
}

TEST_F(PlotWindow, LongLegendTextsEndInsideTheDrawingSurfaceAtAnySize) {
  frmIO_Plots* w = frmIO_Plots::Display(LongLegends());
  ASSERT_NE(nullptr, w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  syltest::ProcessEvents();
  EXPECT_EQ((std::vector<std::string>{"REACH-0012 - Downstream", "SUBAREA-07 - GAGE-NORTH"}), LegendTexts(w));
  const QSize size = w->size();
  // Each size is worked out from the opening size, not from the previous step: unchanged, 300
  // wider, then 150 narrower.
  for (QSize s : {size, size + QSize(300, 0), size - QSize(150, 0)}) {
    SCOPED_TRACE(s.width());
    w->resize(s);
    syltest::ProcessEvents();
    const int surfaceRight = w->Graph1->width() - 1;
    for (int i = 1; i <= 2; ++i) EXPECT_LT(w->Legend[i]->geometry().right(), surfaceRight);
    const int ink = RightmostLegendInk(w);
    // The lower bound proves that some text was found, as -1 would otherwise pass the next check.
    EXPECT_GT(ink, w->Legend[1]->x());
    EXPECT_LT(ink, surfaceRight);
    // The legend's lines and markers stay beside the plot area, not over it.
    EXPECT_LT(w->Picture1->geometry().right(), w->Picture2->x());
  }
  w->close();
  syltest::ProcessEvents();
}

// The first case has a bad increment as well, so it also fixes the order: missing values are
// reported before the increment. Its blank first entry counts as having no values even though 12
// follows.
TEST_F(PlotWindow, ARequestWithoutValuesOrIncrementShowsAPlotErrorAndOpensNothing) {
  struct Case {
    PlotRequest request;
    const char* message;
  } cases[] = {
      {Series(2, {" ", "12"}, "x"), "No values to plot - plot not drawn."},
      {Series(3, {"0", "0.5"}, ""), "Time increment missing or not a number - plot not drawn."},
  };
  for (const Case& c : cases) {
    // The answer must be scripted before Display, which raises the message during the call.
    prompter.expect(c.message, MsgResult::OK, "Plot Error", MsgIcon::Warning);
    EXPECT_EQ(nullptr, frmIO_Plots::Display(c.request));
    EXPECT_EQ(nullptr, syltest::VisibleWindow<frmIO_Plots>());
  }
}

TEST_F(PlotWindow, Screenshots) {
  // Not a check: with SYLVANOR_SCREENSHOTS set, pictures of ratings with their legends and of an
  // input hydrograph to look at.
  if (!std::getenv("SYLVANOR_SCREENSHOTS")) GTEST_SKIP();
  PlotRequest section = Base(kPlotCrossSection);
  section.Identifier = "XS-12";
  section.Entries = {{"50", "0", "0", "0"}, {"52", "300", "120", "60"}, {"54", "1200", "260", "75"}};
  // The pair is taken by value because the elements of a braced list are const and the start time
  // is set on the copy.
  for (auto [request, file] : {std::pair{Structure(), "/tmp/plot_rating.png"},
                               std::pair{section, "/tmp/plot_section.png"},
                               std::pair{Series(2, {"0", "40", "180", "420", "380", "240", "120", "60", "20", "5"}, "0.25"),
                                         "/tmp/plot_hydrograph.png"}}) {
    request.StartTime = "1";
    WithModalPlot([&] { frmIO_Plots::Display(request); }, [&](frmIO_Plots* w) { w->grab().save(file); });
  }
  // This kind is not modal, so it is saved and closed here rather than through the callback.
  frmIO_Plots* w = frmIO_Plots::Display(LongLegends());
  ASSERT_NE(nullptr, w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  syltest::ProcessEvents();
  w->grab().save("/tmp/plot_long_legend.png");
  w->close();
  syltest::ProcessEvents();
}
