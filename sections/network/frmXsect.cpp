/*
 * Configures the shared rating window for stream cross sections and adds the rules peculiar to
 * them. One constant setup supplies the captions, layout, list loader, plot and delete texts, and
 * the constructor hands it to RatingWindow, which runs the window. The base then calls back here
 * to check a box's text, compare a value with its neighbours and colour an accepted entry. The
 * slope is the exception in these rules: it follows no order, and its colour matters on the first
 * grid row.
 */
#include "sections/network/frmXsect.h"

#include <QLineEdit>

#include "platform/Forms.h"
#include "plots/PlotRequest.h"
#include "sections/network/CrossSection.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Stream Cross Section";
constexpr const char* kHelpCode = "XS";

namespace XF = CrossSectionField;

// The caption of each box, and the grid's heading of each rating value.
constexpr FieldCaption kCaptions[] = {
    {XF::Identifier, "Cross Section Identifier:"},
    {XF::Bankfull, "Bankfull Elevation:"},
    {XF::LowGround, "Low Ground Elevation:"},
    {XF::Elevation, "Cross Section Elevation:"},
    {XF::Discharge, "Cross Section Discharge:"},
    {XF::EndArea, "Cross Section End Area:"},
    {XF::TopWidth, "Cross Section Top Width:"},
    {XF::Slope, "Cross Section E.G. Slope:"},
};
constexpr FieldCaption kHeadings[] = {
    {XF::Elevation, "Elevation"}, {XF::Discharge, "Discharge"}, {XF::EndArea, "End Area"},
    {XF::TopWidth, "Top Width"},  {XF::Slope, "E.G. Slope"},
};

// A new cross section empties its boxes but the slope, which keeps its text until a row is
// selected.
constexpr auto kNewRecordEmpties = FieldSubset(kCrossSectionFieldTable, [](const FieldSpec& f) {
  return f.shown && f.kind != FieldKind::Identifier && f.field != XF::Slope;
});

constexpr RatingWindowSetup kSetup{
    .boxes = kCrossSectionBoxes.rows(),
    .captions = kCaptions,
    .headings = kHeadings,
    .layout = CrossSectionLayout,
    .loadList = loadCrossSectionList,
    // The grid is cleared, then no row is current (newRecordGridRow 0).
    .newRecordEmpties = kNewRecordEmpties.rows(),
    .identifierColour = IdentifierColour::Checked,
    .plot = {.type = kPlotCrossSection, .columns = 4},  // the slope is not plotted
    .del = {.caption = "      Delete       Cross Section",
            .padding = 24,
            .recordQuestion = "Delete Current Cross Section ?",
            .rowQuestion = "Delete Cross Section Rating Row ?"},
    .frame = {.heading = "Stream Cross Section:",
              .ratingNote = "Repeat following variables for each cross section rating point in the Cross Section Identifier",
              .gridNote = "Click row in grid to edit previously entered data. RIGHT click to delete row.",
              .cancelCaption = "    No Changes  (Close)",
              .closing = ClosingButtons::UnderTheGrid},
    .recordNoun = "cross section",
    .recordsNoun = "cross sections",
};
// Evaluated while compiling, so a box added without its caption, or a rating value without its
// heading, stops the build.
static_assert(RatingSetupComplete(kSetup), "a box has its caption, a rating value its grid heading, and none is a code field");

}  // namespace

frmXsect::frmXsect(QWidget* parent) : RatingWindow("frmXsect", kXsect, kCaption, kHelpCode, kSetup, parent) {}

std::optional<FieldCheck> frmXsect::checkBox(int box, const std::string& text, bool chosen) {
  // The context is filled by position, so the order here must follow its members. The grid row
  // goes along because a check can depend on it.
  return CheckCrossSectionBox(box, text, {chosen, g_.GridRow, session().EnglishUnits});
}

bool frmXsect::valueInOrder(int box, const std::string& text, const std::string* previous,
                            const std::string* next) const {
  // A null previous passes before next is looked at, so such a value is not compared with the row
  // below either. With previous 10 and next 30, a discharge of 20 rises.
  if (box == XF::Slope || !previous) return true;
  return RatingValueRises(text, previous, next);
}

int frmXsect::acceptedColour(int box, const FieldCheck& check, bool& hold) const {
  // This return leaves hold as the caller set it; only the slope on row 1 decides it.
  if (box != XF::Slope || g_.GridRow != 1) return Colour::Cyan;
  // The colour must be read before the caller repaints the box: white means no check has coloured
  // it yet, so the focus stays once, and a later Enter finds the new colour and moves on.
  hold = BackColor(txtInp[box]) == Colour::White;
  return check.colour;
}

}  // namespace syl
