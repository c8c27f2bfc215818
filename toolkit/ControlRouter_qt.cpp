#include "toolkit/ControlRouter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include "toolkit/KeyCodes.h"

namespace syl {

namespace {

// Focus changes the windows answer: not those of popups or of the window being activated or left.
// A popup that opens, such as a drop-down list's own list, may also take the focus as any other
// widget does: the control has not been left.
bool UserFocusChange(const QEvent* event) {
  auto reason = static_cast<const QFocusEvent*>(event)->reason();
  if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
  QWidget* popup = QApplication::activePopupWidget();
  QWidget* now = QApplication::focusWidget();
  return !(event->type() == QEvent::FocusOut && popup && now && (now == popup || popup->isAncestorOf(now)));
}

// The text box a typed character goes into: the control itself or an editable combo's box.
QLineEdit* TextBoxOf(QObject* control) {
  if (auto* box = qobject_cast<QLineEdit*>(control)) return box;
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
  return nullptr;
}

}  // namespace

int KeyAscii(const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyEnter;
    case Qt::Key_Tab:
      return kKeyTab;
    case Qt::Key_Backspace:
      return kKeyBackspace;
    case Qt::Key_Escape:
      return kKeyEscape;
    default:
      break;
  }
  const QString t = key->text();
  // Control characters (Ctrl+letter) are delivered too, as the handlers may refuse them.
  if (t.size() != 1 || t[0].unicode() == 0 || t[0].unicode() > 255 || t[0].unicode() == 127) return -1;
  return t[0].unicode();
}

void ControlRouter::route(QWidget* control, int index, std::shared_ptr<const ArrayHandlers> handlers) {
  members_[control] = Member{index, handlers};
  control->installEventFilter(this);
  auto* combo = qobject_cast<QComboBox*>(control);
  if (!combo) return;
  if (combo->lineEdit()) {
    keyOnly_[combo->lineEdit()] = Member{index, handlers};
    combo->lineEdit()->installEventFilter(this);
  }
  if (handlers->DblClick) {
    // The popup's list takes a press where it covers the point; the popup itself every other.
    for (QWidget* popup : {combo->view()->viewport(), combo->view()->window()}) {
      popups_[popup] = combo;
      popup->installEventFilter(this);
    }
  }
}

void ControlRouter::handOffFocus(QWidget* to) {
  pending_ = HandOff{qobject_cast<QWidget*>(const_cast<QObject*>(focusing_)), to, Wait::Release};
  if (focusing_ && focusReason_ == Qt::MouseFocusReason) return;  // after the release
  if (focusing_ && (focusReason_ == Qt::TabFocusReason || focusReason_ == Qt::BacktabFocusReason)) {
    pending_.wait = Wait::Key;
    return;
  }
  QTimer::singleShot(0, this, [this] { completeHandOff(); });
}

void ControlRouter::completeHandOff() {
  QPointer<QWidget> to = pending_.to;
  pending_ = HandOff{};
  if (to && !closing_) to->setFocus(Qt::OtherFocusReason);
}

bool ControlRouter::deliverThenHandOff(QObject* watched, QEvent* event) {
  QPointer<QObject> guard = watched;
  watched->event(event);
  if (guard) completeHandOff();
  return true;
}

bool ControlRouter::keyPress(QWidget* watched, QKeyEvent* key, const Member& m) {
  if (!m.handlers->KeyPress) return false;
  const int typed = KeyAscii(key);
  if (typed < 0) return false;
  int keyAscii = typed;
  m.handlers->KeyPress(m.index, keyAscii);
  if (keyAscii == typed) return false;
  if (keyAscii != 0) {
    if (QLineEdit* box = TextBoxOf(watched)) box->insert(QString(QChar(keyAscii)));
  }
  return true;
}

bool ControlRouter::doubleClick(QObject* watched, QMouseEvent* mouse) {
  if (mouse->button() != Qt::LeftButton) return false;
  QComboBox* combo = nullptr;
  const Member* m = nullptr;
  if (auto p = popups_.find(watched); p != popups_.end()) {
    // The popup's own double-clicks choose in its list; only one whose first press was on the
    // box, which opened the popup, is the box's.
    const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (pressed_ != p->second || mouse->timestamp() - pressedAt_ > interval) return false;
    combo = p->second;
    m = &members_.at(combo);
  } else if (auto it = members_.find(watched); it != members_.end()) {
    combo = qobject_cast<QComboBox*>(watched);
    m = &it->second;
  } else if (auto key = keyOnly_.find(watched); key != keyOnly_.end()) {
    m = &key->second;
  } else {
    return false;
  }
  pressed_ = nullptr;
  if (!m->handlers->DblClick) return false;
  const int index = m->index;
  const auto handlers = m->handlers;  // the handler may route the window's controls anew
  if (combo) {
    combo->hidePopup();
    if (!combo->hasFocus()) combo->setFocus(Qt::PopupFocusReason);
  }
  handlers->DblClick(index);
  // A drop-down list takes the double-click, which would open its popup again; an editable
  // combo's text box selects the word clicked.
  return combo != nullptr;
}

bool ControlRouter::eventFilter(QObject* watched, QEvent* event) {
  if (closing_) return false;
  const QEvent::Type type = event->type();

  if (type == QEvent::MouseButtonDblClick) return doubleClick(watched, static_cast<QMouseEvent*>(event));
  if (popups_.count(watched)) {
    if (type == QEvent::MouseButtonPress) pressed_ = nullptr;  // a press in the list
    return false;
  }

  // A pending hand-off completes once the user's press or key on its control is delivered.
  if (pending_.from == watched) {
    if (pending_.wait == Wait::Release && type == QEvent::MouseButtonRelease) {
      if (auto it = members_.find(watched); it != members_.end() && it->second.handlers->MouseUp)
        it->second.handlers->MouseUp(it->second.index);
      return deliverThenHandOff(watched, event);
    }
    if (pending_.wait == Wait::Key && type == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(event)->key();
      if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        pending_ = HandOff{};
        return false;
      }
      return deliverThenHandOff(watched, event);
    }
  }

  if (type == QEvent::KeyPress) {
    auto it = members_.find(watched);
    if (it == members_.end()) it = keyOnly_.find(watched);
    if (it == keyOnly_.end()) return false;
    return keyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event), it->second);
  }

  auto it = members_.find(watched);
  if (it == members_.end()) return false;
  const Member& m = it->second;
  switch (type) {
    case QEvent::FocusIn:
      if (m.handlers->GotFocus && UserFocusChange(event)) {
        focusing_ = watched;
        focusReason_ = static_cast<QFocusEvent*>(event)->reason();
        m.handlers->GotFocus(m.index);
        focusing_ = nullptr;
      }
      break;
    case QEvent::FocusOut:
      if (UserFocusChange(event)) {
        if (pending_.from == watched && pending_.wait == Wait::Key) pending_ = HandOff{};
        if (m.handlers->LostFocus) m.handlers->LostFocus(m.index);
      }
      break;
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (auto* combo = qobject_cast<QComboBox*>(watched); combo && mouse->button() == Qt::LeftButton) {
        pressed_ = combo;
        pressedAt_ = mouse->timestamp();
      }
      if (m.handlers->MouseDown && mouse->button() == Qt::LeftButton) m.handlers->MouseDown(m.index);
      if (m.handlers->MousePress) {
        const QPoint at = mouse->position().toPoint();
        m.handlers->MousePress(m.index, static_cast<int>(mouse->button()), at.x(), at.y());
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      if (m.handlers->MouseUp && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        m.handlers->MouseUp(m.index);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace syl
