// The code groups' options on a window (toolkit/CodeGroups.h): made, read and chosen.
#pragma once
#include <string_view>

#include "toolkit/CodeGroups.h"
#include "toolkit/ControlArray.h"

class QButtonGroup;
class QFrame;
class QRadioButton;
class QWidget;

namespace syl {

// Group g in a frame of its own, "fraCode_<frameNumber>": its options "Yes", "No", "Blank"
// (Opt1_<index>, reached by the mouse only) in a row, one exclusive set.
QFrame* MakeCodeFrame(QWidget* form, int frameNumber, ControlArray<QRadioButton>& options, int group);
// Group g's options made directly on the form and never shown, in `set`: groups that share a
// set are one exclusive set of all their options.
void AddHiddenCodeOptions(QWidget* form, QButtonGroup* set, ControlArray<QRadioButton>& options, int group);

// The code group g's chosen option stands for: 'Y', 'N', ' ', or 0 when none is chosen.
char GroupCode(const ControlArray<QRadioButton>& options, int group);
// Chooses option k (0-2, CodeOption) of group g.
void ChooseGroupOption(const ControlArray<QRadioButton>& options, int group, int option);
// Chooses the option a stored code chooses (CodeOption) in group g; for a letter no option stands
// for, none of the group's options is chosen.
void ChooseGroupCode(const ControlArray<QRadioButton>& options, int group, std::string_view code);

}  // namespace syl
