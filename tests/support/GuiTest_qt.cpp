/*
 * Runs window tests without a person at the screen: message boxes and file dialogs are answered
 * from queues a test fills beforehand, and real modal windows are answered or closed by timers
 * that fire inside their own event loops. The two scripted services install themselves while they
 * live and report whatever was left unused when they go. The remaining helpers send input to
 * widgets and can save a picture and a text dump of a window. The main function sets up the
 * environment, then the application, then runs the tests with a fresh watchdog around each one.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QDialog>
#include <QLineEdit>
#include <QTextStream>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "support/GuiTest.h"
#include "support/HandInput.h"
#include "support/TestHome.h"
#include "platform/Forms.h"
#include "toolkit/ProgramCheck.h"

namespace syltest {

namespace {
// Gives words, so that a failed icon check prints "warning" and not an enum's number.
const char* IconName(syl::MsgIcon i) {
  switch (i) {
    case syl::MsgIcon::None: return "none";
    case syl::MsgIcon::Warning: return "warning";
    case syl::MsgIcon::Critical: return "critical";
    case syl::MsgIcon::Question: return "question";
    case syl::MsgIcon::Information: return "information";
  }
  return "?";
}
}  // namespace

ScriptedPrompter::ScriptedPrompter() { syl::SetPrompter(this); }
// Uninstalls itself first, so that no later message reaches a destroyed object, then reports the
// expectations still queued.
ScriptedPrompter::~ScriptedPrompter() {
  syl::SetPrompter(nullptr);
  verifyDone();
}

void ScriptedPrompter::expect(const std::string& text, syl::MsgResult answer, std::optional<std::string> title,
                              std::optional<syl::MsgIcon> icon) {
  script_.push_back({text, answer, std::move(title), icon, nullptr});
}

// Attaches to the newest expectation, so it must follow its expect call; a second call for the
// same message replaces the first action.
void ScriptedPrompter::whenAnswered(std::function<void()> action) {
  if (script_.empty()) {
    ADD_FAILURE() << "whenAnswered without an expected message";
    return;
  }
  script_.back().action = std::move(action);
}

syl::MsgResult ScriptedPrompter::ask(const syl::MsgRequest& r) {
  shown_.push_back(r);
  if (script_.empty()) {
    ADD_FAILURE() << "unexpected message: \"" << r.text << "\" (title \"" << r.title << "\", icon "
                  << IconName(r.icon) << ")";
    // An unscripted message still needs an answer for the caller to go on: OK where that is the
    // sole button, Cancel for any other set.
    return r.buttons == syl::MsgButtons::OK ? syl::MsgResult::OK : syl::MsgResult::Cancel;
  }
  // Copied and removed before the action runs, because the action may itself bring up another
  // message or add expectations, which must find the queue already moved on.
  Expectation e = script_.front();
  script_.pop_front();
  // A mismatch fails the test but still uses up this expectation and gives its answer, so the
  // messages after it stay matched in order.
  EXPECT_EQ(e.text, r.text) << "message text";
  if (e.title) {
    EXPECT_EQ(*e.title, r.title) << "title of \"" << r.text << "\"";
  }
  if (e.icon) {
    // One side is a std::string so that the text is compared, not two pointers.
    EXPECT_EQ(IconName(*e.icon), std::string(IconName(r.icon))) << "icon of \"" << r.text << "\"";
  }
  if (e.action) e.action();
  return e.answer;
}

void ScriptedPrompter::verifyDone() {
  for (const auto& e : script_) ADD_FAILURE() << "expected message not shown: \"" << e.text << "\"";
  // Cleared so that a test calling this itself does not get the same failures again from the
  // destructor.
  script_.clear();
}

ScriptedFileDialogs::ScriptedFileDialogs() { syl::SetFileDialogService(this); }
ScriptedFileDialogs::~ScriptedFileDialogs() {
  syl::SetFileDialogService(nullptr);
  verifyDone();
}

std::optional<std::string> ScriptedFileDialogs::choose(const syl::FileDialogRequest& request) {
  requests_.push_back(request);
  if (script_.empty()) {
    ADD_FAILURE() << "unexpected file dialog: \"" << request.title << "\"";
    // Nothing means Cancel, so the code under test goes on as if the user had backed out.
    return std::nullopt;
  }
  auto a = script_.front();
  script_.pop_front();
  return a;
}

void ScriptedFileDialogs::verifyDone() {
  if (!script_.empty()) ADD_FAILURE() << script_.size() << " expected file dialog(s) not shown";
  script_.clear();
}

ModalWatchdog::ModalWatchdog(std::chrono::milliseconds limit) : limit_(limit) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
  timer_.start(50);
}

ModalWatchdog::~ModalWatchdog() { timer_.stop(); }

// Runs on every 50 ms tick. With a limit of 5000 ms, a window first noticed at 50 ms is closed at
// the first tick from about 5050 ms on.
void ModalWatchdog::check() {
  QWidget* modal = QApplication::activeModalWidget();
  // A change of active modal window restarts the clock, so a dialog opened over another gets the
  // full limit, and so does the lower one when it returns. The QPointer turns null when its window
  // is destroyed, so a new window at the same address still counts as a change.
  if (modal != watched_) {
    watched_ = modal;
    since_.start();
    return;
  }
  if (!modal || since_.elapsed() < limit_.count()) return;
  ADD_FAILURE() << "the modal window \"" << modal->windowTitle().toStdString() << "\" ("
                << modal->metaObject()->className() << ") was still open after " << since_.elapsed()
                << " ms: closed by the watchdog";
  // Forgetting the window makes the next tick start a new wait, so one that refuses to close is
  // reported once per limit, not at every tick.
  watched_ = nullptr;
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
}

// Returns at once; the timer lives on under the application and deletes itself when the answer is
// given or the limit passes.
void WhenModalShown(std::function<bool(QWidget*)> answer, std::chrono::milliseconds limit) {
  // Polled from the event loop, which the dialog's modal loop keeps running once it is shown.
  auto* poll = new QTimer(qApp);
  // Shared with the callback, which outlives this function.
  auto waited = std::make_shared<QElapsedTimer>();
  waited->start();
  QObject::connect(poll, &QTimer::timeout, [poll, waited, answer = std::move(answer), limit] {
    QWidget* modal = QApplication::activeModalWidget();
    bool done = false;
    // A timeout of 0 tests the exposure without waiting; a window not ready yet is tried again at
    // the next tick.
    if (modal && modal->isVisible() && QTest::qWaitForWindowExposed(modal, 0)) {
      if (QApplication::activeWindow() != modal) QApplication::setActiveWindow(modal);
      poll->stop();  // the answer may run the event loop
      done = answer(modal);
      // The answer refused this window as another type: keep looking until the limit.
      if (!done) poll->start();
    }
    if (!done && waited->elapsed() > limit.count()) {
      ADD_FAILURE() << "the dialog to answer did not show within " << limit.count() << " ms";
      done = true;
    }
    if (done) {
      poll->stop();
      // Deferred, since deleting the timer here would destroy the callback while it is running.
      poll->deleteLater();
    }
  });
  poll->start(5);
}

void ShowAndExpose(QWidget* w) {
  w->show();
  if (!QTest::qWaitForWindowExposed(w)) ADD_FAILURE() << "window not exposed";
  QApplication::setActiveWindow(w->window());
  ProcessEvents();
}

void TypeInto(QWidget* box, const QString& text) {
  box->setFocus();
  // With the old text selected, the first key typed replaces it; in other widgets the keys go in
  // as they normally would.
  if (auto* le = qobject_cast<QLineEdit*>(box)) le->selectAll();
  QTest::keyClicks(box, text);
}

void PressEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
void PressTab(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void ClickListRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  if (!item) {
    // A click below the last row selects nothing.
    HandClick(list->viewport(), QPoint(5, list->viewport()->height() - 2));
    return;
  }
  // The item's rectangle is in viewport coordinates, hence the viewport as target. Nothing here
  // scrolls, so the row must already be in sight.
  HandClick(list->viewport(), list->visualItemRect(item).center());
}

void Trigger(QAction* action) { action->trigger(); }

void ProcessEvents() { QApplication::processEvents(); }

namespace {

// One line a widget, its children indented below it: class, name, place and size, whether it is
// shown, enabled, its colour word, and what it shows or holds.
void DumpWidget(QTextStream& out, const QWidget* top, const QWidget* w, int depth) {
  // Visibility is taken relative to the top widget, so a child is marked hidden only for a hide
  // between it and the top, even if the window itself is not shown.
  out << QString(depth * 2, ' ') << w->metaObject()->className() << " '" << w->objectName() << "' "
      << w->x() << ',' << w->y() << ' ' << w->width() << 'x' << w->height()
      << (w->isVisibleTo(top) ? "" : " hidden") << (w->isEnabled() ? "" : " disabled") << " colour "
      << syl::BackColor(w);
  if (auto* l = qobject_cast<const QLabel*>(w)) out << " text '" << l->text() << "'";
  if (auto* b = qobject_cast<const QAbstractButton*>(w))
    out << " text '" << b->text() << "'" << (b->isChecked() ? " checked" : "");
  if (auto* e = qobject_cast<const QLineEdit*>(w)) out << " text '" << e->text() << "' max " << e->maxLength();
  if (auto* c = qobject_cast<const QComboBox*>(w)) out << " text '" << c->currentText() << "' items " << c->count();
  out << '\n';
  // Child windows, such as dialogs owned by this one, are left out although they are children as
  // objects.
  for (const QObject* o : w->children())
    if (auto* child = qobject_cast<const QWidget*>(o); child && !child->isWindow()) DumpWidget(out, top, child, depth + 1);
}

// The widget's tree, then its Tab chain from the window itself round to it again.
bool SaveWidgetDump(QWidget* w, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QTextStream out(&file);
  DumpWidget(out, w, w, 0);
  out << "tab chain:";
  // The focus chain is a ring, so coming back to the window ends the walk; widgets that Tab does
  // not stop at are skipped.
  for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
    if (n->focusPolicy() & Qt::TabFocus) out << ' ' << n->objectName();
  out << '\n';
  return out.status() == QTextStream::Ok;
}

}  // namespace

bool SaveScreenshot(QWidget* w, const QString& name) {
  const char* env = std::getenv("SYLVANOR_SCREENSHOTS");
  // Unset or empty means no pictures were asked for, which counts as success.
  if (!env || !*env) return true;
  const QString folder = QString::fromLocal8Bit(env);
  // Each step runs only if the one before succeeded: folder, picture, then dump.
  const bool saved = QDir().mkpath(folder) && w->grab().save(folder + "/" + name + ".png") &&
                     SaveWidgetDump(w, folder + "/" + name + ".widgets.txt");
  EXPECT_TRUE(saved) << "cannot save the picture of " << name.toStdString() << " in " << env;
  return saved;
}

}  // namespace syltest

namespace {

// Keeps a modal watchdog running during each test.
class WatchdogPerTest : public ::testing::EmptyTestEventListener {
  // Made per test, so the time a window was open in one test never counts in the next.
  void OnTestStart(const ::testing::TestInfo&) override { watchdog_ = std::make_unique<syltest::ModalWatchdog>(); }
  void OnTestEnd(const ::testing::TestInfo&) override { watchdog_.reset(); }
  std::unique_ptr<syltest::ModalWatchdog> watchdog_;
};

}  // namespace

int main(int argc, char** argv) {
  syltest::TestHome home;  // before Qt reads the environment
  syl::SetStopOnBrokenRule(true);  // a broken rule stops the tests at once
  // The test list is read at build time with no display: offscreen unless told otherwise.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int result = 0;
  {
    // In an inner block, so that the application is destroyed while the test home still exists.
    QApplication app(argc, argv);
    QApplication::setApplicationName("Sylvanor");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WatchdogPerTest);
    result = RUN_ALL_TESTS();
  }
  return result;
}
