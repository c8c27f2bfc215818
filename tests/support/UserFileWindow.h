// A started editor with a window of a data file of the user's (the local land uses, the local
// soils): opened from its File menu item on a fixture, and its Accept refused while the file
// cannot be replaced.
#pragma once
#include <QPointer>
#include <filesystem>
#include <string>

#include "support/WindowFixture.h"

namespace syltest {

class UserFileWindowFixture : public WindowFixture {
 protected:
  // Starts the editor with the fixture (none for an empty name) as the session's user file
  // `file`, and opens the window from File menu item `item`.
  template <typename Form>
  Form* openFromFileMenu(int item, std::string syl::Session::*file, const std::string& fixture) {
    EXPECT_TRUE(startEditor());
    if (!fixture.empty()) syl::CopyFile(Fixture(fixture), syl::session().*file);
    Trigger(main->mnuFileItem[item]);
    return ShownWindow<Form>();
  }

  // Accept pressed while `file` cannot be replaced (a folder stands where its new copy is made):
  // "Unable to write file: " & file is shown and the window stays open. The folder goes again
  // afterwards, so that the next Accept can write. Call it in ASSERT_NO_FATAL_FAILURE.
  template <typename Form>
  void acceptRefused(const QPointer<Form>& w, const std::string& file) {
    std::filesystem::create_directory(file + "~new");
    syl::WriteFileBytes(file + "~new/keep", "x");
    prompter->expect("Unable to write file: " + file, syl::MsgResult::OK, "Sylvanor System", syl::MsgIcon::Warning);
    Click(w->cmdFinished);
    ProcessEvents();
    std::filesystem::remove_all(file + "~new");
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
  }
};

}  // namespace syltest
