/*
 * Builds a help window that shows a fixed text on editing, converting, importing and running. The
 * constructor hands the window's names and the address of FixedText to HelpTextWindow, and
 * FixedText joins the paragraphs into one string.
 */
#include "controller/frmGettingStarted.h"

namespace syl {

// FixedText is static, so its address can go to the base constructor as a plain function before
// this object is built.
frmGettingStarted::frmGettingStarted(QWidget* parent)
    : HelpTextWindow("frmGettingStarted", "Getting Started Help", "Getting Started", &FixedText, parent) {
  // Runs after the base constructor, so this size holds whatever was set there.
  resize(660, 640);
}

std::string frmGettingStarted::FixedText() {
  // Literals that follow one another without a comma become one string, and a comma starts the
  // next paragraph; a lost comma would merge two paragraphs. The text quotes menu captions and
  // tells when Run appears, so it has to follow changes to the menus that frmMain builds and to
  // the rule in its Form_Activate.
  return JoinParagraphs({
      "To EDIT Sylvanor INPUT FILE - Choose one of the first three items of the File menu: \"New "
      "Sylvanor File\" starts an empty file, \"Open Existing Sylvanor File\" reads an input file, and "
      "\"ReOpen Last Session\" takes up the data of the last session where it was left. The Sylvanor "
      "Identifier window opens. Choose the input unit system; at least one of the two watershed "
      "description lines must be filled in. Keep the identifier with \"Accept Changes (Close)\". Then open "
      "the other input sections by clicking their names in the list of the main window. Save the input "
      "file with \"Save or SaveAs\" on the File menu. Remember to save early, and save often.",

      "To CONVERT OLD Sylvanor INPUT FILE - Select \"Convert Old Data\" on the File menu and choose the old "
      "input file. The converter runs in the folder of that file. When it reports errors, its error file "
      "is shown; otherwise the Sylvanor Identifier window opens on the converted data.",

      "To REFORMAT HEC-RAS DATA - Select \"Import HEC-RAS\" on the File menu and choose the cross-section "
      "output table written by HEC-RAS. Importing replaces all the data of a loaded input file, not only "
      "the data that come from HEC-RAS, so starting a new project is recommended, and a loaded file "
      "should be saved first. When the import reports errors, its error file is shown; otherwise the "
      "Sylvanor Identifier window opens on the reformatted data.",

      "To IMPORT NOAA ATLAS 14 DATA - Select \"Import NOAA Atlas Data\" on the File menu and choose the "
      "csv file of NOAA Atlas 14 precipitation-frequency estimates. The editor asks whether the data are "
      "to be smoothed (see \"Smoothing NOAA Data\" on the Help menu). The data of a loaded file are "
      "replaced, so starting a new file is recommended. NOAA Atlas 14 data are imported in English units "
      "only.",

      "To RUN Sylvanor - Load an input file in one of the ways above and click \"Run\" on the main menu. "
      "When the run ends, the error file is shown if the model reported errors, otherwise the printed "
      "page file. \"Run\" is offered only when the data have a file name (not \" > Untitled < \") and have "
      "not changed since they were loaded or saved, so saving the file makes \"Run\" visible.",
  });
}

}  // namespace syl
