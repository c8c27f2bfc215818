// Every caption of every entry window gives its help: the header's and each caption the window
// shows (its identifier's, each field's, each code group's, each grid's), pressed as a user does,
// opens its help: its entry of the help list, shown in the help box. The windows are those the section list opens, a row of the
// section table each, so a new section's window is held by itself, then the sub-area's detail
// windows and the local land uses'. Every entry of the list is some caption's.
#include <QLabel>
#include <QPointer>
#include <QTextEdit>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/frmMain.h"
#include "platform/Text.h"
#include "sections/watershed/frmLandUse.h"
#include "sections/watershed/frmLocalLanduse.h"
#include "sections/watershed/frmTc.h"
#include "sections/watershed/frmTcLag.h"
#include "support/EditorFixture.h"
#include "support/HandInput.h"
#include "toolkit/FileOps.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/HelpList.h"
#include "toolkit/Sections.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::ProcessEvents;

namespace {

// The captions that give no help: the land use window's summary below its grid ("Accumulated
// Drainage Area", "Sub-Area Weighted CN").
const std::set<std::pair<std::string, std::string>> kWithoutHelp = {{"frmLandUse", "caption 27"},
                                                                    {"frmLandUse", "caption 28"}};

class CaptionHelp : public syltest::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    // The help list the program reads: data/program/SylvanorHelp.lst, copied beside it by the build.
    ASSERT_TRUE(startEditor());
    ForEachHelpEntry(session().HelpListFile, [this](const HelpEntry& e) { entries_.insert(e.key); });
    ASSERT_GT(entries_.size(), 100u);
  }

  const std::set<std::string>& entries() const { return entries_; }

  // Presses the header and every caption window `w` shows. Each press but those of kWithoutHelp
  // opens a help topic, whose entry is in the help list and whose text is in the help box.
  void pressEveryCaption(EntryWindow* w) {
    const std::string window = FromQ(w->objectName());
    std::vector<std::pair<std::string, QLabel*>> captions = {{"header", w->lblHeader}};
    for (const auto& [index, label] : w->lblInput) captions.emplace_back("caption " + std::to_string(index), label);
    for (const auto& [what, label] : captions) {
      if (!label || !label->isVisibleTo(w)) continue;
      const std::string caption = window + ", " + what + " \"" + FromQ(label->text()) + "\"";
      HelpTopic = kNoHelpTopic;  // the press opens its topic, never closes it
      syltest::HandClick(label);
      if (HelpTopic == kNoHelpTopic) {
        if (!kWithoutHelp.count({window, what})) ADD_FAILURE() << caption << " opens no help";
        continue;
      }
      const std::string key = HelpTopicKey(HelpKey, HelpTopic);
      asked.insert(key);
      const std::string said = caption + ": help entry \"" + key + "\"";
      EXPECT_TRUE(entries_.count(key)) << said << " is not in the help list";
      EXPECT_TRUE(w->txtHelp && w->txtHelp->isVisible() && !w->txtHelp->toPlainText().isEmpty()) << said;
    }
  }

  template <typename Form>
  void pressEveryCaptionOf() {
    std::unique_ptr<Form> f(LoadedWindow<Form>());
    syltest::ShowAndExpose(f.get());
    pressEveryCaption(f.get());
    f->cmdCancel_Click();
  }

  std::set<std::string> asked;

 private:
  std::set<std::string> entries_;
};

}  // namespace

TEST_F(CaptionHelp, EveryCaptionOfEveryWindowHasItsHelpEntry) {
  int windows = 0;
  for (const SectionRow& r : kSections) {
    if (ListRowOf(r.section) == kNoListRow) continue;
    QPointer<EntryWindow> w = openSection<EntryWindow>(r.section);
    ASSERT_FALSE(w.isNull()) << r.title << ": its row of the section list opens no entry window";
    ++windows;
    pressEveryCaption(w);
    w->cmdCancel_Click();
    ProcessEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible()) << r.title;
  }
  EXPECT_GT(windows, 10);
  pressEveryCaptionOf<frmLandUse>();
  pressEveryCaptionOf<frmTc>();
  pressEveryCaptionOf<frmTcLag>();
  CopyFile(syltest::Fixture("localdata/landuse.txt"), session().LocalLandUseFile);
  pressEveryCaptionOf<frmLocalLanduse>();
  // An entry no caption asks for is left over; but the plot choice window's ("GP"), whose
  // captions its own test presses.
  for (const std::string& key : entries())
    EXPECT_TRUE(asked.count(key) || key.rfind("GP", 0) == 0) << "no caption asks for help entry \"" << key << "\"";
}
