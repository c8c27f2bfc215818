#include "toolkit/EntryWindow.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <string>

#include "support/GuiTest.h"
#include "toolkit/HelpList.h"
#include "toolkit/RecordFields.h"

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

// A window with one box for a field of `cols`, made as the record windows make theirs.
class NarrowBox : public EntryWindow {
 public:
  explicit NarrowBox(Columns cols) : EntryWindow("frmNarrow", 1, "Narrow", "NA") {
    beginFrame("Narrow:");
    box = addEntryBox(txtInp, 1, TypedLength({1, 1, FieldKind::Real, {}, cols}));
    finishFrame();
  }
  void Form_Load() override {}
  ControlArray<QLineEdit> txtInp;
  QLineEdit* box = nullptr;

 protected:
  bool writeSection(const std::string&) override { return true; }
};

}  // namespace

// A box takes as many characters as its field's columns hold: a value too wide for a narrow
// field cannot be typed.
TEST(EntryWindowBoxes, ABoxTakesWhatItsFieldsColumnsHold) {
  const struct {
    Columns cols;
    const char* typed;
    const char* kept;
  } cases[] = {{{77, 80}, "3.257", "3.25"}, {{77, 80}, "325", "325"}, {{51, 60}, "12345678901", "1234567890"}};
  for (const auto& c : cases) {
    NarrowBox w(c.cols);
    syltest::ShowAndExpose(&w);
    syltest::TypeInto(w.box, c.typed);
    EXPECT_EQ(c.kept, w.box->text().toStdString()) << c.typed;
    w.cmdCancel_Click();
  }
}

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
