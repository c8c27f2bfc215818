// A window's key preview: the window sees chosen keys before its controls do. A text box or an
// editable combo answers Ctrl+C and Ctrl+V itself on the key's press (it claims the key ahead
// of any shortcut); a previewed key is kept from every control of the window, its press and
// any shortcut it would start, and the window's handler runs on the key's release.
//
//   preview_ = new KeyPreview(this, {{Qt::Key_C, Qt::ControlModifier, [this] { copyGrid(); }}});
//
// A key counts only with exactly its modifiers (Ctrl+Shift+C is not Ctrl+C).
#pragma once
#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace syl {

class KeyPreview : public QObject {
 public:
  struct Key {
    int key;                          // Qt::Key_C
    Qt::KeyboardModifiers modifiers;  // exactly these
    std::function<void()> onRelease;
  };
  KeyPreview(QWidget* form, std::vector<Key> keys);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The key of the list that the event is; -1 when none.
  int match(const QEvent* event) const;

  QWidget* form_;
  std::vector<Key> keys_;
  int pressed_ = -1;  // the previewed key held down, -1 when none
};

}  // namespace syl
