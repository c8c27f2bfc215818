// Window-test harness: scripted message boxes and file dialogs, and helpers that drive widgets.
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "support/TempFolder.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace syltest {

// Answers message boxes from a script. Every message shown is recorded; a message that the
// script does not expect fails the test.
class ScriptedPrompter : public syl::Prompter {
 public:
  ScriptedPrompter();
  ~ScriptedPrompter() override;

  // Expects a message with exactly this text (and, when given, title and icon); answers it.
  void expect(const std::string& text, syl::MsgResult answer = syl::MsgResult::OK,
              std::optional<std::string> title = std::nullopt, std::optional<syl::MsgIcon> icon = std::nullopt);
  // Runs the action when the last expected message is answered (what the user's answer sets off,
  // such as the main window becoming active again).
  void whenAnswered(std::function<void()> action);
  syl::MsgResult ask(const syl::MsgRequest& request) override;

  const std::vector<syl::MsgRequest>& shown() const { return shown_; }
  // Fails the test when expected messages were not shown.
  void verifyDone();

 private:
  struct Expectation {
    std::string text;
    syl::MsgResult answer;
    std::optional<std::string> title;
    std::optional<syl::MsgIcon> icon;
    std::function<void()> action;
  };
  std::deque<Expectation> script_;
  std::vector<syl::MsgRequest> shown_;
};

// Answers file dialogs from a script (a path, or nothing for Cancel) and records the requests.
class ScriptedFileDialogs : public syl::FileDialogService {
 public:
  ScriptedFileDialogs();
  ~ScriptedFileDialogs() override;
  void expect(std::optional<std::string> answer) { script_.push_back(std::move(answer)); }
  std::optional<std::string> choose(const syl::FileDialogRequest& request) override;
  const std::vector<syl::FileDialogRequest>& requests() const { return requests_; }
  void verifyDone();

 private:
  std::deque<std::optional<std::string>> script_;
  std::vector<syl::FileDialogRequest> requests_;
};

// Closes a modal window that has stayed open longer than the limit and fails the test, so an
// unanswered dialog cannot hold the test in its modal loop. The window-test main keeps one
// watching during every test; a test may add a stricter one.
class ModalWatchdog {
 public:
  explicit ModalWatchdog(std::chrono::milliseconds limit = std::chrono::seconds(5));
  ~ModalWatchdog();
  ModalWatchdog(const ModalWatchdog&) = delete;
  ModalWatchdog& operator=(const ModalWatchdog&) = delete;

 private:
  void check();
  std::chrono::milliseconds limit_;
  QTimer timer_;
  QPointer<QWidget> watched_;
  QElapsedTimer since_;
};

// Runs `answer` on the modal window of type Dialog once it is shown, exposed and active, from
// inside its modal loop; call it before the command that shows the dialog. The answer may wait
// for the dialog (QTest::qWaitFor) and must end its modal loop. Fails the test when no such
// window shows within the limit.
void WhenModalShown(std::function<bool(QWidget*)> answer, std::chrono::milliseconds limit);
template <typename Dialog>
void WhenModalShown(std::function<void(Dialog*)> answer,
                    std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  WhenModalShown(
      [answer = std::move(answer)](QWidget* w) {
        auto* d = qobject_cast<Dialog*>(w);
        if (d) answer(d);
        return d != nullptr;
      },
      limit);
}

// Shows a window and waits until it is exposed.
void ShowAndExpose(QWidget* w);
// Focuses the box, selects its text and types the text as key presses.
void TypeInto(QWidget* box, const QString& text);
void PressEnter(QWidget* w);
void PressTab(QWidget* w);
void Click(QAbstractButton* button);
void ClickListRow(QListWidget* list, int row);
void Trigger(QAction* action);
// Lets pending events run.
void ProcessEvents();
// With SYLVANOR_SCREENSHOTS naming a folder (made when missing), saves a picture of the widget
// there as "<name>.png", to look at as a user would, and its widgets' tree and Tab chain as
// "<name>.widgets.txt", to compare before and after a change; a picture that cannot be saved
// fails the test.
bool SaveScreenshot(QWidget* w, const QString& name);

// The visible top-level window of type Form; nullptr when none is visible.
template <typename Form>
Form* VisibleWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<Form*>(w); f && f->isVisible()) return f;
  return nullptr;
}
// The same, exposed and made the active window.
template <typename Form>
Form* ShownWindow() {
  Form* f = VisibleWindow<Form>();
  if (f) ShowAndExpose(f);
  return f;
}

}  // namespace syltest
