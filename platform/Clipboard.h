// The clipboard's plain text. Texts are bytes, one byte a character (Latin-1 on the clipboard).
#pragma once
#include <string>

namespace syl {

// The clipboard's text; empty when it holds none.
std::string ClipboardText();
// Clears the clipboard and puts the text on it.
void SetClipboardText(const std::string& text);

}  // namespace syl
