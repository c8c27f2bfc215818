// Choosing a record by its identifier: the step a record window takes when its identifier box is
// left. The window stores the record it shows, asks ChooseRecord what the typed name chooses (a
// record to show, a new record, or none) and follows the answer with its own steps
// (FollowChoice):
//
//     storeRecord();
//     current_ = FollowChoice(ChooseRecord(store_, kIdentifierField, text, rules),
//                             {.show = [this](int k) { showRecord(k); },
//                              .startNew = [&] { ...; return store_.AddRecord(); },
//                              .none = [&] { box->setEditText(QString()); }});
//
// The record windows without a grid have it done by their base (RecordWindow.h).
//
// The windows differ only in what ChoiceRules says: whether a blank name is looked up, whether
// blanks start a record, and which names stand for no record of their own. A name is looked up
// trimmed; when several records have it, the last one counts.
#pragma once
#include <functional>
#include <span>
#include <string_view>

namespace syl {

class RecordStore;

// What a typed name chooses: the record to show (`record`), a new record, or none.
struct RecordChoice {
  enum class Kind { Show, New, None };
  Kind kind = Kind::None;
  int record = 0;  // Show: the record the name names

  friend bool operator==(const RecordChoice&, const RecordChoice&) = default;
};

// How a window's typed name chooses. By default a blank name (empty or blanks only) chooses none
// without being looked up, and any other name found nowhere starts a new record.
struct ChoiceRules {
  // A blank name is looked up as any other (it finds a record whose identifier was emptied), and
  // chooses none only when no record has it.
  bool seekBlank = false;
  // A name of blanks only that names no record starts a new one; only an empty name chooses none.
  bool newFromBlanks = false;
  // Names that stand for no record of their own ("OUTLET"), compared trimmed and in any letter
  // case: found nowhere, they choose none.
  std::span<const std::string_view> noRecord = {};
};

// The look-up of a name: the record it names, 0 for none.
using RecordFinder = std::function<int(std::string_view name)>;

// What `typed` chooses, looked up with `find`.
RecordChoice ChooseRecord(std::string_view typed, const RecordFinder& find, const ChoiceRules& rules = {});
// The same in a record store: the last record whose field `field` names `typed`, both trimmed,
// in any letter case (RecordStore::FindIdentifier).
RecordChoice ChooseRecord(const RecordStore& store, int field, std::string_view typed, const ChoiceRules& rules = {});

// The window's steps for each answer.
struct ChoiceSteps {
  std::function<void(int k)> show = nullptr;  // record k is named: show it
  std::function<int()> startNew = nullptr;    // a new name: add its record, empty the boxes; its number
  std::function<void()> none = nullptr;       // no record: the window's empty state (none: nothing to do)
};

// Takes the step `choice` asks for; returns the record chosen (the one shown or started), 0 for none.
int FollowChoice(const RecordChoice& choice, const ChoiceSteps& steps);

}  // namespace syl
