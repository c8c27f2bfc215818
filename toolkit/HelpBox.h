// The context help box of the entry windows.
#pragma once
#include <string>

class QTextEdit;

namespace syl {

// Closes the shown topic; opens the topic of index unless it is the one just shown or index < 0.
void ToggleHelp(int index, QTextEdit* helpBox, const std::string& code);
// Sets topic = index and fills and shows the help box with every entry of the topic key.
void ShowHelp(QTextEdit* helpBox, int& topic, int index, const std::string& code);
// Empties and hides the help box.
void HideHelp(QTextEdit* helpBox);

}  // namespace syl
