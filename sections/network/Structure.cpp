/*
 * Ties the shared rating-section code to the structure's header and field table through one
 * constant layout, which reading, writing and line building all pass on.
 */
#include "sections/network/Structure.h"

#include "toolkit/Numbers.h"

namespace syl {

namespace {

constexpr RatingLayout kLayout{kStructureHeader, kStructureFieldTable, RatingColumns(1)};

}  // namespace

const RatingLayout& StructureLayout() { return kLayout; }

void ReadStructureSection(const std::string& path, RecordStore& store) { ReadRatingSection(path, kLayout, store); }

bool WriteStructureSection(const std::string& path, const RecordStore& store) {
  return WriteRatingSection(path, kLayout, store);
}

std::string StructureRecordLine(const RecordStore& store, int k) { return RatingRecordLine(kLayout, store, k); }
std::string StructureRatingLine(const RecordStore& store, int i) { return RatingRowLine(kLayout, store, i); }

std::optional<FieldCheck> CheckStructureBox(int box, const std::string& text, const StructureCheckContext& ctx,
                                            RecordFields boxes) {
  const FieldSpec* f = FindBox(boxes, box);
  // Tested before `ctx.chosen`, so a blank box or the identifier goes unchecked even with no
  // structure chosen; a null `f` must also leave here, before its field is read.
  if (Trim(text).empty() || !f || f->kind == FieldKind::Identifier) return std::nullopt;
  if (!ctx.chosen) return Refused();
  // With a structure chosen, "-5" breaks the discharge's minimum of 0 in box 4, but box 3 takes
  // it: an elevation need only be a number.
  return CheckField(LimitsOf(boxes, f->field), text, ctx.englishUnits);
}

const FieldLimits& StructureLimits(int field) { return LimitsOf(kStructureFieldTable, field); }

}  // namespace syl
