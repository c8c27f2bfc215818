// A started editor with one entry window to drive: opening the window on fixture section files,
// typing into its boxes and grid as the user does, reading what they show and what Accept wrote.
#pragma once
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "platform/MsgBox.h"
#include "support/EditorFixture.h"
#include "support/Golden.h"
#include "support/HandInput.h"
#include "toolkit/FileOps.h"
#include "toolkit/RatingSection.h"
#include "toolkit/Session.h"

namespace syl {
class EntryWindow;
}

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QWidget;

namespace syltest {

class WindowFixture : public EditorFixture {
 protected:
  // Starts the editor, copies the fixture (none for an empty name) into the section's temporary
  // file, runs `prepare` (session settings the test wants before the window reads them), and
  // opens the window from its row of the section list.
  template <typename Form>
  Form* openOnFixture(int section, const std::string& fixture, const std::function<void()>& prepare = {}) {
    EXPECT_TRUE(startEditor());
    if (!fixture.empty()) syl::CopyFile(Fixture(fixture), temp(section));
    if (prepare) prepare();
    main->Form_Activate();
    return openSection<Form>(section);
  }
  // The bytes of the section's temporary file.
  std::string written(int section) const { return syl::ReadFileBytes(temp(section)); }
  // Clicks Accept: the window closes, the data are marked changed and the section file holds
  // exactly the golden file's bytes.
  template <typename Form>
  void acceptAndCompare(Form* w, int section, const std::string& golden) {
    QPointer<Form> alive(w);
    Click(w->cmdFinished);
    ProcessEvents();
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(syl::session().DataChanged);
    EXPECT_GOLDEN(golden, written(section)) << golden;
  }

  // A folder put in the place of the section's temporary file, so that Accept cannot write it;
  // the warning that says so ("Unable to write file: " & the file, titled "Sylvanor System") is
  // expected.
  void blockSectionFile(int section) {
    syl::DeleteFile(temp(section));
    syl::MakeFolder(temp(section));
    prompter->expect("Unable to write file: " + temp(section), syl::MsgResult::OK, "Sylvanor System",
                     syl::MsgIcon::Warning);
  }
  // Accept pressed with the section file blocked: the failure is reported, and the window stays
  // shown with the data not marked changed. False when the window closed.
  template <typename Form>
  bool acceptCannotWrite(const QPointer<Form>& w, int section) {
    blockSectionFile(section);
    Accept(w);
    return stayedUnchanged(w);
  }
  // Accept pressed while the window refuses it: the warning `message`, titled `caption`, is
  // shown, and the window stays shown with the data not marked changed. False when the window
  // closed.
  template <typename Form>
  bool acceptRefused(const QPointer<Form>& w, const std::string& message, const std::string& caption) {
    syl::session().DataChanged = false;
    prompter->expect(message, syl::MsgResult::OK, caption, syl::MsgIcon::Warning);
    Accept(w);
    prompter->verifyDone();
    return stayedUnchanged(w);
  }
  // The same, and the temporary files of `sections` hold afterwards the bytes they held before.
  template <typename Form>
  bool acceptRefused(const QPointer<Form>& w, const std::string& message, const std::string& caption,
                     std::initializer_list<int> sections) {
    std::vector<std::string> before;
    for (int s : sections) before.push_back(written(s));
    const bool shown = acceptRefused(w, message, caption);
    size_t i = 0;
    for (int s : sections) EXPECT_EQ(before[i++], written(s)) << temp(s);
    return shown;
  }
  // Accept pressed while the window asks `question`, titled `caption`, before it writes: No keeps
  // the window shown, the section's temporary file as it was and the data not marked changed;
  // then Yes closes the window. False when the window closed at No or stayed at Yes.
  template <typename Form>
  bool acceptAskedNoThenYes(const QPointer<Form>& w, const std::string& question, const std::string& caption,
                            int section) {
    const std::string before = written(section);
    syl::session().DataChanged = false;
    prompter->expect(question, syl::MsgResult::No, caption, syl::MsgIcon::Question);
    Accept(w);
    if (!stayedUnchanged(w)) return false;
    EXPECT_EQ(before, written(section));
    prompter->expect(question, syl::MsgResult::Yes, caption, syl::MsgIcon::Question);
    Accept(w);
    return w.isNull();
  }
  // Whether the window is still shown after an Accept that wrote nothing, the data not marked
  // changed.
  template <typename Form>
  static bool stayedUnchanged(const QPointer<Form>& w) {
    if (w.isNull()) return false;
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(syl::session().DataChanged);
    return true;
  }

  // Accept pressed by hand (the window as a pointer or a QPointer); what follows is for the
  // test to check.
  template <typename Window>
  static void Accept(const Window& w) {
    HandClick(w->cmdFinished);
    ProcessEvents();
  }
  // Types over the text of an identifier box (a blank text clears it) and presses Enter.
  static void Choose(QComboBox* box, const QString& text);
  // Types over the text of a box (a blank text clears it) and presses Enter.
  static void Enter(QLineEdit* box, const QString& text);
  // Types a rating row into a rating window's boxes of the rating values of `table` (its field
  // table or its boxes), in table order from the first on, each value followed by Enter.
  template <typename Window>
  static void TypeRatingRow(const Window& w, syl::RecordFields table, const std::vector<QString>& values) {
    size_t i = 0;
    for (const syl::FieldSpec& f : table)
      if (syl::IsRatingValue(f) && i < values.size()) Enter(w->txtInp[f.box], values[i++]);
  }
  // Types over the text of a list's box, without Enter.
  static void TypeInCombo(QComboBox* box, const QString& text);
  // Opens the list of a list's box and clicks its entry `name` as a hand does, without Enter.
  static void PickFromList(QComboBox* box, const QString& name);
  static std::string Text(const QLineEdit* box);
  static std::string Text(const QComboBox* box);
  static std::string Text(const QLabel* label);
  // The entries of a list, in order.
  static std::vector<std::string> Items(const QComboBox* box);
  static QWidget* Focus();
  // Presses the header, then each of the field captions `captions`: each shows a help text; a
  // second press on the last one closes the help box.
  static void CheckHelpTopics(syl::EntryWindow* w, const std::vector<int>& captions);
  // Presses a mouse button on row `row` of a grid whose rows count from 1 (0 its heading),
  // holds it ~50 ms and releases it.
  static void ClickRow(QTableView* t, int row, Qt::MouseButton button = Qt::LeftButton);

  // The window's grid (its MSFlexGrid1), cells counted from row 0 and column 0. The window is
  // given as a pointer or a QPointer.
  // Types into the selected cells: '\n' is Enter.
  template <typename Window>
  static void Cells(const Window& w, const char* keys) { TypeIntoGrid(w->MSFlexGrid1, keys); }
  template <typename Window>
  static QPoint CellCentre(const Window& w, int row, int col) { return GridCellCentre(w->MSFlexGrid1, row, col); }
  template <typename Window>
  static void ClickCell(const Window& w, int row, int col) { ClickGridCell(w->MSFlexGrid1, row, col); }
  // Right-clicks a cell and chooses an item of the window's pop-up menu.
  template <typename Window>
  static void PopUp(const Window& w, int row, int col, const QString& item) {
    PopUpOnGridCell(w->MSFlexGrid1, w->mnuPopUp, row, col, item);
  }
  template <typename Window>
  static std::string Cell(const Window& w, int row, int col) { return GridCellText(w->MSFlexGrid1, row, col); }
  template <typename Window>
  static int CellColour(const Window& w, int row, int col) { return GridCellColour(w->MSFlexGrid1, row, col); }

 private:
  static void TypeIntoGrid(QTableView* grid, const char* keys);
  static QPoint GridCellCentre(QTableView* grid, int row, int col);
  static void ClickGridCell(QTableView* grid, int row, int col);
  static void PopUpOnGridCell(QTableView* grid, QMenu* menu, int row, int col, const QString& item);
  static std::string GridCellText(QTableView* grid, int row, int col);
  static int GridCellColour(QTableView* grid, int row, int col);
};

// The fixture of one section's window: Open starts the editor with `fixture` (none: an empty
// section) as the section's temporary file, runs `prepare` and opens the window from its row of
// the section list; Written is what the section's temporary file then holds.
template <typename Form, int Section>
class SectionWindowFixture : public WindowFixture {
 protected:
  Form* Open(const std::string& fixture = "", const std::function<void()>& prepare = {}) {
    return openOnFixture<Form>(Section, fixture, prepare);
  }
  std::string Written() const { return written(Section); }
  bool AcceptCannotWrite(const QPointer<Form>& w) { return acceptCannotWrite(w, Section); }
  // For each of `rows` in turn: the window opened on `fixture`, `type` run (the row's entry
  // typed, and nothing else) and Accept pressed; then the window opened anew on what it wrote,
  // `check` run, and the window closed by Cancel.
  void TypeAloneAcceptAndReopen(const std::string& fixture, syl::RecordFields rows,
                                const std::function<void(Form*, const syl::FieldSpec&)>& type,
                                const std::function<void(Form*, const syl::FieldSpec&)>& check) {
    QPointer<Form> w = Open();
    ASSERT_NE(nullptr, w);
    Click(w->cmdCancel);
    for (const syl::FieldSpec& f : rows) {
      syl::CopyFile(Fixture(fixture), temp(Section));
      w = openSection<Form>(Section);
      ASSERT_NE(nullptr, w);
      type(w, f);
      Accept(w);
      ASSERT_TRUE(w.isNull()) << "field " << f.field;
      w = openSection<Form>(Section);
      ASSERT_NE(nullptr, w);
      check(w, f);
      Click(w->cmdCancel);
    }
  }
};

}  // namespace syltest
