// File and folder names outside ASCII: every place a name crosses between the windows and
// the files keeps its bytes.
#include <QAction>
#include <QElapsedTimer>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTimer>
#include <functional>

#include "controller/MainMenu.h"
#include "toolkit/PathOps.h"
#include "controller/frmGlobal.h"
#include "app/frmMain.h"
#include "platform/Text.h"
#include "support/RunnerFixture.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

// Answers the first modal dialog of type Dialog once it is shown. A watchdog rejects whatever
// dialog is modal after a few seconds and fails the test, so that no test can hang.
template <typename Dialog>
void WhenShown(std::function<void(Dialog*)> answer) {
  auto* timer = new QTimer(qApp);
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, answer] {
    auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    const bool shown = dlg && dlg->isVisible();
    if (!shown && clock->elapsed() < 5000) return;
    timer->stop();
    timer->deleteLater();
    delete clock;
    if (shown) {
      answer(dlg);
      return;
    }
    ADD_FAILURE() << "no dialog was shown";
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
  });
  timer->start(10);
}

class FileNames : public syltest::RunnerFixture {
 protected:
  void SetUp() override {
    RunnerFixture::SetUp();
    ASSERT_TRUE(start());
    syltest::ShowAndExpose(main.get());
    folder = dir / "Donn\xc3\xa9" "es";  // "Données" in the file system's encoding
    MakeFolder(folder);
    input = folder + "/bassin-\xc3\xa9t\xc3\xa9.inp";  // "bassin-été.inp"
    WriteFileBytes(input, "Sylvanor: Version 3.30\r\n\r\nStream Reach:\r\n          R\xe9" "1\r\n");
  }
  void TearDown() override {
    SetFileDialogService(dialogs.get());
    RunnerFixture::TearDown();
  }

  static QString Shown(const std::string& bytes) { return QString::fromUtf8(bytes.data(), bytes.size()); }

  // Types a name into the dialog's file name box in place of the name it offered. selectFile
  // would not do: it leaves the box alone while the box has the focus, and a row still selected
  // in the list wins over the box unless the box has the focus; the focus comes or not with the
  // window's activation, which the offscreen platform gives at no fixed time.
  static void TypeName(QFileDialog* dlg, const std::string& name) {
    auto* box = dlg->findChild<QLineEdit*>("fileNameEdit");
    auto* list = dlg->findChild<QAbstractItemView*>("listView");
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, list);
    list->clearSelection();
    box->setText(Shown(name));
  }

  std::string folder, input;
};

}  // namespace

TEST_F(FileNames, OpenRunViewAndSaveAsUnderANameOutsideAscii) {
  // The real open dialog starts in the folder of the name and hands back the chosen name's bytes.
  SetFileDialogService(nullptr);
  session().LastDir = folder + "/";
  QString shownFolder;
  WhenShown<QFileDialog>([&](QFileDialog* dlg) {
    shownFolder = dlg->directory().absolutePath();
    TypeName(dlg, input);
    static_cast<QDialog*>(dlg)->accept();  // as the dialog's own button does
  });
  syltest::Trigger(main->mnuFileItem[kFileOpen]);
  EXPECT_EQ(Shown(folder), shownFolder);
  ASSERT_EQ(input, session().InputFileName);
  EXPECT_TRUE(main->mnuFileItem[kFileSave]->isEnabled());
  EXPECT_EQ("Stream Reach:\r\n          R\xe9" "1\r\n\r\n", ReadFileBytes(temp(kReach)));
  EXPECT_EQ("Sylvanor Identifier:   Current File - " + Shown(input), main->windowTitle());

  // An entry window names the file in its caption.
  auto* global = openSection<frmGlobal>(kGlobal);
  ASSERT_NE(nullptr, global);
  EXPECT_TRUE(global->windowTitle().endsWith("   Current File - " + Shown(input))) << global->windowTitle().toStdString();
  global->close();

  // The model gets the name's bytes as its argument; the display names its file; the file's
  // content is still shown as Latin-1.
  fakes.behave({{"out", "PAGE 1\r\n"}});
  main->Form_Activate();
  syltest::Trigger(main->mnuRun);
  auto starts = fakes.starts();
  ASSERT_EQ(1u, starts.size());
  EXPECT_EQ(std::vector<std::string>{input}, starts[0].args);
  ASSERT_NE(nullptr, display());
  EXPECT_EQ("File Display   Current File - " + Shown(FileBase(input) + "out"), display()->windowTitle());
  main->Form_Activate();
  syltest::Trigger(main->mnuViewItem[kViewInputFile]);
  EXPECT_EQ("File Display   Current File - " + Shown(input), display()->windowTitle());
  EXPECT_EQ(QString::fromLatin1("          R\xe9" "1"), display()->RichTextBox1->document()->findBlockByNumber(3).text());

  // The real save dialog: the file is written under the name typed, and found again by it.
  const std::string copy = folder + "/copie-\xc3\xa9t\xc3\xa9.inp";
  WhenShown<QFileDialog>([&](QFileDialog* dlg) {
    TypeName(dlg, copy);
    static_cast<QDialog*>(dlg)->accept();  // as the dialog's own button does
  });
  prompter->expect("Save: " + copy, MsgResult::Yes);
  prompter->expect("Data Saved in file: " + copy, MsgResult::OK);
  syltest::Trigger(main->mnuFileItem[kFileSaveAs]);
  EXPECT_EQ(copy, session().InputFileName);
  EXPECT_NE(std::string::npos, ReadFileBytes(copy).find("Stream Reach:\r\n          R\xe9" "1\r\n"));
  EXPECT_EQ("Sylvanor Identifier:   Current File - " + Shown(copy), main->windowTitle());
}

TEST_F(FileNames, MessagesShowNamesInTheFileSystemsEncodingAndContentAsLatin1) {
  struct Case {
    std::string text;
    QString shown;
  } cases[] = {
      {"Data Saved in file: " + input, "Data Saved in file: " + Shown(input)},
      {"Error --- File " + input + " Not Found", "Error --- File " + Shown(input) + " Not Found"},
      // Bytes of a file's content that are no name in that encoding are Latin-1 letters.
      {"Section Header(s): DONN\xe9" "ES: not found! ", QString::fromLatin1("Section Header(s): DONN\xe9" "ES: not found! ")},
      {"Reach R\xe9\xff", QString::fromLatin1("Reach R\xe9\xff")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, MessageToQ(c.text)) << c.text;

  // The real message box shows the name.
  SetPrompter(nullptr);
  QString shown;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    shown = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  MsgBox("Data Saved in file: " + input, MsgButtons::OK, MsgIcon::None, "Sylvanor System");
  SetPrompter(prompter.get());
  EXPECT_EQ("Data Saved in file: " + Shown(input), shown);
}
