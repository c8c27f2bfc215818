// A started editor in a folder of its own: user profile, shared data and program folder.
#pragma once
#include <memory>
#include <string>

#include "support/GuiTest.h"

namespace syl {
class frmMain;
}

namespace syltest {

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the main window (its load and first activation); false when start-up ended it.
  bool startEditor();
  std::string temp(int section) const;
  // Opens the window of `section` from its row of the section list, as the user does; the
  // window shown, or nullptr when the row opens none.
  template <typename Form>
  Form* openSection(int section) {
    ProcessEvents();  // a window closed before is gone
    if (!openSectionRow(section)) return nullptr;
    return ShownWindow<Form>();
  }

  TempFolder dir;
  std::string profile;  // the user profile folder
  std::string common;   // the common application-data folder
  std::unique_ptr<syl::frmMain> main;
  // Declared last so they are checked and removed before the windows go.
  std::unique_ptr<ScriptedPrompter> prompter;
  std::unique_ptr<ScriptedFileDialogs> dialogs;

 private:
  bool openSectionRow(int section);
  std::string homeProfile_;
};

}  // namespace syltest
