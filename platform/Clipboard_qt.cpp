/*
 * Reads and replaces the clipboard's plain text, converting between Qt strings and byte strings on
 * the way.
 */
#include "platform/Clipboard.h"

#include <QApplication>
#include <QClipboard>

#include "platform/Text.h"

namespace syl {

std::string ClipboardText() { return FromQ(QApplication::clipboard()->text()); }

void SetClipboardText(const std::string& text) {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();
  clipboard->setText(ToQ(text));
}

}  // namespace syl
