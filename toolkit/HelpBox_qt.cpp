/*
 * Opens and closes help topics through the shared HelpTopic, which ToggleHelp compares with the
 * new index before ShowHelp overwrites it by reference.
 */
#include <QTextEdit>

#include "toolkit/Session.h"
#include "platform/Text.h"
#include "toolkit/HelpBox.h"
#include "toolkit/HelpList.h"

namespace syl {

void ToggleHelp(int index, QTextEdit* helpBox, const std::string& code) {
  if (HelpTopic >= 0) HideHelp(helpBox);
  // HelpTopic still holds the old topic here: with 3 open, index 3 only closes it, while 5 closes
  // it and opens 5.
  if (index >= 0 && index != HelpTopic)
    ShowHelp(helpBox, HelpTopic, index, code);
  else
    HelpTopic = kNoHelpTopic;
}

void ShowHelp(QTextEdit* helpBox, int& topic, int index, const std::string& code) {
  topic = index;
  if (!helpBox) return;
  const Session& s = session();
  helpBox->setPlainText(ToQ(HelpText(s.HelpListFile, HelpTopicKey(code, index), s.EnglishUnits)));
  helpBox->setVisible(true);
  helpBox->setTextColor(Qt::black);
}

void HideHelp(QTextEdit* helpBox) {
  if (!helpBox) return;
  helpBox->clear();
  helpBox->setVisible(false);
}

}  // namespace syl
