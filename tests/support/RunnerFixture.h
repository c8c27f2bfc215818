// A started editor whose program folder holds the fake program under the names of the model
// and the converters.
#pragma once
#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <string>

#include "toolkit/Session.h"
#include "controller/frmFileDisp.h"
#include "support/EditorFixture.h"
#include "support/FakeProgram.h"

namespace syltest {

class RunnerFixture : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    cwd_ = std::filesystem::current_path();
  }
  void TearDown() override {
    EditorFixture::TearDown();
    std::error_code ec;
    std::filesystem::current_path(cwd_, ec);
  }

  // Starts the editor with the fake programs' folder as its program folder.
  bool start() {
    if (!startEditor()) return false;
    syl::session().AppDir = fakes.folder();
    return true;
  }

  static syl::frmFileDisp* display() { return syl::frmFileDisp::current(); }

  // The visible top-level window of that object name, or nullptr.
  static QWidget* visibleWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
  }

  static std::string currentFolder() { return std::filesystem::current_path().string(); }

  FakePrograms fakes;

 private:
  std::filesystem::path cwd_;
};

}  // namespace syltest
