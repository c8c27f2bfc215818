/*
 * Defines the converters' shared state and resets it after closing the units.
 */
#include "converters/common/housekeeping.h"

#include "converters/common/units.h"

namespace conv {

Housekeeping housekeeping;

void Reset_Housekeeping() {
  Close_All_Units();
  housekeeping = Housekeeping{};
}

}  // namespace conv
