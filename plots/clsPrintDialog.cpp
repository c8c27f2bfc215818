// The page-number rules of the printer dialog; showing it is in clsPrintDialog_qt.cpp.
#include "plots/clsPrintDialog.h"

#include <algorithm>

namespace syl {

namespace {
std::int16_t NotNegative(std::int16_t v) { return std::max<std::int16_t>(v, 0); }
// Raise and Lower leave a page alone when it is already on the right side, so a setter moves only
// what breaks the order.
void Raise(std::int16_t& page, std::int16_t v) { page = std::max(page, v); }
void Lower(std::int16_t& page, std::int16_t v) { page = std::min(page, v); }
}  // namespace

void clsPrintDialog::SetMin(std::int16_t intNewValue) {
  const std::int16_t v = NotNegative(intNewValue);
  min_ = v;
  Raise(from_, v);
  Raise(to_, v);
  Raise(max_, v);
}

void clsPrintDialog::SetFromPage(std::int16_t intNewValue) {
  const std::int16_t v = NotNegative(intNewValue);
  from_ = v;
  Raise(to_, v);
  Raise(max_, v);
  Lower(min_, v);
}

// A middle page can push both ways: from 1, 2, 5, 9 (lowest first), setting ToPage to 1 gives 1,
// 1, 1, 9.
void clsPrintDialog::SetToPage(std::int16_t intNewValue) {
  const std::int16_t v = NotNegative(intNewValue);
  to_ = v;
  Raise(max_, v);
  Lower(from_, v);
  Lower(min_, v);
}

void clsPrintDialog::SetMax(std::int16_t intNewValue) {
  const std::int16_t v = NotNegative(intNewValue);
  max_ = v;
  Lower(to_, v);
  Lower(from_, v);
  Lower(min_, v);
}

// Each name takes its length plus one for the NUL: a driver name of 8 letters and a device name of
// 5 give 8, 17 and 23. The port's length does not matter, as no offset follows it.
DevNamesOffsets::DevNamesOffsets(const std::string& driverName, const std::string& deviceName, const std::string& port) {
  driver = 8;
  device = driver + static_cast<int>(driverName.size()) + 1;
  output = device + static_cast<int>(deviceName.size()) + 1;
  (void)port;
}

}  // namespace syl
