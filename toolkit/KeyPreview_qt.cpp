/*
 * Filters the application's key events so that chosen keys of one window run a handler and never
 * reach its controls. The override and the press are claimed, the press is remembered in pressed_,
 * and the release of that same key runs onRelease.
 */
#include "toolkit/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace syl {

KeyPreview::KeyPreview(QWidget* form, std::vector<Key> keys) : QObject(form), form_(form), keys_(std::move(keys)) {
  // The application sees a key before the control it is sent to, whichever control has the focus.
  qApp->installEventFilter(this);
}

int KeyPreview::match(const QEvent* event) const {
  const auto* key = static_cast<const QKeyEvent*>(event);
  // Keypad keys carry an extra modifier that would defeat the exact comparison.
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i].key == key->key() && keys_[i].modifiers == mods) return static_cast<int>(i);
  return -1;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != form_) return false;
  const int k = match(event);
  if (type == QEvent::KeyRelease) {
    if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) return k >= 0;
    const int held = pressed_;
    if (k < 0 || k != held) {
      // When Ctrl is let go before C, the release no longer matches; the key is forgotten without
      // running its handler.
      if (held >= 0 && keys_[static_cast<size_t>(held)].key == static_cast<QKeyEvent*>(event)->key()) pressed_ = -1;
      return false;
    }
    // Cleared first, so key events arriving during onRelease find none held.
    pressed_ = -1;
    event->accept();
    keys_[static_cast<size_t>(k)].onRelease();
    return true;
  }
  if (k < 0) return false;
  // Claimed ahead of the shortcuts, then kept from the control.
  event->accept();
  if (type == QEvent::KeyPress) pressed_ = k;
  return true;
}

}  // namespace syl
