// Smoothing of a return period's depth-duration data (Pluvora_sm) and the smoothing report.
//
// The incremental intensities (depth added between one tabulated duration and the next,
// per hour) are put on straight lines in log(intensity) against log(duration): two lines
// (5 to 60 minutes and 60 minutes to 24 hours) where the second falls clearly below the
// first, else one line (5 minutes to 24 hours). The 5-minute depth is searched, in steps of
// 0.01 inch, for the smoothed depths closest to the tabulated ones.
#pragma once

namespace conv::pluvora {

// Computes the inc_int row of a return period from its depths and writes the first five
// lines of its report block.
void Calculate_increm_intensity(int period);

// Smooths one return period: Calculate_increm_intensity, the searches, the rest of its
// report block; the duration_precip row becomes the smoothed depths. A 5-minute depth of
// 0.04 inch or less lets no search run: the depths then stay as read.
void Smooth_RF_data(int period);

// The report's heading (written when the report is created) and its closing notes.
void Write_Smoothing_Heading();
void Write_Smoothing_Notes();

}  // namespace conv::pluvora
