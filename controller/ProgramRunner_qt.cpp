// Starting a program from the program folder and showing what it left.
#include <unistd.h>

#include "toolkit/PathOps.h"
#include "controller/ProgramRunner.h"
#include "toolkit/Session.h"
#include "controller/frmFileDisp.h"
#include "platform/MsgBox.h"
#include "platform/ProcessRunner.h"

namespace syl {

int RunProgram(const std::string& mode, std::string& program) {
  Session& s = session();
  std::string path = s.AppDir + program;

  bool folderOk = true;
  if (mode == "DAT") {
    // The old-data converter works in its data file's folder; the editor stays there too.
    std::string folder = ParentFolder(s.InputFileName);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) folderOk = false;
  }
  program = QuotedCommand(program, s.InputFileName);

  int code = kNotStarted;
  if (!folderOk) {
    MsgBox("Unable to write to " + mode + ".", MsgButtons::OK, MsgIcon::Warning, "Program Error");
  } else {
    WaitCursor wait;
    code = ExecCmd(path, {s.InputFileName});
  }
  // A program that did not start, or failed, leaves nothing worth showing: old output files
  // beside the input would only mislead.
  if (code != 0) {
    MsgBox("Unable to run program " + program + ", check data.", MsgButtons::OK, MsgIcon::Warning,
           "Program Error");
    return code;
  }
  if (ChooseRunDisplay(s, mode)) ShowFile();
  return 0;
}

}  // namespace syl
