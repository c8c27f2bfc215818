#include "sections/damdesign/frmPSH.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>

#include "controller/Identifier.h"
#include "toolkit/Session.h"
#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/damdesign/frmChannelLossFactor.h"
#include "sections/damdesign/frmClimaticIndex.h"
#include "support/BrokenRules.h"
#include "support/Golden.h"
#include "support/WindowFixture.h"
#include "support/HandInput.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

class PshWindow : public syltest::WindowFixture {
 protected:
  // Starts the editor with English units, the stability/freeboard fixture (if any) in
  // "~SDH.tmp", the principal spillway fixture (if any) in "~PSH.tmp" and the station fixture as the program folder's station table, and opens the
  // window from the section list.
  frmPSH* Open(const std::string& sdhFixture = "", bool english = true, const std::string& pshFixture = "") {
    return openOnFixture<frmPSH>(kPSH, pshFixture, [&] {
      SetUnitLabels(session(), english, english);
      programDir = dir / "program/";
      MakeFolder(programDir);
      session().AppDir = programDir;
      CopyFile(Fixture("psh/stations.txt"), programDir + kStationFileName);
      if (!sdhFixture.empty()) CopyFile(Fixture(sdhFixture), temp(kSDH));
    });
  }

  // The window's Accept, answered messages aside.
  static void Accept(frmPSH* w) {
    syltest::Click(w->cmdFinished);
    ProcessEvents();
  }

  std::string programDir;
};

}  // namespace

TEST_F(PshWindow, AcceptOfAnEmptySectionLeavesItOutAndMarksTheInputChanged) {
  QPointer<frmPSH> w = Open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Principal Spillway Hydrograph (PSH)   Current File - > Untitled <", FromQ(w->windowTitle()));
  EXPECT_EQ("1.0", Text(w->txtInp[12]));
  EXPECT_EQ("1.0", Text(w->txtInp[13]));
  EXPECT_TRUE(w->Opt[2]->isChecked());
  EXPECT_TRUE(w->Opt[4]->isChecked());
  EXPECT_FALSE(w->txtInp[1]->isEnabled());
  EXPECT_FALSE(w->txtInp[10]->isEnabled());
  EXPECT_EQ("in", Text(w->lblInUnit[1]));
  EXPECT_EQ("deg. F", Text(w->lblTemperatureUnit));
  Enter(w->txtInp[3], "1.0");  // the default index alone is nothing entered
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(0, FileLength(temp(kPSH)));
  EXPECT_TRUE(session().DataChanged);
}

TEST_F(PshWindow, ComputedChannelLossFactorIsWrittenWithItsDrainageArea) {
  QPointer<frmPSH> w = Open();
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[0], "Upper Creek dam");
  EXPECT_EQ(w->txtInp[3], Focus());
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[0]));
  Enter(w->txtInp[3], "0.5");
  EXPECT_EQ(w->txtInp[5], Focus());  // the quick return flow is locked
  EXPECT_FALSE(w->txtInp[4]->isEnabled());

  syltest::Click(w->Command1);
  ProcessEvents();
  QPointer<frmChannelLossFactor> d = w->LossDialog.data();
  ASSERT_NE(nullptr, d);
  syltest::ShowAndExpose(d);
  EXPECT_EQ("Compute Channel Loss Factor", FromQ(d->windowTitle()));
  EXPECT_EQ("DA (sq mi):", FromQ(d->Label4->text()));
  EXPECT_EQ("0.5", FromQ(d->txtCI->text()));
  syltest::TypeInto(d->txtDA, "12.5");
  syltest::Click(d->cmdOK);
  ProcessEvents();
  EXPECT_TRUE(d.isNull());
  EXPECT_EQ("0.68", Text(w->txtInp[5]));
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[5]));
  EXPECT_EQ("(calculated)", Text(w->Label2[3]));
  EXPECT_EQ("( DA = 12.5 sq mi )", Text(w->Label2[2]));

  Enter(w->txtInp[6], "3.1");
  Enter(w->txtInp[7], "5.2");
  Enter(w->txtInp[8], "12");
  Enter(w->txtInp[9], "14.5");
  EXPECT_EQ(w->txtInp[12], Focus());
  Enter(w->txtInp[12], "0.98");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("psh/window_clf.expected.tmp", ReadFileBytes(temp(kPSH)));
  EXPECT_EQ(0, FileLength(temp(kSDH)));  // no stability/freeboard section to keep in step
}

TEST_F(PshWindow, RainfallTakenAtActivationSurvivesTheLookUpAndGoesToBothSections) {
  QPointer<frmPSH> w = Open("psh/sdh.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("3.5", Text(w->txtInp[6]));
  Enter(w->txtInp[6], "4.1");

  syltest::Click(w->Command2);
  ProcessEvents();
  QPointer<frmClimaticIndex> d = w->LookUp.data();
  ASSERT_NE(nullptr, d);
  syltest::ShowAndExpose(d);
  EXPECT_EQ("Climatic Index", FromQ(d->windowTitle()));
  EXPECT_EQ("Alpha", FromQ(d->stateCombo->currentText()));
  EXPECT_EQ("North", FromQ(d->countyCombo->currentText()));
  EXPECT_EQ("Amber", FromQ(d->stationCombo->currentText()));
  EXPECT_EQ("0.85", FromQ(d->outputText->text()));
  d->stationCombo->setFocus();
  QTest::keyClick(d->stationCombo, Qt::Key_Down);  // the next station of the list
  ProcessEvents();
  EXPECT_EQ("Birch", FromQ(d->stationCombo->currentText()));
  EXPECT_EQ("1.23", FromQ(d->outputText->text()));
  syltest::Click(d->cmdOK);
  ProcessEvents();
  EXPECT_TRUE(d.isNull());
  syltest::ShowAndExpose(w);  // the principal spillway window is active again

  EXPECT_EQ("1.23", Text(w->txtInp[3]));
  EXPECT_EQ("3.42", Text(w->txtInp[4]));
  EXPECT_EQ(Text(w->lblInput[5]), "Quick Return Flow (QRF):          (calculated)");
  EXPECT_EQ("4.1", Text(w->txtInp[6]));
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("psh/window_lookup.expected.tmp", ReadFileBytes(temp(kPSH)));
  EXPECT_GOLDEN("psh/sdh_taken.expected.tmp", ReadFileBytes(temp(kSDH)));
}

TEST_F(PshWindow, LookUpOffersOnlyAnIndexAndNeedsItsStationFile) {
  QPointer<frmPSH> w = Open();
  ASSERT_NE(nullptr, w);
  const std::string table = programDir + kStationFileName;
  DeleteFile(table);
  prompter->expect("Unable to read file: " + table, MsgResult::OK, "Climatic Index", MsgIcon::Warning);
  syltest::Click(w->Command2);
  ProcessEvents();
  prompter->verifyDone();
  EXPECT_EQ(nullptr, w->LookUp.data());
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmClimaticIndex>());

  CopyFile(Fixture("psh/stations.txt"), table);
  syltest::Click(w->Command2);
  ProcessEvents();
  QPointer<frmClimaticIndex> d = w->LookUp.data();
  ASSERT_NE(nullptr, d);
  syltest::ShowAndExpose(d);
  EXPECT_TRUE(d->cmdOK->isEnabled());
  TypeInCombo(d->countyCombo, "South");
  EXPECT_EQ("Cedar", FromQ(d->stationCombo->currentText()));
  EXPECT_EQ("0.40", FromQ(d->outputText->text()));
  const struct {
    QComboBox* box;
    const char* text;
    const char* shown;
  } cases[] = {
      {d->stationCombo, "Dune", "Not Found"},         // no index
      {d->countyCombo, "Nowhere", "Not Found"},       // no such county
      {d->stateCombo, "Gamma", "12345678901"},        // longer than the field
  };
  for (const auto& c : cases) {
    TypeInCombo(c.box, c.text);
    EXPECT_EQ(c.shown, FromQ(d->outputText->text())) << c.text;
    EXPECT_FALSE(d->cmdOK->isEnabled()) << c.text;
  }
  d->close();
  ProcessEvents();
  EXPECT_EQ("", Text(w->txtInp[3]));

  syltest::HandClick(w->Opt[1]);  // a computed index cannot be looked up
  EXPECT_FALSE(w->Command2->isEnabled());
}

TEST_F(PshWindow, KeysChoicesAndTypingLimits) {
  QPointer<frmPSH> w = Open();
  ASSERT_NE(nullptr, w);
  syltest::TypeInto(w->txtInp[6], "12345678901");  // the 11th character is refused
  EXPECT_EQ("1234567890", Text(w->txtInp[6]));
  syltest::TypeInto(w->txtInp[0], QString(61, 'd'));
  EXPECT_EQ(std::string(60, 'd'), Text(w->txtInp[0]));

  syltest::HandClick(w->Opt[1]);
  EXPECT_TRUE(w->txtInp[1]->isEnabled());
  EXPECT_FALSE(w->txtInp[3]->isVisible());
  EXPECT_TRUE(w->txtInpLabel3->isVisible());
  EXPECT_EQ("Climatic Index (Ci):        (calculated)", Text(w->lblInput[4]));
  Enter(w->txtInp[1], "228");
  EXPECT_EQ(Colour::Yellow, BackColor(w->txtInp[1]));
  EXPECT_EQ(w->txtInp[2], Focus());
  Enter(w->txtInp[1], "30");
  Enter(w->txtInp[2], "50");
  EXPECT_EQ("1.2", Text(w->txtInpLabel3));
  EXPECT_EQ("3.02", Text(w->txtInp[4]));
  EXPECT_FALSE(w->txtInp[4]->isEnabled());
  EXPECT_FALSE(w->txtInp[5]->isEnabled());
  EXPECT_EQ(w->txtInp[6], Focus());  // both locked fields are passed over
  syltest::Click(w->Command1);       // an index above 1 has no channel loss factor
  ProcessEvents();
  EXPECT_EQ(nullptr, w->LossDialog.data());

  syltest::HandClick(w->Opt[5]);
  EXPECT_FALSE(w->txtInp[7]->isEnabled());
  EXPECT_TRUE(w->txtInp[10]->isEnabled());
  syltest::PressEnter(w->Opt[5]);
  ProcessEvents();
  EXPECT_EQ(w->txtInp[11], Focus());
  Enter(w->txtInp[13], "1.0");
  EXPECT_EQ(w->txtInp[0], Focus());

  syltest::HandClick(w->lblInput[7]);
  EXPECT_TRUE(w->txtHelp->isVisible());
  EXPECT_NE(-1, w->txtHelp->toPlainText().indexOf("0.5 - 12 in"));
}

// A click or key on the option already chosen changes nothing; another option still empties
// the fields of the one it replaces.
TEST_F(PshWindow, OnlyAChangeOfOptionEmptiesItsFields) {
  QPointer<frmPSH> w = Open();
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->Opt[1]);
  Enter(w->txtInp[1], "30");
  Enter(w->txtInp[2], "50");
  Enter(w->txtInp[7], "5.2");  // the precipitation option is chosen at opening
  syltest::HandClick(w->Opt[1]);
  syltest::HandClick(w->Opt[4]);
  QTest::keyClick(w->Opt[4], Qt::Key_Space);
  ProcessEvents();
  EXPECT_TRUE(w->Opt[1]->isChecked());
  EXPECT_TRUE(w->Opt[4]->isChecked());
  EXPECT_EQ("30", Text(w->txtInp[1]));
  EXPECT_EQ("50", Text(w->txtInp[2]));
  EXPECT_EQ("1.2", Text(w->txtInpLabel3));
  EXPECT_EQ("3.02", Text(w->txtInp[4]));
  EXPECT_EQ("5.2", Text(w->txtInp[7]));
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[7]));

  syltest::HandClick(w->Opt[5]);
  EXPECT_EQ("", Text(w->txtInp[7]));
  syltest::HandClick(w->Opt[2]);
  EXPECT_EQ("", Text(w->txtInp[1]));
  EXPECT_EQ("", Text(w->txtInp[4]));
}

// A quick return flow whose text would not fit its ten columns leaves the locked box empty,
// still marked as computed, instead of the flow of the index typed before.
TEST_F(PshWindow, QuickReturnFlowTooLongForItsBoxLeavesItEmpty) {
  QPointer<frmPSH> w = Open();
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[3], "2");
  EXPECT_EQ("8.98", Text(w->txtInp[4]));
  Enter(w->txtInp[3], "2e18");  // 9 (Ci - 1)^0.5 has eleven digits before the point
  EXPECT_EQ("", Text(w->txtInp[4]));
  EXPECT_FALSE(w->txtInp[4]->isEnabled());
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[4]));
  EXPECT_EQ("Quick Return Flow (QRF):          (calculated)", Text(w->lblInput[5]));
}

// In millimetres, a depth typed as its help shows the bound is accepted.
TEST_F(PshWindow, MetricBoundsAsTheHelpShowsThem) {
  QPointer<frmPSH> w = Open("", false);
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->lblInput[7]);
  EXPECT_NE(-1, w->txtHelp->toPlainText().indexOf("12.7 - 304.8 mm"));
  const struct {
    int field;
    const char* text;
    int colour;
  } cases[] = {{6, "12.7", Colour::Yellow}, {6, "12.69", Colour::Red},  {6, "304.8", Colour::Yellow},
               {6, "304.81", Colour::Red},  {8, "50.8", Colour::Yellow}, {8, "50.79", Colour::Red}};
  for (const auto& c : cases) {
    Enter(w->txtInp[c.field], c.text);
    EXPECT_EQ(c.colour, BackColor(w->txtInp[c.field])) << c.field << " " << c.text;
  }
}

TEST_F(PshWindow, AcceptThatCannotWriteKeepsTheWindowAndWritesBothLater) {
  QPointer<frmPSH> w = Open("psh/sdh.tmp");
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[3], "1.23");
  Enter(w->txtInp[6], "4.1");
  DeleteFile(temp(kPSH));
  MakeFolder(temp(kPSH));
  prompter->expect("Unable to write file: " + temp(kPSH), MsgResult::OK, "Sylvanor System", MsgIcon::Warning);
  Accept(w);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(session().DataChanged);

  std::filesystem::remove(temp(kPSH));
  MakeFolder(temp(kSDH) + "~new");  // the stability/freeboard file cannot be replaced: nor is its own
  prompter->expect("Unable to write file: " + temp(kSDH), MsgResult::OK, "Sylvanor System", MsgIcon::Warning);
  Accept(w);
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(session().DataChanged);
  EXPECT_FALSE(FileExists(temp(kPSH)));
  EXPECT_EQ(ReadFileBytes(Fixture("psh/sdh.tmp")), ReadFileBytes(temp(kSDH)));
  EXPECT_EQ("4.1", Text(w->txtInp[6]));

  std::filesystem::remove(temp(kSDH) + "~new");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(session().DataChanged);
  EXPECT_GOLDEN("psh/window_lookup.expected.tmp", ReadFileBytes(temp(kPSH)));
  EXPECT_GOLDEN("psh/sdh_taken.expected.tmp", ReadFileBytes(temp(kSDH)));
}

// Field 6 goes to line 4 of the stability/freeboard section as well. That section has no
// description and its 2-year rainfall alone on line 4: a blank field 6 leaves its last line
// blank, which the open gives back, so Accept writes both sections.
TEST_F(PshWindow, ABlankRainfallLeavesTheStabilitySectionsLastLineBlank) {
  QPointer<frmPSH> w = Open("sdh/other.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("2.1", Text(w->txtInp[6]));
  for (auto [k, v] : {std::pair{0, "Upper Creek dam"}, {3, "0.5"}, {7, "6.2"}, {6, ""}}) Enter(w->txtInp[k], v);
  syltest::HandClick(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(session().DataChanged);
  std::string sdh = ReadFileBytes(Fixture("sdh/other.tmp"));
  sdh.replace(sdh.rfind("2.1       "), 10, std::string(10, ' '));
  EXPECT_EQ(sdh, ReadFileBytes(temp(kSDH)));
}

// A stability/freeboard section of blank lines (from a file made elsewhere) would take a 2-year
// rainfall after two of them, where the open loses it: Accept says what to do instead of
// writing either section, and writes both once field 6 is blank again.
TEST_F(PshWindow, ARainfallTheStabilitySectionWouldLoseIsRefused) {
  QPointer<frmPSH> w = Open("sdh/blank_lines.tmp");
  ASSERT_NE(nullptr, w);
  const std::string blankSdh = ReadFileBytes(Fixture("sdh/blank_lines.tmp"));
  for (auto [k, v] : {std::pair{0, "Upper Creek dam"}, {3, "0.5"}, {7, "6.2"}, {6, "2.5"}}) Enter(w->txtInp[k], v);
  const std::string psh = ReadFileBytes(temp(kPSH));
  ASSERT_TRUE(acceptRefused(
      w,
      "Fill in the Description or the Design Class of the Stability Freeboard Data section, or leave the 2-Yr 24-Hr "
      "Rainfall blank: that section takes it after two blank lines, where it would be lost when the file is opened "
      "again.",
      "Principal Spillway Hydrograph (PSH)"));
  EXPECT_EQ(psh, ReadFileBytes(temp(kPSH)));
  EXPECT_EQ(blankSdh, ReadFileBytes(temp(kSDH)));
  EXPECT_EQ("2.5", Text(w->txtInp[6]));

  Enter(w->txtInp[6], "");
  syltest::HandClick(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(session().DataChanged);
  EXPECT_EQ(blankSdh, ReadFileBytes(temp(kSDH)));
  EXPECT_NE(psh, ReadFileBytes(temp(kPSH)));
}

// The 2-year rainfall goes into columns 71-80 of the stability/freeboard section's line 4: the
// text after them stays, at an Accept that changes nothing as at one that changes the rainfall.
TEST_F(PshWindow, TheTextAfterTheRainfallOnTheStabilityLineStays) {
  const std::string read = ReadFileBytes(Fixture("psh/sdh_checked.tmp"));
  QPointer<frmPSH> w = Open("psh/sdh_checked.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("3.5", Text(w->txtInp[6]));
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(read, ReadFileBytes(temp(kSDH)));

  w = openSection<frmPSH>(kPSH);
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[6], "4.1");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  std::string changed = read;
  changed.replace(changed.rfind("3.5"), 3, "4.1");
  EXPECT_EQ(changed, ReadFileBytes(temp(kSDH)));
}

// A 2-year rainfall wider than the stability/freeboard section's columns (no box lets one
// through: the test lifts the box's limit; the section's own field takes it trimmed) stops
// Accept before either file is replaced: the message names that section and the value, both
// files stay as they were, the window stays open with its entries and the session unchanged.
TEST_F(PshWindow, ARainfallTooWideForTheStabilityLineStopsBothWrites) {
  QPointer<frmPSH> w = Open("psh/sdh_lost.tmp");  // a section the open loses already: no refusal
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("2.1", Text(w->txtInp[6]));
  const std::string psh = ReadFileBytes(temp(kPSH));
  syltest::BrokenRulesHandled handled;
  w->txtInp[6]->setMaxLength(14);
  Enter(w->txtInp[0], "Upper Creek dam");
  Enter(w->txtInp[6], "         3.5");
  session().DataChanged = false;
  prompter->expect(
      "The value \"         3.5\" is wider than its 10 columns of the STABILITY FREEBOARD DATA section. That section "
      "was not written.",
      MsgResult::OK, "Sylvanor System", MsgIcon::Warning);
  Accept(w);
  prompter->verifyDone();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(session().DataChanged);
  EXPECT_EQ(psh, ReadFileBytes(temp(kPSH)));
  EXPECT_EQ(ReadFileBytes(Fixture("psh/sdh_lost.tmp")), ReadFileBytes(temp(kSDH)));
  EXPECT_EQ("Upper Creek dam", Text(w->txtInp[0]));
  EXPECT_EQ("         3.5", Text(w->txtInp[6]));

  Enter(w->txtInp[6], "3.5");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(session().DataChanged);
}

// A section holding both kinds of values (an index beside precipitation and temperature, runoff
// beside precipitation) opens with one kind. An Accept that changes nothing writes it as read,
// whether or not other text is in it; a changed section names the values the window does not
// show, with any such text, before they go.
TEST_F(PshWindow, ValuesTheWindowDoesNotShowAreKeptOrNamedBeforeTheyGo) {
  ASSERT_TRUE(startEditor());
  SetUnitLabels(session(), true, true);
  const std::string values =
      "The values of the Principal Spillway Data section that the window does not show (30. 50. 5. 12. 14.) "
      "will not be written.\r";
  const struct {
    const char* fixture;
    std::string question;
  } cases[] = {
      {"psh/both.tmp", values + "Accept without them?"},
      {"psh/both_comment.tmp",
       "The text outside the fields of the Principal Spillway Data section (rev 2) will not be written.\r" + values +
           "Accept without them?"},
  };
  // Yes: the kinds shown, as the window writes them.
  const std::string shown = "Principal Spillway Data:                \r\n"
                            "          Lower dam" + std::string(51, ' ') + "\r\n"
                            "                              0.9                           1.0       1.0       \r\n"
                            "                                        6.        0.4       3.        \r\n";
  for (const auto& c : cases) {
    const std::string read = ReadFileBytes(Fixture(c.fixture));
    WriteFileBytes(temp(kPSH), read);
    main->Form_Activate();
    QPointer<frmPSH> w = openSection<frmPSH>(kPSH);
    ASSERT_NE(nullptr, w) << c.fixture;
    EXPECT_TRUE(w->Opt[5]->isChecked());
    EXPECT_EQ("", Text(w->txtInp[7]));
    Accept(w);
    EXPECT_TRUE(w.isNull()) << c.fixture;
    EXPECT_EQ(read, ReadFileBytes(temp(kPSH))) << c.fixture;

    w = openSection<frmPSH>(kPSH);
    ASSERT_NE(nullptr, w);
    Enter(w->txtInp[0], "Lower dam");
    EXPECT_TRUE(acceptAskedNoThenYes(w, c.question, "Principal Spillway Hydrograph (PSH)", kPSH)) << c.fixture;
    EXPECT_EQ(shown, ReadFileBytes(temp(kPSH))) << c.fixture;
  }
}

// With SYLVANOR_SCREENSHOTS naming a folder, pictures of the three windows are saved there.
// The header's text after the title belongs to no field: Accept writes it back in its place, the
// fields untouched or changed, and asks nothing.
TEST_F(PshWindow, TheHeadersNoteIsKeptThroughAccept) {
  const std::string read = ReadFileBytes(Fixture("psh/lead.tmp"));
  QPointer<frmPSH> w = Open("", true, "psh/lead.tmp");
  ASSERT_NE(nullptr, w);
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(read, written(kPSH));

  main->Form_Activate();
  w = openSection<frmPSH>(kPSH);
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[PshField::Description], "Lower dam");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ("Principal Spillway Data:                  rev 3\r\n"
            "          Lower dam                                                   \r\n"
            "                              0.8                 0.75      0.98      0.99      \r\n"
            "          5.2       12.       14.5                          3.1       12.5      \r\n",
            written(kPSH));
}

TEST_F(PshWindow, Pictures) {
  QPointer<frmPSH> w = Open();
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[0], "Upper Creek dam");
  Enter(w->txtInp[3], "0.5");
  syltest::Click(w->Command1);
  ProcessEvents();
  ASSERT_NE(nullptr, w->LossDialog.data());
  syltest::ShowAndExpose(w->LossDialog);
  syltest::TypeInto(w->LossDialog->txtDA, "1234.56");
  syltest::SaveScreenshot(w->LossDialog, "frmChannelLossFactor");
  syltest::Click(w->LossDialog->cmdOK);
  ProcessEvents();
  Enter(w->txtInp[6], "3.1");
  syltest::SaveScreenshot(w, "frmPSH");
  syltest::Click(w->Command2);
  ProcessEvents();
  ASSERT_NE(nullptr, w->LookUp.data());
  syltest::ShowAndExpose(w->LookUp);
  syltest::SaveScreenshot(w->LookUp, "frmClimaticIndex");
  w->LookUp->close();
  syltest::HandClick(w->Opt[1]);
  Enter(w->txtInp[1], "30");
  Enter(w->txtInp[2], "50");
  syltest::HandClick(w->Opt[5]);
  syltest::SaveScreenshot(w, "frmPSH_computed");
  EXPECT_TRUE(w->txtInpLabel3->isVisible());
}
