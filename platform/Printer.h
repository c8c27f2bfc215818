// The printer and the printer dialog, through a service that tests replace.
#pragma once
#include <optional>
#include <string>

class QFont;
class QPrinter;

namespace syl {

// Printer dialog flags, as the common dialog reports them.
constexpr int kPrintSelection = 0x1;
constexpr int kPrintPageNums = 0x2;
constexpr int kPrintNoSelection = 0x4;
constexpr int kPrintNoPageNums = 0x8;
constexpr int kPrintCollate = 0x10;
constexpr int kPrintToFile = 0x20;
constexpr int kPrintHidePrintToFile = 0x100000;

struct PrinterDialogRequest {
  int flags = 0;
  std::string fileName;
  std::string title;
  int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
};

struct PrinterDialogResult {
  int flags = 0;  // the request's flags, with the choices the user made
  int fromPage = 0, toPage = 0;
  int copies = 1;
};

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // The printer that print jobs draw on (the one chosen in the dialog).
  virtual QPrinter& printer() = 0;
  // Shows the printer dialog; nothing when the user cancelled.
  virtual std::optional<PrinterDialogResult> showPrinter(const PrinterDialogRequest& request) = 0;
};

QPrinter& Printer();
std::optional<PrinterDialogResult> ShowPrinter(const PrinterDialogRequest& request);
// Installs a service; nullptr restores the real printer and dialog.
void SetPrinterService(PrinterService* service);

// A fixed-pitch font of that name ("Courier") and size in points; the platform's
// fixed-pitch font when that name is not installed.
QFont FixedPitchFont(const std::string& name, double points);

}  // namespace syl
