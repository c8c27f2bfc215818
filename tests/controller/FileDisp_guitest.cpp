/*
 * Checks the window that displays a run's companion files, from choosing a file to printing it.
 * The fixture writes basin.inp and names it in the session; the tests then add files that share
 * its base name. A display starts from session().DisplayIndex: ShowFile() turns it into
 * DisplayFile and DisplayTitle and opens a window if the file exists. The same window can then
 * switch files through its own View items. Printing goes to a PdfPrinter, which takes a queued
 * dialog answer, records each request and gives back the text of the pages.
 */
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include "toolkit/PathOps.h"
#include "app/RunViewMenu.h"
#include "app/frmMain.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "support/PdfPrinter.h"
#include "support/RunnerFixture.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

class FileDisplay : public syltest::RunnerFixture {
 protected:
  void SetUp() override {
    RunnerFixture::SetUp();
    ASSERT_TRUE(start());
    input = dir / "basin.inp";
    // The base keeps its dot: "basin.inp" gives "basin.", so base + "out" is "basin.out".
    base = FileBase(input);
    WriteFileBytes(input, "Sylvanor: Version 3.30\r\nBasin\r\n\r\n");
    session().InputFileName = input;
  }
  // Sets the index before ShowFile(), which reads it, and lets pending events run before looking
  // for the window. The result is null when no window was opened, so callers check it before use.
  frmFileDisp* show(int index) {
    session().DisplayIndex = index;
    ShowFile();
    syltest::ProcessEvents();
    return display();
  }
  std::string notFound(const std::string& path) const {
    return "Error --- File " + path + " Not Found. Check input and try again.";
  }

  std::string input, base;
};

}  // namespace

TEST_F(FileDisplay, ViewMenuSwitchesBetweenTheCompanionFiles) {
  WriteFileBytes(base + "out", "PAGE 1\r\n\fPAGE 2\r\n");
  // The file exists but has a single line, which is too few for a View item to be enabled.
  WriteFileBytes(base + "hyd", "only one line\r\n");
  frmFileDisp* d = show(1);
  ASSERT_NE(nullptr, d);
  EXPECT_EQ("File Display   Current File - " + input, FromQ(d->windowTitle()));
  EXPECT_EQ("Sylvanor Input File", d->lblWindow->text().toStdString());
  // Each CR LF becomes one newline and the last line end is dropped: the file has three line ends,
  // the box two newlines.
  EXPECT_EQ("Sylvanor: Version 3.30\nBasin\n", FromQ(d->RichTextBox1->toPlainText()));
  EXPECT_EQ(QPoint(0, 0), d->pos());
  // The window's View items follow the files present (more than one line).
  EXPECT_TRUE(d->mnuViewItem[1]->isEnabled());
  EXPECT_TRUE(d->mnuViewItem[4]->isEnabled());
  EXPECT_FALSE(d->mnuViewItem[5]->isEnabled());
  EXPECT_FALSE(d->mnuViewItem[7]->isEnabled());
  EXPECT_FALSE(d->mnuViewItem[0]->isVisible());

  syltest::Trigger(d->mnuViewItem[4]);
  EXPECT_EQ("File Display   Current File - " + base + "out", FromQ(d->windowTitle()));
  EXPECT_EQ("Sylvanor Printed Page File", d->lblWindow->text().toStdString());
  // The form feed stays in the text as a character, where printing can later find it as a page
  // break.
  EXPECT_EQ("PAGE 1\n\fPAGE 2", FromQ(d->RichTextBox1->toPlainText()));

  // A missing file: the message, an empty box, the caption and label as they were.
  d->mnuViewItem[5]->setEnabled(true);  // enabled while an earlier error file was there
  prompter->expect(notFound(base + "err"), MsgResult::OK, "Sylvanor", MsgIcon::Warning);
  syltest::Trigger(d->mnuViewItem[5]);
  // Switching through the window's own menu keeps the same window, even when the file is missing.
  EXPECT_EQ(display(), d);
  EXPECT_TRUE(d->RichTextBox1->toPlainText().isEmpty());
  EXPECT_EQ("File Display   Current File - " + base + "out", FromQ(d->windowTitle()));
  EXPECT_EQ("Sylvanor Printed Page File", d->lblWindow->text().toStdString());
  // The index has already moved to 5 while the caption and label still name file 4, so
  // DisplayIndex does not tell what the window's caption shows after a failure.
  EXPECT_EQ(5, session().DisplayIndex);

  // ShowFile always opens a fresh window; Close closes it.
  frmFileDisp* again = show(4);
  ASSERT_NE(nullptr, again);
  EXPECT_EQ("File Display   Current File - " + base + "out", FromQ(again->windowTitle()));
  syltest::Click(again->cmdCancel);
  syltest::ProcessEvents();
  // Nothing is left once this window is closed, so ShowFile() must also have removed the earlier
  // window d.
  EXPECT_EQ(nullptr, display());
}

TEST_F(FileDisplay, MissingFileOpensNoWindow) {
  prompter->expect(notFound(base + "dbg"), MsgResult::OK, "Sylvanor", MsgIcon::Warning);
  EXPECT_EQ(nullptr, show(6));
  // The path and title are set in the session even though no window opens.
  EXPECT_EQ(base + "dbg", session().DisplayFile);
  EXPECT_EQ("Sylvanor Debug File", session().DisplayTitle);
}

TEST_F(FileDisplay, MainViewMenuShowsTheChosenFile) {
  // The second line is blank but still counts, so the file has more than one line and its View
  // item is enabled.
  WriteFileBytes(base + "err", " Error one\r\n\r\n");
  main->Form_Activate();
  ASSERT_TRUE(main->mnuView->isVisible());
  ASSERT_TRUE(main->mnuViewItem[5]->isEnabled());
  syltest::Trigger(main->mnuViewItem[5]);
  ASSERT_NE(nullptr, display());
  EXPECT_EQ("Sylvanor Error File", display()->lblWindow->text().toStdString());
  EXPECT_EQ(5, session().DisplayIndex);

  // Schematic opens the schematic window, once.
  int made = 0;
  RegisterSchematicWindow([&] {
    ++made;
    auto* w = new QWidget;
    w->setObjectName("schematic");
    return w;
  });
  // A reach record in the temp file is what this test supplies to get the schematic item enabled
  // at the next activation.
  WriteFileBytes(temp(kReach), "STREAM REACH:\r\n          R1        OUTLET\r\n");
  main->Form_Activate();
  ASSERT_TRUE(main->mnuViewItem[0]->isEnabled());
  syltest::Trigger(main->mnuViewItem[0]);
  syltest::Trigger(main->mnuViewItem[0]);
  EXPECT_EQ(1, made);
  ASSERT_NE(nullptr, visibleWindow("schematic"));
  EXPECT_EQ(QPoint(0, 0), visibleWindow("schematic")->pos());
  // The registered function refers to the local variable made, so it must not stay registered
  // after this test.
  RegisterSchematicWindow(nullptr);
}

TEST_F(FileDisplay, PrintsTheFileWithPageBreaksAtFormFeeds) {
  WriteFileBytes(base + "out", ReadFileBytes(syltest::Fixture("runner/printed.out")));
  frmFileDisp* d = show(4);
  ASSERT_NE(nullptr, d);
  syltest::PdfPrinter pdf(dir / "print.pdf");

  // Cancel prints nothing.
  pdf.expect(std::nullopt);
  syltest::Trigger(d->mnuPrint);
  EXPECT_FALSE(FileExists(dir / "print.pdf"));
  // A cancelled dialog is still recorded as a request, which lets its flags, title and file name
  // be checked without any output.
  ASSERT_EQ(1u, pdf.requests().size());
  EXPECT_EQ(kPrintHidePrintToFile | kPrintNoPageNums, pdf.requests()[0].flags);
  EXPECT_EQ("Print" + base + "out", pdf.requests()[0].title);
  EXPECT_EQ("*.inp", pdf.requests()[0].fileName);

  // Collation ticked, no selection: the whole file.
  pdf.expect(kPrintHidePrintToFile | kPrintNoPageNums | kPrintCollate);
  syltest::Trigger(d->mnuPrint);
  auto pages = pdf.pages();
  ASSERT_EQ(3u, pages.size());
  EXPECT_NE(std::string::npos, pages[0].find("PAGE ONE HEADER"));
  EXPECT_NE(std::string::npos, pages[0].find("line a"));
  EXPECT_EQ(std::string::npos, pages[0].find("rest of the line"));
  EXPECT_NE(std::string::npos, pages[1].find("PAGE TWO HEADER"));
  EXPECT_NE(std::string::npos, pages[1].find("ends hereafter"));
  EXPECT_NE(std::string::npos, pages[2].find("PAGE THREE HEADER"));
}

TEST_F(FileDisplay, PrintsOnlyTheSelectionWhenChosen) {
  std::string lines;
  // Eighty lines are enough to overflow one page, which the whole-file print at the end relies on.
  for (int i = 1; i <= 80; ++i) lines += "Line number " + std::to_string(i) + "\r\n";
  WriteFileBytes(base + "out", lines);
  frmFileDisp* d = show(4);
  ASSERT_NE(nullptr, d);
  // Blocks count from 0, so block 2 is "Line number 3". Five steps right pass "Line ", and moving
  // down with the anchor kept ends at the same column of the next line. The selection is "number
  // 3", a line break and "Line ".
  QTextCursor c(d->RichTextBox1->document()->findBlockByNumber(2));
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 5);
  c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 1);
  d->RichTextBox1->setTextCursor(c);  // "number 3" up to "Line " of line 4

  syltest::PdfPrinter pdf(dir / "selection.pdf");
  // Selection with collation also ticked: still the selection alone.
  pdf.expect(kPrintHidePrintToFile | kPrintNoPageNums | kPrintSelection | kPrintCollate);
  syltest::Trigger(d->mnuPrint);
  auto pages = pdf.pages();
  ASSERT_EQ(1u, pages.size());
  EXPECT_NE(std::string::npos, pages[0].find("number 3"));
  // The selection starts after "Line ", so finding the full text would mean that the print had
  // widened to whole lines.
  EXPECT_EQ(std::string::npos, pages[0].find("Line number 3"));
  EXPECT_EQ(std::string::npos, pages[0].find("number 4"));
  EXPECT_EQ(std::string::npos, pages[0].find("number 1"));

  // Without the selection flag the whole file prints, over two pages.
  syltest::PdfPrinter whole(dir / "whole.pdf");
  // The text is still selected in the box; leaving out kPrintSelection is what makes the whole
  // file print.
  whole.expect(kPrintHidePrintToFile | kPrintNoPageNums);
  syltest::Trigger(d->mnuPrint);
  pages = whole.pages();
  ASSERT_EQ(2u, pages.size());
  // The newline is needed because "Line number 1" is also the start of "Line number 10" to "Line
  // number 19".
  EXPECT_NE(std::string::npos, pages[0].find("Line number 1\n"));
  EXPECT_NE(std::string::npos, pages[1].find("Line number 80"));
}
