// Window helpers: placement and the background colour of entry boxes.
#pragma once
#include <QColor>

class QWidget;

namespace syl {

// Shows a window modeless in its normal state, its frame at the top-left corner of the
// screen's available area.
void ShowFormTopLeft(QWidget* form);

// Colour words (red low byte, green, blue) to and from QColor.
QColor ColourOf(int colourWord);
int ColourWord(const QColor& c);

// Sets and reads the background colour of a text box, combo box or label.
void SetBackColor(QWidget* w, int colourWord);
int BackColor(const QWidget* w);

}  // namespace syl
