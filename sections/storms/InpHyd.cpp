#include "sections/storms/InpHyd.h"

#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

namespace syl {

FieldCheck CheckHydrographField(int field, const std::string& text, bool selected) {
  const FieldSpec* f = FindField(kInpHydRecordFields, field);
  if (!f) return {true, Colour::Cyan};
  const bool blank = IsBlankText(text);
  if (f->kind == FieldKind::Real) return selected ? CheckField(LimitsOf(kInpHydRecordFields, field), text) : Refused();
  // No hydrograph chosen: a typed name has nowhere to go.
  if ((!selected && !blank) || (field == HydField::Reach && blank)) return Refused();
  return {true, Colour::Cyan};
}

}  // namespace syl
