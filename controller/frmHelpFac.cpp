/*
 * Supplies a help window whose fixed text tells where help is found, passing FixedText to
 * HelpTextWindow as the source of what is shown.
 */
#include "controller/frmHelpFac.h"

namespace syl {

frmHelpFac::frmHelpFac(QWidget* parent)
    : HelpTextWindow("frmHelpFac", "Help Facilities Help", "Help Facilities", &FixedText, parent) {}

std::string frmHelpFac::FixedText() {
  // The button caption and the topics named here repeat those of frmMain's new-user button and
  // Help menu, so they have to be kept in step.
  return JoinParagraphs({
      "General help windows are reached in two ways. The \"New User? Click Here\" button that the main "
      "window shows at start-up opens some of them: Getting Started, Help Facilities and Overview. The "
      "Help menu of the main window opens all of them: the Sylvanor system diagram, Overview, Help "
      "Facilities, Getting Started, About and Smoothing NOAA Data.",

      "The entry windows have context help. Clicking the name of the window at its top, or the name of a "
      "variable, opens a yellow help box in the lower left corner of the window with the name, its "
      "description and its range of values, in the unit system chosen in the Sylvanor Identifier window. "
      "Only names shown in blue or black have help. A second click on the same name closes the box.",
  });
}

}  // namespace syl
