// The three imports of the File menu: settle the session, choose the source, run the
// converter, read its error file back and open the converted file.
#include <QAction>

#include "app/ImportMenu.h"
#include "controller/Imports.h"
#include "controller/MainMenu.h"
#include "toolkit/PathOps.h"
#include "controller/ProgramRunner.h"
#include "toolkit/Session.h"
#include "controller/frmFileDisp.h"
#include "app/frmMain.h"
#include "platform/FileDialog.h"
#include "platform/Folders.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/ProcessRunner.h"
#include "toolkit/FileOps.h"

namespace syl {

namespace {

// The import ends without its converted file: the session stays untitled.
void EndUntitled(frmMain& main) {
  Session& s = session();
  s.InputFileName = kUntitled;
  s.DataChanged = false;
  main.mnuFileItem[kFileSave]->setEnabled(false);
  main.mnuViewItem[kViewSmoothedNoaa]->setEnabled(false);
}

// Returns false when the command ends without the end step every File command shares.
bool RunImport(frmMain& main, int item) {
  Session& s = session();
  const ImportSpec& what = ImportSpecOf(item);

  bool cancelled = false;
  main.ConfirmCloseCurrent(what.question, cancelled);
  if (cancelled) return true;

  FileDialogRequest request;
  request.title = what.dialogTitle;
  request.filter = what.filter;
  request.filterIndex = 1;
  request.fileName = what.fileName;
  request.initialDir = UserProfile();
  std::optional<std::string> source = ChooseFile(request);
  if (!source) return true;
  s.LastDir = FolderOf(*source);
  frmMain::GoToProgramFolder();

  bool smoothed = false;
  if (item == kImportNoaa) {
    MsgResult answer = MsgBox(kSmoothQuestion, MsgButtons::YesNoCancel, MsgIcon::Question, "Sylvanor System");
    main.mnuViewItem[kViewSmoothedNoaa]->setEnabled(false);
    if (answer == MsgResult::Cancel) {
      ShowFormTopLeft(&main);
      return true;
    }
    smoothed = answer == MsgResult::Yes;
  }

  main.NewSession();
  main.RefreshSectionList();
  s.InputFileName = *source;
  const std::string base = FileBase(*source);

  ImportProgram converter = ImportProgramOf(item, smoothed);
  s.RunTitle = converter.runTitle;
  std::string program = converter.program;
  int code = RunProgram(what.mode, program);
  if (code != 0) {
    // The runner has said so. Whatever converted file lies beside the source is from an
    // earlier run and is not opened.
    if (item == kImportNoaa) {
      // "NOT FOUND" only for a converter that could not be started; one that ran and failed
      // has been reported by the runner.
      if (code == kNotStarted) MsgBox(s.RunTitle + " - NOT FOUND");
      frmMain::GoToProgramFolder();
      s.InputFileName = kUntitled;
      return false;
    }
    EndUntitled(main);
    return true;
  }
  if (item == kImportNoaa && !DropTrailingRainHeader(base + "inp")) {
    // The converter ran but its converted file cannot be read.
    MsgBox("Error --- File " + base + "inp Not Found", MsgButtons::OK, MsgIcon::Warning);
    frmMain::GoToProgramFolder();
    s.InputFileName = kUntitled;
    return false;
  }

  s.DataChanged = false;
  // The file display names its file from InputFileName.
  s.InputFileName = base + "err";
  if (FileLength(s.InputFileName) > 0) {
    s.DisplayIndex = 5;
    ShowFile();
    if (!OnlyWarnings(s.InputFileName)) {
      s.InputFileName = kUntitled;
      return false;
    }
  }

  s.InputFileName = base + "inp";
  main.OpenInputFile();
  main.mnuFileItem[kFileSave]->setEnabled(s.isNamed());
  main.mnuFileItem[kFileSaveAs]->setEnabled(true);
  main.mnuViewItem[kViewSmoothedNoaa]->setEnabled(item == kImportNoaa && smoothed);
  s.DataChanged = false;
  main.OpenSectionRow(ListRowOf(kIdentifier));
  if (item == kImportNoaa) {
    if (frmFileDisp* disp = frmFileDisp::current(); disp && disp->isVisible()) {
      disp->raise();
      disp->activateWindow();
    }
  }
  return true;
}

}  // namespace

void ConnectImports(frmMain& main) {
  for (int item : {kConvertOldData, kImportHecRas, kImportNoaa})
    QObject::connect(main.mnuFileItem[item], &QAction::triggered, &main, [&main, item] { ImportData(main, item); });
}

void ImportData(frmMain& main, int item) {
  main.BeginFileCommand();
  if (RunImport(main, item)) main.EndFileCommand();
}

}  // namespace syl
