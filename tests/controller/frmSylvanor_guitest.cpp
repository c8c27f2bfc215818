#include "controller/frmSylvanor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>

#include "toolkit/Session.h"
#include "controller/RainfallData.h"
#include "controller/StandardListControls.h"
#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "support/EditorFixture.h"
#include "support/Golden.h"
#include "support/HandInput.h"
#include "support/SectionText.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/HelpList.h"

using namespace syl;
using syltest::Fixture;

namespace {

const std::string kVersion40 = "Sylvanor: Version 3.30                  ";
std::string Pad10(const std::string& s) { return s + std::string(10 - s.size(), ' '); }

std::string Text(QLineEdit* box) { return FromQ(box->text()); }
std::string Text(QComboBox* box) { return FromQ(box->currentText()); }

std::vector<std::string> Items(QComboBox* box) {
  std::vector<std::string> v;
  for (int i = 0; i < box->count(); ++i) v.push_back(FromQ(box->itemText(i)));
  return v;
}

void PressKey(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }

// Focuses a list box and types over its text.
void TypeOver(QComboBox* box, const QString& text) {
  box->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box, text);
}

}  // namespace

class IdentifierWindow : public syltest::EditorFixture {
 protected:
  // The shared data of tests/fixtures/standard in place of the shipped one.
  void useFixtureData() {
    std::filesystem::copy(Fixture("standard"), common + "/Ostrel/Shared Engineering Data",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  void start() {
    if (main) return;
    ASSERT_TRUE(startEditor());
    syltest::ShowAndExpose(main.get());
  }

  // File > New, which shows the identifier window.
  frmSylvanor* newFile() {
    start();
    syltest::Trigger(main->mnuFileItem[1]);
    return shown();
  }

  // The identifier window opened from the section list over a prepared section.
  frmSylvanor* openSection(const std::string& bytes) {
    start();
    WriteFileBytes(temp(kIdentifier), bytes);
    main->RefreshSectionList();
    EXPECT_TRUE(main->OpenSectionRow(ListRowOf(kIdentifier)));
    return shown();
  }

  frmSylvanor* shown() {
    frmSylvanor* f = syltest::ShownWindow<frmSylvanor>();
    if (!f) ADD_FAILURE() << "the identifier window is not shown";
    return f;
  }

  void accept(frmSylvanor* f) {
    QPointer<frmSylvanor> p = f;
    syltest::Click(f->cmdFinished);
    syltest::ProcessEvents();
    EXPECT_TRUE(!p || !p->isVisible()) << "Accept closes the window";
  }

  std::string record() {
    LineReader in(temp(kIdentifier));
    std::string line;
    in.next(line);
    return line;
  }

  void prepareDamDesignAndStorms() {
    WriteFileBytes(temp(kPSH), "PSH\r\n");
    WriteFileBytes(temp(kSDH), "SDH\r\n");
    WriteFileBytes(temp(kStorm), "STORM ANALYSIS:\r\n          mine\r\n");
    WriteFileBytes(temp(kRainDist), "RAINFALL DISTRIBUTION:\r\n          mine\r\n");
  }
};

TEST_F(IdentifierWindow, NewShowsTheDefaultsAndAcceptWritesTheSection) {
  frmSylvanor* f = newFile();
  ASSERT_TRUE(f);
  EXPECT_EQ("Sylvanor Identifier   Current File - > Untitled <", FromQ(f->windowTitle()));
  EXPECT_EQ("Sylvanor Identifier:", FromQ(f->lblHeader->text()));
  EXPECT_TRUE(f->opt1[0]->isChecked());
  EXPECT_TRUE(f->opt2[0]->isChecked());
  EXPECT_EQ("cfs", FromQ(f->lblInUnit[3]->text()));
  EXPECT_EQ("", Text(f->txtInp[3]));
  EXPECT_EQ(Colour::White, BackColor(f->txtInp[3]));
  EXPECT_EQ(54, f->State->count());
  EXPECT_EQ("Virgin Islands", FromQ(f->State->itemText(53)));
  EXPECT_EQ("", Text(f->State));
  EXPECT_EQ(0, f->County->count());
  EXPECT_TRUE(f->State->isVisible());
  EXPECT_FALSE(f->txtHelp->isVisible());
  EXPECT_FALSE(f->opt4[0]->isVisible());
  EXPECT_EQ(kNoHelpTopic, HelpTopic);
  EXPECT_EQ("ID", HelpKey);
  // The unit labels are the record's as loaded.
  EXPECT_TRUE(session().EnglishUnits);
  EXPECT_EQ("cfs", session().UnitLabels.FlowUnit);

  // Choosing a unit option by hand (press, a pause, release) passes the focus on to the value box.
  syltest::HandClick(f->opt1[1]);
  EXPECT_TRUE(f->opt1[1]->isChecked());
  EXPECT_EQ("cu m/sec", FromQ(f->lblInUnit[3]->text()));
  EXPECT_EQ(f->txtInp[3], QApplication::focusWidget());
  // By the keyboard: reached by Tab, the option keeps the focus until an arrow key chooses.
  f->opt1[1]->setFocus(Qt::BacktabFocusReason);
  syltest::ProcessEvents();
  EXPECT_EQ(f->opt1[1], QApplication::focusWidget());
  QTest::keyClick(f->opt1[1], Qt::Key_Left);
  syltest::ProcessEvents();
  EXPECT_TRUE(f->opt1[0]->isChecked());
  EXPECT_EQ("cfs", FromQ(f->lblInUnit[3]->text()));
  EXPECT_EQ(f->txtInp[3], QApplication::focusWidget());
  syltest::HandClick(f->opt1[1]);
  syltest::Click(f->opt2[1]);
  syltest::Click(f->opt2[0]);
  EXPECT_TRUE(session().EnglishUnits);  // only Accept sets the labels

  syltest::TypeInto(f->txtInp[3], "1");
  syltest::TypeInto(f->txtInp[5], "Little Creek basin");
  accept(f);
  EXPECT_EQ(kVersion40 + Pad10("1") + Pad10("0") + Pad10("1.") + Pad10("0") + ",\r\nLittle Creek basin\r\n",
            ReadFileBytes(temp(kIdentifier)));
  EXPECT_TRUE(session().DataChanged);
  EXPECT_FALSE(session().EnglishUnits);
  EXPECT_EQ("sq km", session().UnitLabels.AreaUnit);
  EXPECT_EQ("cfs", session().UnitLabels.OutFlowUnit);
  syltest::ShowAndExpose(main.get());  // back in the main window
  EXPECT_EQ("X   Sylvanor Identifier:", FromQ(main->CurrentLst->item(ListRowOf(kIdentifier))->text()));
}

TEST_F(IdentifierWindow, CancelWritesNothing) {
  frmSylvanor* f = openSection("Sylvanor: Version 3.30\r\n");
  ASSERT_TRUE(f);
  syltest::TypeInto(f->txtInp[5], "changed");
  syltest::Click(f->cmdCancel);
  syltest::ProcessEvents();
  EXPECT_EQ("Sylvanor: Version 3.30\r\n", ReadFileBytes(temp(kIdentifier)));
  EXPECT_FALSE(session().DataChanged);
}

// Text between the version text and the unit codes (columns 23-40), as a hand-edited file may
// have it: kept while the record is untouched, named before a change writes the record without it.
TEST_F(IdentifierWindow, TextBetweenTheVersionAndTheUnitCodesIsKeptOrNamedBeforeItGoes) {
  const std::string before = std::string(kVersionText) + "  rev 3" + std::string(11, ' ') + Pad10("0") + Pad10("0") +
                             Pad10("1.") + Pad10("0") + ",\r\nBasin\r\n";
  frmSylvanor* f = openSection(before);
  ASSERT_TRUE(f);
  syltest::TypeInto(f->txtInp[5], "Basin");  // typed back as it was: the record is untouched
  accept(f);
  EXPECT_EQ(before, ReadFileBytes(temp(kIdentifier)));

  session().DataChanged = false;
  f = openSection(before);
  ASSERT_TRUE(f);
  syltest::TypeInto(f->txtInp[3], "2");
  syltest::PressEnter(f->txtInp[3]);
  const std::string question =
      "The text outside the fields of the identifier record (rev 3) will not be written.\rAccept without it?";
  prompter->expect(question, MsgResult::No, "Sylvanor Identifier", MsgIcon::Question);
  syltest::HandClick(f->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(f, syltest::VisibleWindow<frmSylvanor>());
  EXPECT_EQ(before, ReadFileBytes(temp(kIdentifier)));
  EXPECT_FALSE(session().DataChanged);
  prompter->expect(question, MsgResult::Yes, "Sylvanor Identifier", MsgIcon::Question);
  accept(f);
  EXPECT_EQ(kVersion40 + Pad10("0") + Pad10("0") + Pad10("2.") + Pad10("0") + ",\r\nBasin\r\n",
            ReadFileBytes(temp(kIdentifier)));
  EXPECT_TRUE(session().DataChanged);
}

TEST_F(IdentifierWindow, AnUnwritableFileIsReportedAndTheEditsStay) {
  frmSylvanor* f = openSection("Sylvanor: Version 3.30\r\nBasin\r\n");
  ASSERT_TRUE(f);
  syltest::TypeInto(f->txtInp[5], "Upper basin");
  DeleteFile(temp(kIdentifier));
  MakeFolder(temp(kIdentifier));  // a folder in its place cannot be written
  prompter->expect("Unable to write file: " + temp(kIdentifier), MsgResult::OK, "Sylvanor System");
  syltest::Click(f->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(f, syltest::VisibleWindow<frmSylvanor>());
  EXPECT_EQ("Upper basin", FromQ(f->txtInp[5]->text()));
  EXPECT_FALSE(session().DataChanged);
}

TEST_F(IdentifierWindow, ChecksColourTheBoxesOnEnterAndTab) {
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "English");
    frmSylvanor* f = openSection(kVersion40 + Pad10(metric ? "1" : "0") + Pad10(metric ? "1" : "0") + "\r\nBasin\r\n");
    ASSERT_TRUE(f);
    EXPECT_EQ(metric, f->opt1[1]->isChecked());
    EXPECT_EQ(metric ? "cu m/sec" : "cfs", FromQ(f->lblInUnit[3]->text()));
    QLineEdit* value = f->txtInp[3];
    struct Case {
      const char* text;
      int colour;
      bool keepsFocus;
    } cases[] = {{"0", Colour::Red, true},      {"150", Colour::Red, true},   {"7", Colour::Yellow, false},
                 {"0.5", Colour::Cyan, false},  {"100", Colour::Yellow, false}, {"0.001", Colour::Cyan, false},
                 {"abc", Colour::Red, true}};
    for (const Case& c : cases) {
      syltest::TypeInto(value, c.text);
      syltest::PressEnter(value);
      EXPECT_EQ(c.colour, BackColor(value)) << c.text;
      EXPECT_EQ(c.keepsFocus ? static_cast<QWidget*>(value) : static_cast<QWidget*>(f->State), QApplication::focusWidget())
          << c.text;
    }
    // An empty value is accepted and keeps its colour.
    syltest::TypeInto(value, "");
    value->clear();
    syltest::PressTab(value);
    EXPECT_EQ(Colour::Red, BackColor(value));
    EXPECT_EQ(f->State, QApplication::focusWidget());

    // Description 1 is required on Enter; leaving it by the mouse does not check it.
    QLineEdit* d1 = f->txtInp[5];
    QLineEdit* d2 = f->txtInp[6];
    d1->setFocus();
    d1->clear();
    syltest::HandClick(d2);
    EXPECT_EQ(Colour::White, BackColor(d1));
    syltest::TypeInto(d1, "   ");
    syltest::PressEnter(d1);
    EXPECT_EQ(Colour::Red, BackColor(d1));
    EXPECT_EQ(d1, QApplication::focusWidget());
    syltest::TypeInto(d1, "  Upper basin  ");
    syltest::PressTab(d1);
    EXPECT_EQ(Colour::Cyan, BackColor(d1));
    EXPECT_EQ("Upper basin", Text(d1));
    EXPECT_EQ(d2, QApplication::focusWidget());
    // Description 2 may stay empty; it passes the focus back to the value box.
    syltest::PressEnter(d2);
    EXPECT_EQ(Colour::White, BackColor(d2));
    EXPECT_EQ(value, QApplication::focusWidget());
    syltest::TypeInto(d2, "second");
    syltest::PressEnter(d2);
    EXPECT_EQ(Colour::Cyan, BackColor(d2));

    // Refused entries are written as they stand.
    syltest::TypeInto(value, "150");
    accept(f);
    EXPECT_EQ(kVersion40 + Pad10(metric ? "1" : "0") + Pad10(metric ? "1" : "0") + Pad10("150.") + Pad10("0") +
                  ",\r\nUpper basin\r\nsecond\r\n",
              ReadFileBytes(temp(kIdentifier)));
  }
}

// A description box takes 80 characters as typed or pasted. A longer line read from the file
// is shown, checked and kept whole; a line the user did not touch comes back byte for byte, its
// blanks included, and one the user edited is written as the box holds it.
TEST_F(IdentifierWindow, DescriptionLinesLongerThanTheBoxAreKeptWhole) {
  const std::string record = kVersion40 + Pad10("0") + Pad10("0") + Pad10("") + Pad10("0") + ",";
  const std::string line1 = "  " + std::string(85, 'a') + "z  ";
  const std::string line2 = " Upper basin of the river, surveyed again in the spring of the year, with its dams and weirs  ";
  const std::string section = syltest::CrLfBytes({record, line1, line2});

  frmSylvanor* f = openSection(section);
  ASSERT_TRUE(f);
  QLineEdit* d1 = f->txtInp[5];
  QLineEdit* d2 = f->txtInp[6];
  EXPECT_EQ(std::string(85, 'a') + "z", Text(d1));
  EXPECT_EQ(Trim(line2), Text(d2));
  // Enter through both boxes: accepted whole.
  d1->setFocus();
  syltest::PressEnter(d1);
  syltest::PressEnter(d2);
  EXPECT_EQ(std::string(85, 'a') + "z", Text(d1));
  EXPECT_EQ(Colour::Cyan, BackColor(d1));
  EXPECT_EQ(Trim(line2), Text(d2));
  EXPECT_EQ(Colour::Cyan, BackColor(d2));
  accept(f);
  EXPECT_EQ(section, ReadFileBytes(temp(kIdentifier)));

  // Edited, line 2 is written whole as it stands; line 1, untouched, as read.
  f = openSection(section);
  ASSERT_TRUE(f);
  d2 = f->txtInp[6];
  d2->setFocus();
  d2->end(false);
  for (int k = 0; k < 5; ++k) QTest::keyClick(d2, Qt::Key_Backspace);
  QTest::keyClicks(d2, "dikes");
  syltest::PressEnter(d2);
  const std::string edited = Trim(line2).substr(0, Trim(line2).size() - 5) + "dikes";
  EXPECT_EQ(edited, Text(d2));
  EXPECT_EQ(Colour::Cyan, BackColor(d2));
  accept(f);
  EXPECT_EQ(syltest::CrLfBytes({record, line1, edited}), ReadFileBytes(temp(kIdentifier)));

  // Typing and pasting stop at 80 characters.
  f = openSection(section);
  ASSERT_TRUE(f);
  d2 = f->txtInp[6];
  syltest::TypeInto(d2, QString(81, 'b'));
  EXPECT_EQ(std::string(80, 'b'), Text(d2));
  QApplication::clipboard()->setText("more");
  QTest::keyClick(d2, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(std::string(80, 'b'), Text(d2));
  accept(f);
  EXPECT_EQ(syltest::CrLfBytes({record, line1, std::string(80, 'b')}), ReadFileBytes(temp(kIdentifier)));
}

// Lines after the two descriptions, which no box shows, stay at Accept: untouched, and with a
// description typed over.
TEST_F(IdentifierWindow, LinesAfterTheDescriptionsAreKept) {
  const std::string record = kVersion40 + Pad10("0") + Pad10("0") + Pad10("") + Pad10("0") + ",";
  const std::string section = syltest::CrLfBytes({record, "First", "Second", "  a third line", "fourth"});
  frmSylvanor* f = openSection(section);
  ASSERT_TRUE(f);
  accept(f);
  EXPECT_EQ(section, ReadFileBytes(temp(kIdentifier)));

  f = openSection(section);
  ASSERT_TRUE(f);
  QLineEdit* d2 = f->txtInp[6];
  d2->setFocus();
  d2->selectAll();
  QTest::keyClicks(d2, "Other");
  syltest::PressEnter(d2);
  accept(f);
  EXPECT_EQ(syltest::CrLfBytes({record, "First", "Other", "  a third line", "fourth"}),
            ReadFileBytes(temp(kIdentifier)));
}

TEST_F(IdentifierWindow, ChoosingACountyWritesItsStormsAndDropsTheDamDesignData) {
  useFixtureData();
  frmSylvanor* f = openSection("Sylvanor: Version 3.30\r\nOld description\r\n");
  ASSERT_TRUE(f);
  prepareDamDesignAndStorms();

  syltest::TypeInto(f->State, "Kansas");
  EXPECT_EQ(-1, f->StateListIndex());  // typing alone chooses no state
  syltest::PressEnter(f->State);
  EXPECT_EQ(15, f->StateListIndex());
  EXPECT_EQ(f->County, QApplication::focusWidget());
  EXPECT_EQ("", Text(f->txtInp[5]));  // a new state empties the description
  EXPECT_EQ((std::vector<std::string>{"DOUGLAS", "SMITH, EAST"}), Items(f->County));

  syltest::TypeInto(f->County, "douglas");
  EXPECT_EQ("DOUGLAS", Text(f->County));
  syltest::PressTab(f->County);
  EXPECT_EQ(0, f->CountyListIndex());
  syltest::TypeInto(f->txtInp[5], "Douglas county storms");
  accept(f);

  EXPECT_GOLDEN("identifier/douglas_storm.expected.tmp", ReadFileBytes(temp(kStorm)));
  EXPECT_GOLDEN("identifier/douglas_raindist.expected.tmp", ReadFileBytes(temp(kRainDist)));
  EXPECT_FALSE(FileExists(temp(kPSH)));
  EXPECT_FALSE(FileExists(temp(kSDH)));
  EXPECT_EQ(kVersion40 + Pad10("0") + Pad10("0") + std::string(10, ' ') + Pad10("0") + "Kansas,DOUGLAS", record());

  // The next opening restores both; every Accept rebuilds the storms.
  WriteFileBytes(temp(kStorm), "STORM ANALYSIS:\r\n          edited\r\n");
  main->OpenSectionRow(ListRowOf(kIdentifier));
  f = shown();
  ASSERT_TRUE(f);
  EXPECT_EQ("Kansas", Text(f->State));
  EXPECT_EQ(15, f->StateListIndex());
  EXPECT_EQ("DOUGLAS", Text(f->County));
  EXPECT_EQ(0, f->CountyListIndex());
  accept(f);
  EXPECT_GOLDEN("identifier/douglas_storm.expected.tmp", ReadFileBytes(temp(kStorm)));
}

// A depth that cannot be written in its 10 columns as the same number is named on Accept, and
// nothing is written: neither the storms nor the identifier, nor are the dam-design data dropped.
TEST_F(IdentifierWindow, ACountyDepthThatCannotBeWrittenIsNamedAndNothingIsWritten) {
  useFixtureData();
  const std::string table = common + "/Ostrel/Shared Engineering Data/Rainfall_Data.csv";
  WriteFileBytes(table, "1,KS,ALLEN,II,123456789012,4.10,4.90,6.10,7.10,8.20,2.50\r\n");
  const std::string identifier = "Sylvanor: Version 3.30\r\nOld description\r\n";
  frmSylvanor* f = openSection(identifier);
  ASSERT_TRUE(f);
  prepareDamDesignAndStorms();
  syltest::TypeInto(f->State, "Kansas");
  syltest::PressEnter(f->State);
  syltest::TypeInto(f->County, "ALLEN");
  syltest::PressTab(f->County);
  ASSERT_EQ(0, f->CountyListIndex());

  prompter->expect("The 2-year 24-hour depth 123456789012 of ALLEN, Kansas in file " + RainfallDataFile() +
                       " cannot be written in its 10 columns of the STORM ANALYSIS section. Nothing was written.",
                   MsgResult::OK, "Sylvanor Identifier", MsgIcon::Warning);
  syltest::Click(f->cmdFinished);
  syltest::ProcessEvents();
  prompter->verifyDone();
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(identifier, ReadFileBytes(temp(kIdentifier)));
  EXPECT_EQ("STORM ANALYSIS:\r\n          mine\r\n", ReadFileBytes(temp(kStorm)));
  EXPECT_EQ("RAINFALL DISTRIBUTION:\r\n          mine\r\n", ReadFileBytes(temp(kRainDist)));
  EXPECT_TRUE(FileExists(temp(kPSH)));
  EXPECT_TRUE(FileExists(temp(kSDH)));
}

TEST_F(IdentifierWindow, StateKeysAndChoosingFromTheList) {
  useFixtureData();
  frmSylvanor* f = openSection("Sylvanor: Version 3.30\r\n");
  ASSERT_TRUE(f);
  // Letters and Backspace only: the blank and the digit are refused.
  syltest::TypeInto(f->State, "New York1");
  EXPECT_EQ("NewYork", Text(f->State));
  PressKey(f->State, Qt::Key_Backspace);
  EXPECT_EQ("NewYor", Text(f->State));
  PressKey(f->State, Qt::Key_Escape);
  EXPECT_EQ("", Text(f->State));

  // "New York" can only be chosen from the list.
  f->State->showPopup();
  syltest::ProcessEvents();
  QAbstractItemView* view = f->State->view();
  QModelIndex row = view->model()->index(31, 0);
  view->scrollTo(row);
  syltest::HandClick(view->viewport(), view->visualRect(row).center());
  syltest::ProcessEvents();
  EXPECT_EQ("New York", Text(f->State));
  EXPECT_EQ(31, f->StateListIndex());

  // Leaving the State box lists the state's counties; a county with no match chooses none.
  syltest::TypeInto(f->County, "albany");
  EXPECT_EQ((std::vector<std::string>{"ALBANY"}), Items(f->County));
  EXPECT_EQ("ALBANY", Text(f->County));
  PressKey(f->County, Qt::Key_Return);
  EXPECT_EQ(f->txtInp[5], QApplication::focusWidget());
  EXPECT_EQ(0, f->CountyListIndex());

  // Leaving the box after typing a listed name chooses no state, though it lists its counties.
  TypeOver(f->State, "Kansas");
  syltest::PressTab(f->State);
  EXPECT_EQ(-1, f->StateListIndex());
  EXPECT_EQ(2, f->County->count());
  EXPECT_EQ(f->County, QApplication::focusWidget());

  // A state the table has no rows for lists no county.
  prompter->expect("User must enter both state and county names.");  // on leaving the empty County box
  TypeOver(f->State, "Texas");
  syltest::PressEnter(f->State);
  EXPECT_EQ(42, f->StateListIndex());
  EXPECT_EQ(0, f->County->count());
}

TEST_F(IdentifierWindow, ATypedCountyThatIsNotListedChoosesNone) {
  useFixtureData();
  frmSylvanor* f = openSection("Sylvanor: Version 3.30\r\n");
  ASSERT_TRUE(f);
  prepareDamDesignAndStorms();
  syltest::TypeInto(f->State, "Kansas");
  syltest::PressEnter(f->State);
  syltest::TypeInto(f->County, "LATE");
  syltest::PressTab(f->County);
  EXPECT_EQ(-1, f->CountyListIndex());
  accept(f);
  // Nothing regenerated, nothing deleted; the texts are written as they stand.
  EXPECT_EQ("STORM ANALYSIS:\r\n          mine\r\n", ReadFileBytes(temp(kStorm)));
  EXPECT_TRUE(FileExists(temp(kPSH)));
  EXPECT_EQ("Kansas,LATE", record().substr(80));
}

TEST_F(IdentifierWindow, StateAndCountyGoTogether) {
  useFixtureData();
  frmSylvanor* f = openSection("Sylvanor: Version 3.30\r\n");
  ASSERT_TRUE(f);
  syltest::TypeInto(f->State, "Kansas");
  syltest::PressEnter(f->State);
  prompter->expect("User must enter both state and county names.", MsgResult::OK, "Entry Error", MsgIcon::Warning);
  syltest::PressTab(f->County);
  syltest::ProcessEvents();
  EXPECT_EQ(f->State, QApplication::focusWidget());
}

TEST_F(IdentifierWindow, RemovingALoadedPlaceDeletesTheStorms) {
  useFixtureData();
  frmSylvanor* f = openSection(kVersion40 + std::string(40, ' ') + "AL,AUTAUGA\r\nBasin\r\n");
  ASSERT_TRUE(f);
  EXPECT_EQ("Alabama", Text(f->State));
  EXPECT_EQ(0, f->StateListIndex());
  EXPECT_EQ("AUTAUGA", Text(f->County));
  EXPECT_EQ(0, f->CountyListIndex());
  prepareDamDesignAndStorms();

  // Emptying the state empties the county with it.
  f->State->setFocus();
  f->State->lineEdit()->selectAll();
  PressKey(f->State, Qt::Key_Backspace);
  EXPECT_EQ("", Text(f->County));
  EXPECT_EQ(0, f->County->count());
  accept(f);
  EXPECT_FALSE(FileExists(temp(kStorm)));
  EXPECT_FALSE(FileExists(temp(kRainDist)));
  EXPECT_TRUE(FileExists(temp(kPSH)));
  EXPECT_EQ(kVersion40 + Pad10("0") + Pad10("0") + std::string(10, ' ') + Pad10("0") + ",", record());
}

TEST_F(IdentifierWindow, AStateOutsideTheListIsShownButNotChosen) {
  useFixtureData();
  frmSylvanor* f = openSection(kVersion40 + std::string(40, ' ') + "Atlantis,DEEP\r\nBasin\r\n");
  ASSERT_TRUE(f);
  prepareDamDesignAndStorms();
  EXPECT_EQ("Atlantis", Text(f->State));
  EXPECT_EQ(-1, f->StateListIndex());
  EXPECT_EQ("DEEP", Text(f->County));
  accept(f);
  EXPECT_EQ("STORM ANALYSIS:\r\n          mine\r\n", ReadFileBytes(temp(kStorm)));
  EXPECT_TRUE(FileExists(temp(kRainDist)));
  EXPECT_EQ("Atlantis,DEEP", record().substr(80));
}

TEST_F(IdentifierWindow, AConvertedFileHidesStateAndCounty) {
  useFixtureData();
  frmSylvanor* f = openSection("Sylvanor: Version 3.30\r\nNOAA 14 precipitation, Smalltown\r\n");
  ASSERT_TRUE(f);
  prepareDamDesignAndStorms();
  EXPECT_FALSE(f->State->isVisible());
  EXPECT_FALSE(f->County->isVisible());
  EXPECT_FALSE(f->lblInput[4]->isVisible());
  EXPECT_FALSE(f->lblInput[5]->isVisible());
  EXPECT_TRUE(f->opt1[0]->isChecked());
  // The value box passes the focus on to the description.
  syltest::TypeInto(f->txtInp[3], "0.5");
  syltest::PressEnter(f->txtInp[3]);
  EXPECT_EQ(f->txtInp[5], QApplication::focusWidget());
  accept(f);
  EXPECT_EQ(kVersion40 + Pad10("0") + Pad10("0") + Pad10("0.5") + Pad10("0") + ",\r\nNOAA 14 precipitation, Smalltown\r\n",
            ReadFileBytes(temp(kIdentifier)));
  EXPECT_EQ("STORM ANALYSIS:\r\n          mine\r\n", ReadFileBytes(temp(kStorm)));
  EXPECT_TRUE(FileExists(temp(kPSH)));
  EXPECT_TRUE(FileExists(temp(kSDH)));
}

TEST_F(IdentifierWindow, MissingRainfallTableIsReported) {
  DeleteFile(common + "/Ostrel/Shared Engineering Data/Rainfall_Data.csv");
  start();
  prompter->expect("The Almora Rainfall_Data.csv file cannot be found!", MsgResult::OK,
                   "Fatal error, unable to locate Almora Rainfall Data on this machine", MsgIcon::Critical);
  ASSERT_TRUE(main->OpenSectionRow(ListRowOf(kIdentifier)));
  frmSylvanor* f = shown();
  ASSERT_TRUE(f);
  syltest::TypeInto(f->State, "Kansas");
  syltest::PressEnter(f->State);
  EXPECT_EQ(0, f->County->count());
}

TEST_F(IdentifierWindow, ClickingALabelTogglesItsHelp) {
  frmSylvanor* f = newFile();
  ASSERT_TRUE(f);
  HelpKey = "GO";  // another window's labels were clicked last
  syltest::HandClick(f->lblInput[3]);
  EXPECT_TRUE(f->txtHelp->isVisible());
  EXPECT_EQ(3, HelpTopic);
  EXPECT_EQ("ID", HelpKey);
  const std::string shown = FromQ(f->txtHelp->toPlainText());
  EXPECT_EQ("          Minimum Hydrograph Value \n", shown.substr(0, shown.find('\n') + 1));
  EXPECT_NE(std::string::npos, shown.find("Range - 0.001 - 100 cfs")) << shown;

  syltest::HandClick(f->lblInput[3]);
  EXPECT_FALSE(f->txtHelp->isVisible());
  EXPECT_EQ(kNoHelpTopic, HelpTopic);

  syltest::HandClick(f->lblInput[6]);
  syltest::HandClick(f->lblHeader);
  EXPECT_EQ(0, HelpTopic);
  EXPECT_EQ(0u, FromQ(f->txtHelp->toPlainText()).find("          Sylvanor Identifier \n"));

  // Every label of the window has its entry in the shipped help list.
  for (int i = 0; i <= 6; ++i)
    EXPECT_NE("", HelpText(session().HelpListFile, HelpTopicKey("ID", i), true)) << i;
}

TEST_F(IdentifierWindow, StandardListCombos) {
  useFixtureData();
  start();
  WriteFileBytes(temp(kRainDist), "RAINFALL DISTRIBUTION:\r\n          Mine                2.\r\n");
  QComboBox combo;
  combo.setEditable(true);
  loadRainTableList(&combo);
  EXPECT_EQ((std::vector<std::string>{"Type I", "Type II", "Type III", "Type IA", "Mine"}), Items(&combo));
  EXPECT_EQ("", Text(&combo));
  loadRainTableCombo(&combo);
  EXPECT_EQ((std::vector<std::string>{"Mine"}), Items(&combo));
  loadUnitHydrographCombo(&combo);
  EXPECT_EQ((std::vector<std::string>{"<standard>", "Coastal"}), Items(&combo));
  EXPECT_EQ(-1, combo.currentIndex());
}

// The laid-out window: every control inside it, none overlapping another, no caption cut.
// With SYLVANOR_SCREENSHOTS naming a folder, pictures of it are saved there to look at.
TEST_F(IdentifierWindow, LayoutIsTidy) {
  useFixtureData();
  frmSylvanor* f = openSection(kVersion40 + Pad10("0") + Pad10("1") + Pad10("0.5") + Pad10("0") +
                               "Washington D.C.,DISTRICT\r\nLittle Creek above the county road\r\nExisting conditions\r\n");
  ASSERT_TRUE(f);
  syltest::HandClick(f->lblInput[4]);  // with the help box open
  syltest::ProcessEvents();
  std::vector<QWidget*> shown;
  for (QObject* o : f->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) shown.push_back(w);
  ASSERT_GT(shown.size(), 15u);
  for (QWidget* w : shown) {
    const std::string name = FromQ(w->objectName());
    EXPECT_TRUE(f->rect().contains(w->geometry())) << name;
    EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
      EXPECT_GE(w->width(), w->sizeHint().width()) << name;
      EXPECT_GE(w->height(), w->sizeHint().height()) << name;
    }
    for (QWidget* other : shown) {
      if (other != w) {
        EXPECT_FALSE(w->geometry().intersects(other->geometry())) << name << " / " << FromQ(other->objectName());
      }
    }
  }
  if (std::getenv("SYLVANOR_SCREENSHOTS")) {
    syltest::SaveScreenshot(f, "frmSylvanor_help");
    syltest::HandClick(f->lblInput[4]);
    syltest::SaveScreenshot(f, "frmSylvanor");
  }
}
