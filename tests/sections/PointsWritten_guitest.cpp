// The point a real-number field's writer adds, seen from the windows: a number in exponent form
// comes back from a save and an open as the number it was, and a note standing in a number's
// columns is written back as it was read by an Accept that changes nothing.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <string>

#include "app/frmMain.h"
#include "controller/Identifier.h"
#include "platform/Forms.h"
#include "sections/damdesign/frmPSH.h"
#include "sections/network/frmStruct.h"
#include "sections/network/frmXsect.h"
#include "sections/storms/frmStorm.h"
#include "toolkit/EntryWindow.h"
#include "support/WindowFixture.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

class PointsWritten : public syltest::WindowFixture {
 protected:
  // File > Open of `path`, no question asked.
  void openFile(const std::string& path) {
    dialogs->expect(path);
    syltest::Trigger(main->mnuFileItem[2]);
    ProcessEvents();
  }
  // File > Save over the file the session was opened from.
  void saveFile(const std::string& path) {
    prompter->expect("Data Saved in file: " + path, MsgResult::OK, "Sylvanor System");
    syltest::Trigger(main->mnuFileItem[14]);
    ProcessEvents();
    prompter->verifyDone();
  }
};

}  // namespace

// The principal spillway's precipitation and temperature in exponent form: the window computes
// the climatic index and quick return flow from them, and after a changed Accept, a save and an
// open they are the same numbers, accepted, and the computed values are shown again.
TEST_F(PointsWritten, AnExponentFormComesBackFromASaveAsTheSameNumber) {
  ASSERT_TRUE(startEditor());
  SetUnitLabels(session(), true, true);
  const std::string path = dir / "dam.inp";
  const std::string factors = "          3E1       5E1" + std::string(37, ' ') + "1.0       1.0";
  WriteFileBytes(path, "Sylvanor: Version 3.30\r\n\r\nPrincipal Spillway Data:\r\n          Site\r\n" + factors + "\r\n");
  openFile(path);

  const auto shows = [&](frmPSH* w, const char* description) {
    EXPECT_EQ(description, Text(w->txtInp[PshField::Description]));
    EXPECT_EQ("3E1", Text(w->txtInp[PshField::AnnualPrecipitation]));
    EXPECT_EQ("5E1", Text(w->txtInp[PshField::AnnualTemperature]));
    EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[PshField::AnnualPrecipitation]));
    EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[PshField::AnnualTemperature]));
    EXPECT_EQ("1.2", Text(w->txtInp[PshField::ClimaticIndex]));  // 100 * 30 / 50^2
    EXPECT_EQ("3.02", Text(w->txtInp[PshField::QuickReturnFlow]));
  };
  QPointer<frmPSH> w = openSection<frmPSH>(kPSH);
  ASSERT_NE(nullptr, w);
  shows(w, "Site");
  Enter(w->txtInp[PshField::Description], "Upper site");
  Accept(w);
  ASSERT_TRUE(w.isNull());
  saveFile(path);
  const std::string saved = ReadFileBytes(path);
  EXPECT_NE(std::string::npos, saved.find("\r\nPrincipal Spillway Data:                \r\n"
                                          "          Upper site" + std::string(50, ' ') + "\r\n" +
                                          "          3E1       5E1       " + std::string(30, ' ') +
                                          "1.0       1.0       \r\n"))
      << saved;

  openFile(path);
  w = openSection<frmPSH>(kPSH);
  ASSERT_NE(nullptr, w);
  shows(w, "Upper site");
}

// A note in a number's columns of a section whose records are rebuilt from their fields: an
// Accept that changes nothing writes it back as it was read, no point added.
TEST_F(PointsWritten, ANoteInANumbersColumnsIsWrittenBackAsRead) {
  const std::string b20(20, ' '), b40(40, ' ');
  const struct {
    int section;
    std::function<EntryWindow*()> open;
    std::string read;
    std::string written;
  } cases[] = {
      {kXsect, [this]() -> EntryWindow* { return openSection<frmXsect>(kXsect); },
       "STREAM CROSS SECTION:                   \r\n"
       "          XS1       105.                98.                           \r\n" +
           b20 + "100.      0.        0.        0.        0.001     \r\n" + b40 + "see note" +
           std::string(22, ' ') + "\r\n" + b20 + "102.      50.       10.       20.       0.001     \r\n\r\n",
       ""},
      {kStruct, [this]() -> EntryWindow* { return openSection<frmStruct>(kStruct); },
       "STRUCTURE RATING:                       \r\n"
       "          DAM1      100.      \r\n" +
           b20 + "100.      0.        0.        \r\n" + b20 + "checked by JB 2021" + std::string(12, ' ') + "\r\n" + b20 +
           "101.      12.       3.        \r\n\r\n",
       // each field's text left-justified in its columns, as every rebuilt line stands
       "STRUCTURE RATING:                       \r\n"
       "          DAM1      100.      \r\n" +
           b20 + "100.      0.        0.        \r\n" + b20 + "checked byJB 2021" + std::string(13, ' ') + "\r\n" + b20 +
           "101.      12.       3.        \r\n\r\n"},
      {kStorm, [this]() -> EntryWindow* { return openSection<frmStorm>(kStorm); },
       "STORM ANALYSIS:                         \r\n"
       "          survey    notes     2019study" + std::string(41, ' ') + "\r\n"
       "          S1        G1        0.        3.        Type II   2         " + std::string(10, ' ') + "\r\n",
       ""},
  };
  ASSERT_TRUE(startEditor());
  SetUnitLabels(session(), true, true);
  for (const auto& c : cases) {
    WriteFileBytes(temp(c.section), c.read);
    main->Form_Activate();
    QPointer<EntryWindow> w = c.open();
    ASSERT_NE(nullptr, w) << c.section;
    prompter->verifyDone();
    Accept(w);
    EXPECT_TRUE(w.isNull()) << c.section;
    EXPECT_EQ(c.written.empty() ? c.read : c.written, ReadFileBytes(temp(c.section))) << c.section;
  }
}
