/*
 * Holds the help text on smoothing the NOAA depths and passes it, with the window name and titles,
 * to HelpTextWindow. No smoothing is computed here: the text describes work done elsewhere, so a
 * change to the method or to the menu names it quotes has to be carried over by hand.
 */
#include "controller/frmSmoothing.h"

namespace syl {

frmSmoothing::frmSmoothing(QWidget* parent)
    : HelpTextWindow("frmSmoothing", "Smoothed NOAA File", "Smoothed NOAA File", &FixedText, parent) {}

std::string frmSmoothing::FixedText() {
  // A comma ends a paragraph, and the literals between two commas join into one; a comma left out
  // would run two paragraphs together. By the rule in the second paragraph, a 5-minute depth of
  // 0.5 inch divided by 1/12 hour gives a first incremental intensity of 6 inches per hour.
  return JoinParagraphs({
      "\"Import NOAA Atlas Data\" builds, for each return period, a 24-hour design storm distribution for "
      "the site from the NOAA Atlas 14 precipitation-frequency estimates (English units only). The "
      "distribution holds the greatest rainfall of every duration from 5 minutes to 24 hours, nested "
      "about its centre at hour 12. Once the csv file is chosen, the editor asks whether the data are to "
      "be smoothed. With smoothing, a report of the original and the smoothed depths is written beside the "
      "csv file and can be read with \"Smoothed NOAA File\" on the View menu.",

      "DATA SMOOTHING TECHNIQUE - The tabulated depths of the durations are not always consistent with "
      "one another. The intensity-duration relation is therefore smoothed through the incremental "
      "intensity: the difference in precipitation between two durations divided by the difference in "
      "duration. For the first interval it is the 5-minute depth divided by 1/12 hour, and all "
      "incremental intensities are in inches per hour. Each return period is smoothed on its own.",

      "The final smoothing keeps the 60-minute and 24-hour depths and leaves the 5-, 10-, 15-, 30- and "
      "120-minute and the 3-, 6- and 12-hour depths open to adjustment. On log-log axes of incremental "
      "intensity against duration, one straight line is fitted from 5 to 60 minutes and a second from 60 "
      "minutes to 24 hours, and the 5-minute depth is chosen that brings the smoothed short-duration "
      "depths closest to the tabulated ones. Where the second line would not fall clearly below the "
      "first, a single line from 5 minutes to 24 hours is fitted instead, and only the 24-hour depth is "
      "kept.",

      "CONCLUSTION and SUMMARY - Smoothing removes irregularities of the tabulated depths while keeping "
      "the depths that matter most to the design storm. The user may build storm distributions from the "
      "unsmoothed data (answer No to the smoothing question) or from the smoothed data (answer Yes), and "
      "compare the two with the smoothing report.",
  });
}

}  // namespace syl
