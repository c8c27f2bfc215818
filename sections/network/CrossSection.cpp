#include "sections/network/CrossSection.h"

#include "toolkit/Numbers.h"

namespace syl {

namespace {

constexpr RecordSlot kSlots[] = {
    {CrossSectionField::Identifier, false}, {CrossSectionField::Bankfull, true},
    {0, false},                             {CrossSectionField::LowGround, true},
    {CrossSectionField::Carried1, true},    {CrossSectionField::Carried2, true},
};

constexpr RatingLayout kLayout{kCrossSectionHeader, kCrossSectionFields, kSlots, kCrossSectionColumns,
                               Columns{21, 70}};

// The limits of the boxes. The units do not change them.
constexpr FieldLimits kElevation{.kind = CheckKind::Numeric, .hard = Same(0)};
constexpr FieldLimits kRatingFirstRow{.kind = CheckKind::Minimum, .hard = Same(0)};
constexpr FieldLimits kRatingLaterRow{.kind = CheckKind::Minimum, .hard = Same(0), .blankAccepted = false};
// On the first row a slope lies in 0.00001..0.5, usually in 0.0005..0.15; a blank stays white.
constexpr FieldLimits kSlopeFirstRow{.kind = CheckKind::Range,
                                     .hard = Same(0.00001, 0.5),
                                     .hasUsual = true,
                                     .usual = Same(0.0005, 0.15),
                                     .blankColour = Colour::White};
constexpr FieldLimits kAnything{};

}  // namespace

const RatingLayout& CrossSectionLayout() { return kLayout; }

void ReadCrossSectionSection(const std::string& path, RecordStore& store) { ReadRatingSection(path, kLayout, store); }

bool WriteCrossSectionSection(const std::string& path, const RecordStore& store) {
  return WriteRatingSection(path, kLayout, store);
}

std::string CrossSectionRecordLine(const RecordStore& store, int k) { return RatingRecordLine(kLayout, store, k); }
std::string CrossSectionRatingLine(const RecordStore& store, int i) { return RatingRowLine(kLayout, store, i); }

std::optional<FieldCheck> CheckCrossSectionBox(int box, const std::string& text, const CrossSectionCheckContext& ctx) {
  const bool blank = Trim(text).empty();
  if (blank && box <= 6) return std::nullopt;
  if (box == 1) return CheckField(CrossSectionLimits(box, ctx.gridRow), text);
  if (!ctx.chosen) return Refused();
  switch (box) {
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      return CheckField(CrossSectionLimits(box, ctx.gridRow), text);
    default:
      return std::nullopt;
  }
}

const FieldLimits& CrossSectionLimits(int box, int gridRow) {
  switch (box) {
    case 2:
    case 3:
    case 6:
      return kElevation;
    case 7:
    case 8:
    case 9:
      return gridRow <= 1 ? kRatingFirstRow : kRatingLaterRow;
    case 10:
      return gridRow == 1 ? kSlopeFirstRow : kAnything;
    default:
      return kAnything;
  }
}

bool RatingValueInOrder(const std::string& value, const std::string& previous, const std::string* next) {
  const double v = LeadingNumber(value);
  if (!(v > LeadingNumber(previous))) return false;
  return next == nullptr || v < LeadingNumber(*next);
}

}  // namespace syl
