/*
 * Describes the input hydrograph window as constant tables and leaves its running to
 * RecordSeriesWindow. The captions and list loaders are tied to fields by HydField number and
 * gathered in kSetup, which the constructor passes to the base. What remains here is the label
 * handed out by the base and the check of a field's text.
 */
#include "sections/storms/frmInpHyd.h"

#include "plots/PlotRequest.h"
#include "sections/storms/InpHyd.h"
#include "toolkit/IdentifierLists.h"

namespace syl {

namespace {

namespace F = HydField;

constexpr FieldCaption kCaptions[] = {
    {F::Identifier, "Input Hydrograph Identifier:"},
    {F::Reach, "Input Hydrograph Reach Identifier:"},
    {F::Storm, "Input Hydrograph Storm Identifier:"},
    {F::StartTime, "Input Hydrograph Start Time:"},
    {F::TimeIncrement, "Input Hydrograph Time Increment:"},
    {F::DrainageArea, "Input Hydrograph Drainage Area:"},
    {F::BaseFlow, "Input Hydrograph Base Flow:"},
    {F::Flows, "Input Hydrograph Flows"},
};

// The reach loader takes a second argument, so a lambda without captures adapts it to the
// one-argument form; the storm loader fits as it is.
constexpr SeriesList kLists[] = {
    {F::Reach, [](NameList& list) { loadReachList(list, false); }},
    {F::Storm, loadStormList},
};

// Holds pointers to the tables above, which therefore have to outlive the window; at namespace
// scope they do.
constexpr SeriesWindowSetup kSetup{
    .layout = &kInpHydLayout,
    .captions = kCaptions,
    .loadList = loadInputHydrographList,
    .lists = kLists,
    .identifier = SeriesIdentifier::Trimmed,
    .grid = {.ascending = false,
             .newRecordCells = 2,
             .emptyRecordStartsAnew = true,
             .storesShortSeries = true},
    .checkOnLeave = true,
    .paintsPassedOver = true,
    .plot = {.type = kPlotInputHydrograph, .field = F::TimeIncrement},
    .del = {.caption = "   Delete    Hydrograph",
            .question = "Delete Current input hydrograph ?",
            .leavesFreeEntry = true},
    .frame = {.heading = "Input Hydrograph:",
              .entrySpacing = 6,
              .widestUnit = "cu m/sec",
              .valuesNoteName = "Label2_1",
              .valuesNote = "@ Input Hydrograph Time Increment",
              .gridRows = 10,
              .gridNote = " Click grid cell to edit previously entered data. RIGHT click to insert or delete  a value.",
              .cancelCaption = "    No Changes   (Close)"},
};
// Checked while compiling, so a shown field left without a caption stops the build.
static_assert(SeriesCaptionsComplete(kSetup), "every field the window shows has its caption, the frame its texts");

}  // namespace

frmInpHyd::frmInpHyd(QWidget* parent) : RecordSeriesWindow("frmInpHyd", kInpHyd, "Input Hydrograph", "IH", kSetup, parent) {
  // The label comes from the base, which is fully constructed before this body runs. It is filed
  // under index 1, not 0.
  Label2.add(1, valuesNote());
}

FieldCheck frmInpHyd::checkField(int field, const std::string& text, bool chosen) const {
  return CheckHydrographField(field, text, chosen);
}

}  // namespace syl
