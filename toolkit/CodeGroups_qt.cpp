/*
 * Builds a code group's radio buttons and turns the checked one into a code and back. Both
 * builders file the buttons in the caller's option array under CodeOptionIndex, so a group must be
 * made before it is read or chosen. The choice is kept only in the buttons' checked state, and the
 * button set unchecks the previous one.
 */
#include "toolkit/CodeGroups_qt.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QRadioButton>

namespace syl {

namespace {

constexpr const char* kCaptions[kCodeOptions] = {"Yes", "No", "Blank"};

// The options of group g as children of `parent`, in `set`, and in `row` when one is given.
void AddCodeOptions(QWidget* parent, QButtonGroup* set, QHBoxLayout* row, ControlArray<QRadioButton>& options,
                    int group) {
  for (int k = 0; k < kCodeOptions; ++k) {
    // Group 2 takes 4, 5 and 6, following on from group 1's 1 to 3.
    const int index = CodeOptionIndex(group, k);
    auto* o = new QRadioButton(kCaptions[k], parent);
    o->setObjectName(QString("Opt1_%1").arg(index));
    o->setFocusPolicy(Qt::ClickFocus);
    set->addButton(o);
    options.add(index, o);
    if (row)
      row->addWidget(o);
    else
      o->setVisible(false);
  }
}

}  // namespace

QFrame* MakeCodeFrame(QWidget* form, int frameNumber, ControlArray<QRadioButton>& options, int group) {
  auto* frame = new QFrame(form);
  frame->setObjectName(QString("fraCode_%1").arg(frameNumber));
  frame->setFrameShape(QFrame::StyledPanel);
  auto* set = new QButtonGroup(frame);
  auto* row = new QHBoxLayout(frame);
  row->setContentsMargins(8, 2, 8, 2);
  AddCodeOptions(frame, set, row, options, group);
  return frame;
}

void AddHiddenCodeOptions(QWidget* form, QButtonGroup* set, ControlArray<QRadioButton>& options, int group) {
  AddCodeOptions(form, set, nullptr, options, group);
}

char GroupCode(const ControlArray<QRadioButton>& options, int group) {
  for (int k = 0; k < kCodeOptions; ++k)
    if (options.at(CodeOptionIndex(group, k))->isChecked()) return OptionCode(k);
  // Distinct from ' ', which means that Blank itself is checked.
  return 0;
}

void ChooseGroupOption(const ControlArray<QRadioButton>& options, int group, int option) {
  // The exclusive set unchecks the option chosen before, even one of another group when both share
  // the set.
  options[CodeOptionIndex(group, option)]->setChecked(true);
}

void ChooseGroupCode(const ControlArray<QRadioButton>& options, int group, std::string_view code) {
  if (const int option = CodeOption(code); option >= 0) {
    ChooseGroupOption(options, group, option);
    return;
  }
  // An exclusive set keeps one option chosen: it lets go for the moment all are cleared.
  QButtonGroup* set = options[CodeOptionIndex(group, 0)]->group();
  if (set) set->setExclusive(false);
  // Only this group is cleared, so a choice in another group of a shared set stays.
  for (int k = 0; k < kCodeOptions; ++k) options[CodeOptionIndex(group, k)]->setChecked(false);
  if (set) set->setExclusive(true);
}

}  // namespace syl
