#include "sections/network/frmXsect.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "sections/network/CrossSection.h"
#include "toolkit/TableGrid_qt.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Stream Cross Section";
constexpr const char* kHelpCode = "XS";
constexpr int kIdentifierBox = FindField(kCrossSectionFieldTable, CrossSectionField::Identifier)->box;
constexpr int kSlopeBox = FindField(kCrossSectionFieldTable, CrossSectionField::Slope)->box;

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
static_assert(EveryShownFieldCaptioned(kCrossSectionFieldTable, kCaptions), "a box the window shows has its caption");
constexpr FieldCaption kHeadings[] = {
    {XF::Elevation, "Elevation"}, {XF::Discharge, "Discharge"}, {XF::EndArea, "End Area"},
    {XF::TopWidth, "Top Width"},  {XF::Slope, "E.G. Slope"},
};
static_assert(EveryRatingValueHeaded(kCrossSectionFieldTable, kHeadings), "a rating value has its grid heading");

// A new cross section empties its boxes but the slope, which keeps its text until a row is
// selected.
constexpr auto kNewRecordEmpties = FieldSubset(kCrossSectionFieldTable, [](const FieldSpec& f) {
  return f.shown && f.kind != FieldKind::Identifier && f.field != CrossSectionField::Slope;
});

constexpr RatingWindowSpec kSpec{.boxes = kCrossSectionBoxes.rows(),
                                 .captions = kCaptions,
                                 .headings = kHeadings,
                                 .plotType = kPlotCrossSection,
                                 .plotColumns = 4,
                                 .title = kCaption,
                                 .deleteRowMessage = "Delete Cross Section Rating Row ?",
                                 .deleteRecordMessage = "Delete Current Cross Section ?",
                                 .layout = CrossSectionLayout,
                                 .loadList = loadCrossSectionList,
                                 .newRecordEmpties = kNewRecordEmpties.rows(),
                                 // The grid is cleared, then no row is current.
                                 .newRecordGridRow = 0};

}  // namespace

frmXsect::frmXsect(QWidget* parent) : RatingWindow("frmXsect", kXsect, kCaption, kHelpCode, kSpec, parent) {
  buildControls();
}

void frmXsect::buildControls() {
  QVBoxLayout* outer = beginFrame("Stream Cross Section:");
  // The cross section: identifier with the delete button beside it, bankfull and low ground.
  QGridLayout* top = makeRecordRows();
  endRecordRows(outer, top, "      Delete       Cross Section", 24);

  // Below the line, the rating boxes beside the grid; the closing buttons stand under the grid.
  QVBoxLayout* right = addRatingColumns(
      outer, "Repeat following variables for each cross section rating point in the Cross Section Identifier",
      "Click row in grid to edit previously entered data. RIGHT click to delete row.");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* closing = new QVBoxLayout;
  addCloseButtons(closing, "    No Changes  (Close)", "Accept Changes  (Close)");
  buttons->addLayout(closing);
  right->addLayout(buttons);

  routeRatingControls();
  finishFrame();
}

void frmXsect::CheckCrossSectionEntry(int& index) {
  const int box = index;
  const std::string text = box == kIdentifierBox ? identifier_ : FromQ(txtInp[box]->text());
  const bool chosen = store_.RecSelected > 0;
  const auto check = CheckCrossSectionBox(box, text, {chosen, g_.GridRow, session().EnglishUnits});
  if (check) {
    bool accepted = check->accepted;
    if (const int col = EnterRatingValue(box, text, accepted, chosen)) {
      QtGrid q = grid();
      // Discharge, end area and top width rise strictly with the elevation; the cell keeps the
      // text even when it is out of order.
      if (box != kSlopeBox && g_.GridRow > 1) {
        const std::string next = q.Text(g_.GridRow + 1, col);
        accepted = RatingValueInOrder(text, q.Text(g_.GridRow - 1, col),
                                      g_.GridRow < g_.GridRowCount ? &next : nullptr);
      }
    }

    int colour = Colour::Cyan;
    if (!accepted) {
      colour = Colour::Red;
      index = kCrossSectionBoxes.boxBefore(box);
    } else if (box == kSlopeBox && g_.GridRow == 1) {
      // The first row's slope takes its colour from the usual range, and the first Enter on it
      // keeps the focus (a blank slope keeps it on every Enter).
      colour = check->colour;
      if (BackColor(txtInp[box]) == Colour::White) index = kCrossSectionBoxes.boxBefore(box);
    }
    boxes_.paint(box, colour);
  }
  ShowPlotWhenRows();
}

}  // namespace syl
