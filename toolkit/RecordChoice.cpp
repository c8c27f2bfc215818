/*
 * Decides what a typed identifier stands for, then runs the matching window step. The decision
 * changes nothing itself; records are shown or added only by the callbacks that FollowChoice
 * calls.
 */
#include "toolkit/RecordChoice.h"

#include "toolkit/Numbers.h"
#include "toolkit/RecordStore.h"

namespace syl {

RecordChoice ChooseRecord(std::string_view typed, const RecordFinder& find, const ChoiceRules& rules) {
  using Kind = RecordChoice::Kind;
  const bool blank = IsBlankText(typed);
  if (!blank || rules.seekBlank)
    if (const int k = find(typed); k > 0) return {Kind::Show, k};
  // With newFromBlanks, three blanks start a new record while an empty text still chooses none.
  if (blank) return {rules.newFromBlanks && !typed.empty() ? Kind::New : Kind::None};
  // Checked after the look-up, so a record that really is named "OUTLET" is shown; only when there
  // is none does " outlet " choose nothing.
  for (std::string_view name : rules.noRecord)
    if (SameNoCase(TrimmedView(typed), name)) return {Kind::None};
  return {Kind::New};
}

RecordChoice ChooseRecord(const RecordStore& store, int field, std::string_view typed, const ChoiceRules& rules) {
  return ChooseRecord(typed, [&](std::string_view name) { return store.FindIdentifier(field, name); }, rules);
}

// The show and startNew steps must be set for the answers that need them, as only none may be left
// empty.
int FollowChoice(const RecordChoice& choice, const ChoiceSteps& steps) {
  switch (choice.kind) {
    case RecordChoice::Kind::Show:
      steps.show(choice.record);
      return choice.record;
    case RecordChoice::Kind::New:
      return steps.startNew();
    case RecordChoice::Kind::None:
      if (steps.none) steps.none();
      return 0;
  }
  return 0;
}

}  // namespace syl
