/*
 * Opens the help windows from the main window's Help menu and its new-user button, and checks
 * their captions, positions, closing and fixed texts. Windows are found by object name among the
 * visible top-level widgets, so the tests need no pointer from the code that opens them. The
 * fixture starts the editor and shows the main window before each test. The long texts are checked
 * through the static FixedText() functions, without opening a window.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "controller/frmAbout.h"
#include "controller/frmDiagram.h"
#include "controller/frmGettingStarted.h"
#include "controller/frmHelpFac.h"
#include "app/frmMain.h"
#include "controller/frmOverview.h"
#include "controller/frmSmoothing.h"
#include "platform/Text.h"
#include "support/EditorFixture.h"

using namespace syl;
using syltest::EditorFixture;

namespace {

// Hidden widgets are left out, so a window that is closed but not yet deleted does not count as
// open.
std::vector<QWidget*> Visible(const char* name) {
  std::vector<QWidget*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) found.push_back(w);
  return found;
}

// Gives null for no window and also for two or more, so a non-null result proves that exactly one
// is open.
QWidget* Only(const char* name) {
  auto v = Visible(name);
  return v.size() == 1 ? v.front() : nullptr;
}

// Counts the empty lines between paragraphs and adds one, so "a\n\nb" gives 2 and an empty text
// gives 1. The search goes on two characters after each match: three newlines in a row make one
// break, four make two.
int Paragraphs(const std::string& text) {
  int n = 1;
  for (size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2)) ++n;
  return n;
}

// The headings, in order, each opening its own paragraph.
void ExpectHeadings(const std::string& text, std::initializer_list<const char*> headings) {
  size_t from = 0;
  for (const char* h : headings) {
    size_t at = text.find(h, from);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
    ASSERT_NE(std::string::npos, at) << h;
    // A heading must stand at the very start or right after an empty line. Position 0 is tested
    // first because at - 2 would wrap round to a huge value there.
    EXPECT_TRUE(at == 0 || text.compare(at - 2, 2, "\n\n") == 0) << h;
    // The next search starts at this heading, so a later heading that stands before it in the text
    // is not found and the order is enforced.
    from = at;
  }
}

}  // namespace

class HelpWindows : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ASSERT_TRUE(startEditor());
    syltest::ShowAndExpose(main.get());
  }
};

TEST_F(HelpWindows, EachHelpItemOpensItsWindowOnce) {
  struct Item {
    int index;
    const char* form;
    const char* caption;
    const char* title;  // the large title of the text windows
  } items[] = {
      {1, "frmDiagram", "Sylvanor System Diagram", nullptr},
      {3, "frmOverview", "Overview Help", "Overview"},
      {4, "frmHelpFac", "Help Facilities Help", "Help Facilities"},
      {5, "frmGettingStarted", "Getting Started Help", "Getting Started"},
      {8, "frmAbout", "About Sylvanor System Controller / Editor", nullptr},
      {12, "frmSmoothing", "Smoothed NOAA File", "Smoothed NOAA File"},
  };
  for (const Item& item : items) {
    // Triggered twice on purpose: Only() below returns null if the second trigger opened another
    // window.
    syltest::Trigger(main->mnuHelpItem[item.index]);
    syltest::Trigger(main->mnuHelpItem[item.index]);
    QWidget* w = Only(item.form);
    ASSERT_NE(nullptr, w) << item.form;
    EXPECT_EQ(item.caption, FromQ(w->windowTitle()));
    EXPECT_EQ(QPoint(0, 0), w->pos()) << item.form;
    // A null title marks a window without the title box and text box, for which these checks are
    // skipped.
    if (item.title) {
      auto* title = w->findChild<QLineEdit*>("txtTitle");
      ASSERT_NE(nullptr, title);
      EXPECT_EQ(item.title, FromQ(title->text()));
      EXPECT_TRUE(title->isReadOnly());
      EXPECT_FALSE(w->findChild<QTextEdit*>("RichTextBox1")->toPlainText().isEmpty());
    }
    auto* close = w->findChild<QPushButton*>("cmdClose");
    ASSERT_NE(nullptr, close);
    EXPECT_EQ("Close", FromQ(close->text()));
    syltest::Click(close);
    // Events run before the check so that the effects of the click are complete.
    syltest::ProcessEvents();
    EXPECT_TRUE(Visible(item.form).empty()) << item.form;
  }
}

TEST_F(HelpWindows, NewUserOpensThreeWindowsWithOverviewOnTop) {
  syltest::Click(main->cmdHelp);
  syltest::ProcessEvents();
  QWidget* overview = Only("frmOverview");
  ASSERT_NE(nullptr, overview);
  ASSERT_NE(nullptr, Only("frmHelpFac"));
  ASSERT_NE(nullptr, Only("frmGettingStarted"));
  // Three windows open at the same position, so the active one is what tells which of them is in
  // front.
  EXPECT_EQ(overview, QApplication::activeWindow());
  for (const char* name : {"frmOverview", "frmHelpFac", "frmGettingStarted"})
    EXPECT_EQ(QPoint(0, 0), Only(name)->pos()) << name;
  // The main window and its button stay as they were.
  EXPECT_TRUE(main->cmdHelp->isVisible());
}

TEST_F(HelpWindows, AboutClosesWithEnterAndWithEsc) {
  // Each key gets its own pass, with the window opened again from the menu.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    syltest::Trigger(main->mnuHelpItem[8]);
    // The cast gives null for a missing window as well as for one of another type, so the next
    // check covers both.
    auto* about = qobject_cast<frmAbout*>(Only("frmAbout"));
    ASSERT_NE(nullptr, about);
    syltest::ShowAndExpose(about);
    EXPECT_EQ("Version - 3.30.1", FromQ(about->lblVersion->text()));
    EXPECT_FALSE(about->picIcon->pixmap().isNull());
    QTest::keyClick(about, key);
    syltest::ProcessEvents();
    EXPECT_TRUE(Visible("frmAbout").empty()) << "key " << key;
  }
}

TEST_F(HelpWindows, FixedTextsKeepTheirHeadingsAndParagraphs) {
  EXPECT_EQ(1, Paragraphs(frmOverview::FixedText()));

  std::string started = frmGettingStarted::FixedText();
  EXPECT_EQ(5, Paragraphs(started));
  // Five different headings, each opening a paragraph, in a text of five paragraphs: together the
  // two checks leave no paragraph without a heading.
  ExpectHeadings(started, {"To EDIT Sylvanor INPUT FILE - ", "To CONVERT OLD Sylvanor INPUT FILE - Select ",
                           "To REFORMAT HEC-RAS DATA - Select ", "To IMPORT NOAA ATLAS 14 DATA - Select ",
                           "To RUN Sylvanor - "});
  // These phrases may stand anywhere in the text; their order is not checked.
  for (const char* phrase : {"\"Accept Changes (Close)\"", "\"Save or SaveAs\"", "Remember to save early, and save often.",
                             "\"Convert Old Data\"", "\"Import HEC-RAS\"", "\"Import NOAA Atlas Data\"",
                             "\" > Untitled < \""})
    EXPECT_NE(std::string::npos, started.find(phrase)) << phrase;

  std::string facilities = frmHelpFac::FixedText();
  EXPECT_EQ(2, Paragraphs(facilities));
  EXPECT_NE(std::string::npos, facilities.find("\"New User? Click Here\""));

  std::string smoothing = frmSmoothing::FixedText();
  EXPECT_EQ(4, Paragraphs(smoothing));
  // Only two of the four paragraphs are tied to a heading here.
  ExpectHeadings(smoothing, {"DATA SMOOTHING TECHNIQUE - ", "CONCLUSTION and SUMMARY - "});
}
