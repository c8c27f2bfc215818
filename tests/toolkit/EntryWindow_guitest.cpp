#include "toolkit/EntryWindow.h"

#include <QApplication>
#include <QEvent>
#include <string>

#include "support/GuiTest.h"
#include "toolkit/HelpList.h"

using namespace syl;

namespace {

// A window of help code `code` that counts its activations.
class Probe : public EntryWindow {
 public:
  Probe(const char* code, bool keepsHelp) : EntryWindow("frmProbe", 1, "Probe", code) {
    if (keepsHelp) setHelpOnActivation();
    beginFrame("Probe:");
    finishFrame();
  }
  void Form_Load() override {}
  int activations = 0;

 protected:
  bool writeSection(const std::string&) override { return true; }
  void activated() override { ++activations; }
};

}  // namespace

TEST(EntryWindowActivation, AWindowThatKeepsItsHelpCodeMakesItCurrentEachTimeItComesToTheFront) {
  Probe keeps("PR", true);
  Probe other("OT", false);
  HelpKey = "XS";  // another window's labels were clicked last
  syltest::ShowAndExpose(&keeps);
  EXPECT_EQ("PR", HelpKey);
  EXPECT_GE(keeps.activations, 1);

  syltest::ShowAndExpose(&other);
  EXPECT_EQ("PR", HelpKey);  // a window that does not keep its code leaves the current one
  EXPECT_GE(other.activations, 1);

  HelpKey = "XS";
  const int before = keeps.activations;
  syltest::ShowAndExpose(&keeps);
  EXPECT_EQ("PR", HelpKey);
  EXPECT_GT(keeps.activations, before);

  // Once closing has begun, an activation sets nothing off.
  keeps.cmdCancel_Click();
  HelpKey = "XS";
  const int closed = keeps.activations;
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&keeps, &activate);
  EXPECT_EQ("XS", HelpKey);
  EXPECT_EQ(closed, keeps.activations);
}
