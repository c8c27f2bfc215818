// The identifier box of the record windows: an editable, sorted drop-down list of identifiers
// (reaches, cross sections, structures...) that also takes a typed name.
//
// The box takes as many characters as typed or pasted as its field's columns hold (its length,
// 10 unless given). It remembers the name it held when it was last left (its accepted name)
// with the check colour of that name, and answers the steps the windows share:
// - leave(): the shown text becomes the accepted name; a longer one, which only the list can
//   have put there, cannot be written in the field's columns: a message names it and the box
//   keeps its accepted name;
// - restore(): the box shows its accepted name again; enter(): that, selected (when the box
//   gets the focus); unselect(): no list entry chosen, the accepted name shown again;
// - addToList(): a new name joins the sorted list, the typed text staying as it is;
// - setColour(): the check colour of the accepted name, which the box shows.
// Enter and leaving the box are the window's: the box itself neither completes nor inserts
// what is typed.
//
// A list may hold every record of a large section, so the box keeps its names as they were
// given (no item object per name), sizes itself by its length rather than by measuring every
// name, and lays out its drop-down list on rows of one height.
#pragma once
#include <QComboBox>
#include <string>
#include <vector>

namespace syl {

class NameListModel;

class IdentifierBox : public QComboBox {
  Q_OBJECT
 public:
  static constexpr int kIdentifierLength = 10;

  // An empty white box named `name` (the window's control name, such as "cmbInp_3"), taking
  // `length` characters as typed or pasted and none of the characters of `refused`.
  IdentifierBox(QWidget* parent, const QString& name, int length = kIdentifierLength,
                const std::string& refused = {});

  // The text shown, as typed.
  std::string text() const;
  // Makes the shown text the accepted name and returns it; a text longer than the box's length
  // is refused with a message naming it, and the accepted name stays (and shows).
  std::string leave();
  // The accepted name, and setting it (the box shows it too).
  const std::string& accepted() const { return accepted_; }
  void setAccepted(std::string_view name);
  // Shows the accepted name and its colour again.
  void restore();
  // The box taking the focus: restore(), with the text selected to be typed over.
  void enter();
  // No list entry chosen (and no change of the choice announced), then restore().
  void unselect();

  // The check colour (a colour word), shown as the box's background.
  int colour() const;
  void setColour(int colour);

  // Adds a name that is not yet in the list (trimmed and without regard to case), keeping the
  // list sorted (at its end for an unsorted list) and the shown text unchanged. False when the
  // list offered it already (or it is blank).
  bool addToList(const std::string& name);
  // Replaces the list by these names, sorted here in one step (kept in their order for an
  // unsorted list); the shown text stays.
  void setList(std::vector<std::string> names);
  // The same for names already sorted (SortNames), as for a list shared by several boxes.
  void setSortedList(std::vector<std::string> names);
  // A box whose list keeps the order the names were given in, rather than sorting them.
  void setSorted(bool sorted) { sorted_ = sorted; }
  // The names of the list, in order.
  const std::vector<std::string>& list() const;
  // Removes the first list entry equal to the shown text (letter case included).
  void removeShownFromList();
  // Removes the first list entry equal to `name` (letter case included); the shown text stays.
  void removeFromList(const std::string& name);

 private:
  int length_;
  bool sorted_ = true;
  NameListModel* names_;
  std::string accepted_;
};

}  // namespace syl
