/*
 * Sends each message to the current prompter and returns its answer. MsgBox packs its arguments
 * into a request, and the default prompter shows that as a modal QMessageBox over the active
 * window. A prompter installed by SetPrompter is not owned, so it must live until another one or
 * nullptr takes its place.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/MsgBox.h"
#include "platform/Text.h"

namespace syl {

const char* const kAppTitle = "Sylvanor";

namespace {

class DialogPrompter : public Prompter {
 public:
  MsgResult ask(const MsgRequest& r) override {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(MessageToQ(r.title));
    box.setText(MessageToQ(r.text));
    switch (r.icon) {
      case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
      case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
      case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
      case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
      case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (r.buttons) {
      case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
      case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
      case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
      case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    int b = box.exec();
    switch (b) {
      case QMessageBox::Yes: return MsgResult::Yes;
      case QMessageBox::No: return MsgResult::No;
      case QMessageBox::Ok: return MsgResult::OK;
      // Cancel lands here too, along with a box closed without a button. The answer is then one
      // the caller's button set allows: OK for OK alone, No for YesNo, Cancel for the two sets
      // that have it.
      default:
        // Closing the box answers as its last button would.
        if (r.buttons == MsgButtons::OK) return MsgResult::OK;
        if (r.buttons == MsgButtons::YesNo) return MsgResult::No;
        return MsgResult::Cancel;
    }
  }
};

DialogPrompter gDialogPrompter;
Prompter* gPrompter = &gDialogPrompter;

}  // namespace

MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
  // The default title is filled in before the prompter is called, so a replacement prompter sees
  // the title as shown.
  MsgRequest r{text, buttons, icon, title.empty() ? std::string(kAppTitle) : title};
  return gPrompter->ask(r);
}

void SetPrompter(Prompter* prompter) { gPrompter = prompter ? prompter : &gDialogPrompter; }

}  // namespace syl
