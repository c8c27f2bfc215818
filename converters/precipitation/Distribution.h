// The 24-hour rainfall distribution of one return period: 241 cumulative fractions of the
// 24-hour depth at 0.0, 0.1, ... 24.0 hours, every duration's depth nested symmetrically
// about 12 hours. Computed in single precision from the duration_precip row of the return
// period into ratio, raw_dist, dist_24_hour and max_6_min_ratio (conv::housekeeping).
#pragma once

namespace conv::pluvora {

// Pluvora_sm: the first half built from linear intensity ramps scaled by a slope
// multiplier (0.97 down to 0.39 in steps of 0.01) until the ramps' cumulative depth at
// 11.5 hours does not exceed its target. A multiplier below 0.4 is reported as an error;
// the table is still computed.
void Compute_RF_table_sm(int period);

// Pluvora_ns: the first half built from three quadratic curves (0-9, 9-10.5 and
// 10.5-11.5 hours), with the 12-hour and 2-hour depths tested against limits; a depth
// outside its limit changes the curve (not the depth) and is reported as a warning.
void Compute_RF_table_ns(int period);

}  // namespace conv::pluvora
