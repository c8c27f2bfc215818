// The printer dialog of a print command: shows the platform's printer dialog preset with the
// current printer, its orientation, duplex setting and a page range, and on OK makes the
// printer the user chose the current printer with the copies, duplex setting and orientation
// chosen there.
//
// One object serves one print command (the plot window's and the schematic's Print alike):
//     clsPrintDialog dlg;
//     dlg.flags = kPrintPageNums | kPrintNoSelection;  // 6: page numbers chosen, no selection
//     dlg.SetMin(1);                                    // the range becomes 1 to 1
//     dlg.CancelError = true;
//     if (dlg.ShowPrinter()) { ...paint on Printer()... }
// ShowPrinter throws PrinterUnavailable when there is no current printer to preset the dialog
// with (no printer installed); the caller reports it.
//
// The four page numbers stay ordered, Min <= FromPage <= ToPage <= max, and never negative:
// setting one moves the others that would break the order onto the new value. After OK,
// FromPage and ToPage hold the range chosen in the dialog as it came, without that ordering.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace syl {

class PrinterUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class clsPrintDialog {
 public:
  // The dialog's flags (platform/Printer.h); after OK, the flags the dialog returned.
  std::int32_t flags = 0;
  // Cancel makes ShowPrinter return false when set, true otherwise.
  bool CancelError = false;

  std::int16_t Min() const { return min_; }
  std::int16_t FromPage() const { return from_; }
  std::int16_t ToPage() const { return to_; }
  std::int16_t max() const { return max_; }
  void SetMin(std::int16_t intNewValue);
  void SetFromPage(std::int16_t intNewValue);
  void SetToPage(std::int16_t intNewValue);
  void SetMax(std::int16_t intNewValue);

  // Shows the dialog modally (through the replaceable printer service); true on OK.
  bool ShowPrinter();

 private:
  std::int16_t min_ = 0, from_ = 0, to_ = 0, max_ = 0;
};

// Where the driver name, the device name and the port start in a printer-names block whose
// names follow an 8-byte header, each name ended by a NUL.
struct DevNamesOffsets {
  int driver = 0, device = 0, output = 0;
  DevNamesOffsets(const std::string& driverName, const std::string& deviceName, const std::string& port);
};

}  // namespace syl
