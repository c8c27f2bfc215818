#include "support/EditorFixture.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "toolkit/Session.h"
#include "app/frmMain.h"
#include "toolkit/FileOps.h"

namespace syltest {

void EditorFixture::SetUp() {
  profile = dir / "profile";
  common = dir / "common";
  syl::MakeFolder(profile);
  syl::MakeFolder(common + "/Ostrel/Shared Engineering Data/Sylvanor");
  // The shared data the build installs, as on a machine where the editor is set up.
  std::error_code ec;
  std::filesystem::copy(std::string(SYLVANOR_BIN_DIR) + "/../share/sylvanor", common,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
  if (const char* home = std::getenv("USERPROFILE")) homeProfile_ = home;
  setenv("USERPROFILE", profile.c_str(), 1);
  setenv("SYLVANOR_COMMON_APPDATA", common.c_str(), 1);
  syl::session() = syl::Session{};
  prompter = std::make_unique<ScriptedPrompter>();
  dialogs = std::make_unique<ScriptedFileDialogs>();
}

void EditorFixture::TearDown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != main.get()) w->close();
  main.reset();
  ProcessEvents();
  dialogs.reset();
  prompter.reset();
  unsetenv("SYLVANOR_COMMON_APPDATA");
  // Back to the test program's own home.
  if (homeProfile_.empty())
    unsetenv("USERPROFILE");
  else
    setenv("USERPROFILE", homeProfile_.c_str(), 1);
}

bool EditorFixture::startEditor() {
  main = std::make_unique<syl::frmMain>();
  bool ok = main->Form_Load();
  // The program folder of the build: the companion files and the converters are there.
  syl::session().AppDir = std::string(SYLVANOR_BIN_DIR) + "/";
  syl::session().HelpListFile = syl::session().AppDir + "SylvanorHelp.lst";
  return ok;
}

std::string EditorFixture::temp(int section) const { return syl::session().TempFile[section]; }

bool EditorFixture::openSectionRow(int section) { return main->OpenSectionRow(syl::ListRowOf(section)); }

}  // namespace syltest
