// One event router for a window's control arrays. The window names, for each array, the
// handlers its documented behaviour has (txtInp_KeyPress, cmbInp_GotFocus, opt1_MouseDown...);
// the router maps each control to its (array, index) and calls them with the index:
//
//   router.route(txtInp, {.KeyPress = [this](int i, int& key) { txtInp_KeyPress(i, key); },
//                         .LostFocus = [this](int i) { txtInp_LostFocus(i); }});
//
// Keys reach KeyPress as character codes (toolkit/KeyCodes.h): Enter 13, Tab 9, Backspace 8,
// Esc 27, a typed character its Latin-1 code (Ctrl+letter 1-26); keys that type nothing (arrows,
// Delete) are not delivered. A handler that sets the code to 0 drops the key; one that changes it to another
// character types that character instead (into a text box or an editable combo).
// GotFocus and LostFocus follow the user's focus changes, not those of popups (a drop-down
// list's own list taking the focus is not leaving the box) or of the window being activated or
// left. MouseDown and MouseUp follow the left button; MousePress
// every button, with where it was pressed. DblClick follows a double-click of the left button
// in the control, for a drop-down list also when its popup took the second click (below).
// Nothing is delivered once the window closes (setClosing).
#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

#include "toolkit/ControlArray.h"

class QComboBox;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace syl {

struct ArrayHandlers {
  std::function<void(int index, int& keyAscii)> KeyPress = nullptr;
  std::function<void(int index)> GotFocus = nullptr;
  std::function<void(int index)> LostFocus = nullptr;
  std::function<void(int index)> MouseDown = nullptr;
  std::function<void(int index)> MouseUp = nullptr;
  // A press of any button, with the button (Qt::MouseButton) and the point pressed in the
  // control's own coordinates: a grid routes its viewport for the cell under the mouse and
  // the right button's pop-up menu. Called after MouseDown.
  std::function<void(int index, int button, int x, int y)> MousePress = nullptr;
  // A double-click. On a drop-down list the first press opens the list's popup, which takes the
  // second press where it covers the box, or closes at it; either way the popup is closed and the
  // focus back in the box when DblClick runs, and the double-click opens nothing. On an editable
  // combo the double-click reaches its text box, which also selects the word clicked.
  std::function<void(int index)> DblClick = nullptr;
};

// The character code of a key press, as above; -1 for a key that types nothing.
int KeyAscii(const QKeyEvent* key);

class ControlRouter : public QObject {
 public:
  ControlRouter() = default;

  // Routes every member of the array to the handlers.
  template <typename T>
  void route(const ControlArray<T>& array, const ArrayHandlers& handlers) {
    auto shared = std::make_shared<const ArrayHandlers>(handlers);
    for (const auto& [index, control] : array) route(control, index, shared);
  }
  // Routes one control as member `index` of an array.
  void route(QWidget* control, int index, const ArrayHandlers& handlers) {
    route(control, index, std::make_shared<const ArrayHandlers>(handlers));
  }

  // Called from a GotFocus handler: passes the focus on to `to` once the user is done with
  // the control that got it, so that no click or key of the user is lost:
  // - focus by a mouse press: after the button's release has been delivered (the click that
  //   chooses an option button counts);
  // - focus by Tab or Shift+Tab: after the next key typed in the control (an arrow key that
  //   chooses another option of the group counts); Tab or Shift+Tab then moves on as usual;
  // - any other focus change: at once, after the current event.
  void handOffFocus(QWidget* to);

  void setClosing(bool closing) { closing_ = closing; }
  bool closing() const { return closing_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Member {
    int index;
    std::shared_ptr<const ArrayHandlers> handlers;
  };
  enum class Wait { Release, Key };
  struct HandOff {
    QPointer<QWidget> from;
    QPointer<QWidget> to;
    Wait wait = Wait::Release;
  };

  void route(QWidget* control, int index, std::shared_ptr<const ArrayHandlers> handlers);
  // The key events of `watched`: the handler's answer, or false to let the key through.
  bool keyPress(QWidget* watched, QKeyEvent* key, const Member& m);
  // Delivers the event to the control now, then completes the pending hand-off.
  bool deliverThenHandOff(QObject* watched, QEvent* event);
  void completeHandOff();
  // A double-click on a control or on the popup of a drop-down list that a press on it opened;
  // true when the event is taken.
  bool doubleClick(QObject* watched, QMouseEvent* mouse);

  std::map<const QObject*, Member> members_;       // focus, mouse and keys
  std::map<const QObject*, Member> keyOnly_;       // an editable combo's line edit: keys and double-clicks
  std::map<const QObject*, QComboBox*> popups_;    // a drop-down list's popup and its list's viewport
  QPointer<QComboBox> pressed_;                    // the drop-down list last pressed, and when
  quint64 pressedAt_ = 0;
  const QObject* focusing_ = nullptr;              // the control whose GotFocus runs
  int focusReason_ = 0;
  HandOff pending_;
  bool closing_ = false;
};

}  // namespace syl
