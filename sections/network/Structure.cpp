#include "sections/network/Structure.h"

#include "toolkit/Numbers.h"

namespace syl {

namespace {

constexpr RecordSlot kSlots[] = {
    {StructureField::Identifier, false},
    {StructureField::StartElevation, true},
};

constexpr RatingLayout kLayout{kStructureHeader, kStructureFields, kSlots, kStructureColumns, RatingColumns(1)};

constexpr FieldLimits kElevation{.kind = CheckKind::Numeric};
constexpr FieldLimits kNotBelowZero{.kind = CheckKind::Minimum, .hard = Same(0)};

}  // namespace

const RatingLayout& StructureLayout() { return kLayout; }

void ReadStructureSection(const std::string& path, RecordStore& store) { ReadRatingSection(path, kLayout, store); }

bool WriteStructureSection(const std::string& path, const RecordStore& store) {
  return WriteRatingSection(path, kLayout, store);
}

std::string StructureRecordLine(const RecordStore& store, int k) { return RatingRecordLine(kLayout, store, k); }
std::string StructureRatingLine(const RecordStore& store, int i) { return RatingRowLine(kLayout, store, i); }

std::optional<FieldCheck> CheckStructureBox(int box, const std::string& text, bool chosen) {
  if (Trim(text).empty() || box < 2 || box > 5) return std::nullopt;
  if (!chosen) return Refused();
  return CheckField(StructureLimits(box), text);
}

const FieldLimits& StructureLimits(int box) {
  static constexpr FieldLimits kNone{};
  if (box == 2 || box == 3) return kElevation;
  if (box == 4 || box == 5) return kNotBelowZero;
  return kNone;
}

bool StructureValueInOrder(const std::string& value, const std::string* previous, const std::string* next) {
  const double v = LeadingNumber(value);
  if (previous && !(v > LeadingNumber(*previous))) return false;
  return next == nullptr || v < LeadingNumber(*next);
}

}  // namespace syl
