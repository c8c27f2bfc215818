/*
 * Sets up the rainfall distribution window from constant tables run by RecordSeriesWindow, with a
 * setup that differs from the input hydrograph's in its grid, plot and delete options. The window
 * adds its own field check and a way for other code to take a name off the list of an open window.
 */
#include "sections/storms/frmRainDist.h"

#include <QApplication>

#include "controller/StandardLists.h"
#include "plots/PlotRequest.h"
#include "sections/storms/RainDist.h"

namespace syl {

namespace {

namespace F = RainField;

constexpr FieldCaption kCaptions[] = {
    {F::Identifier, "Rain Table Identifier:"},
    {F::TimeIncrement, "Rain Table Time Increment:"},
    {F::Points, "Mass Rainfall Points"},
};

// The loader assigns a whole new list, so names already in it are replaced, not added to. Unlike
// flows, the points are marked as ascending.
constexpr SeriesWindowSetup kSetup{
    .layout = &kRainDistLayout,
    .captions = kCaptions,
    .loadList = [](NameList& list) { list = RainTableComboNames(); },
    .chooseLoneName = true,
    .identifier = SeriesIdentifier::AsTyped,
    .grid = {.ascending = true, .newRecordCells = 1},
    .plot = {.type = kPlotRainfallDistribution, .field = F::TimeIncrement, .onGridLeave = true},
    .del = {.caption = "Delete Distribution",
            .question = "Delete Current rainfall distribution ",
            .namesRecord = true,
            .blankFirstCell = true,
            .hidesPlot = true},
    .frame = {.heading = "Rainfall Distribution:",
              .entrySpacing = 8,
              .valuesNoteName = "Label3",
              .valuesNote = "@ Rain Table Time Increment",
              .gridRows = 12,
              .gridNote = " Click cell in grid to edit previously entered data. RIGHT click to insert or delete  a value.",
              .cancelCaption = "   No Changes  (Close)"},
};
static_assert(SeriesCaptionsComplete(kSetup), "every field the window shows has its caption, the frame its texts");

}  // namespace

frmRainDist::frmRainDist(QWidget* parent)
    : RecordSeriesWindow("frmRainDist", kRainDist, "Rainfall Distribution", "RD", kSetup, parent) {
  // A second pointer to the label the base provides, not a new label.
  Label3 = valuesNote();
}

// Searches the application's top-level widgets, so the caller needs no pointer to the window. The
// cast passes over windows of other types, and one that is closing is skipped; with no such window
// open, nothing happens.
void frmRainDist::RemoveFromLoadedWindow(const std::string& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<frmRainDist*>(w); f && !f->closing()) f->removeListName(name);
}

FieldCheck frmRainDist::checkField(int field, const std::string& text, bool chosen) const {
  return CheckRainTableField(field, text, chosen);
}

}  // namespace syl
