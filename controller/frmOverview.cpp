/*
 * Supplies the title, the window style and the text of a help window; showing them is left to
 * HelpTextWindow, which gets FixedText as a function pointer.
 */
#include "controller/frmOverview.h"

namespace syl {

frmOverview::frmOverview(QWidget* parent)
    // A fixed-border window without minimise and maximise buttons, kept out of the task bar.
    : HelpTextWindow("frmOverview", "Overview Help", "Overview", &FixedText, parent,
                     Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  // Equal smallest and largest sizes keep the user from resizing the window, so a longer text does
  // not make it grow.
  setFixedSize(620, 330);
}

std::string frmOverview::FixedText() {
  // The literals have no commas between them and join into one paragraph. Joining adds no blanks,
  // so each piece but the last ends with its own.
  return JoinParagraphs({
      "The Sylvanor Controller / Editor is the one program from which every component of the Sylvanor "
      "system is run: the Sylvanor model itself, the converter of old Sylvanor input files, the import "
      "of NOAA Atlas 14 precipitation-frequency data and the reformatter of HEC-RAS cross-section data. "
      "It also creates and edits the Sylvanor input file. The editor is organised by the input sections "
      "of the Sylvanor user guide: each section has its own entry window, which opens when the section's "
      "name is clicked in the list of the main window, and an \"X\" in front of a name shows that the "
      "section holds data. Two further entry windows, reached from the File menu, keep the data added "
      "locally by the user: \"Local Land Use\" holds land uses with their runoff curve numbers for each "
      "hydrologic soil group, and \"Local Soil / HSG\" holds soils with their hydrologic soil group. The "
      "model and the converters are separate programs that the editor starts from its own program "
      "folder; while one of them runs, the editor waits for it.",
  });
}

}  // namespace syl
