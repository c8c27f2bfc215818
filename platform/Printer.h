// The printer and the printer dialog, through a service that tests replace.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QFont;
class QPrintDialog;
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

// Page orientation and duplex settings, as the printer dialog reports them.
constexpr int kOrientationPortrait = 1;
constexpr int kOrientationLandscape = 2;
constexpr int kDuplexSimplex = 1;
constexpr int kDuplexLongEdge = 2;
constexpr int kDuplexShortEdge = 3;

// An installed printer: its device name and the driver and port it prints through (either
// may be empty where the platform has none).
struct PrinterInfo {
  std::string deviceName;
  std::string driverName;
  std::string port;
};

// The printer that prints into a PDF file, installed where the system has no print queue. Its
// name holds a blank, which no print queue's name can, so a queue named "PDF" stays a queue.
inline constexpr char kPdfPrinterName[] = "PDF file";
// True when the device name stands for the PDF file output rather than a print queue.
inline bool IsPdfOutput(std::string_view deviceName) { return deviceName == kPdfPrinterName; }

struct PrinterDialogRequest {
  int flags = 0;
  std::string fileName;
  std::string title;
  int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
  // The printer and settings the dialog opens with; an empty name or a 0 leaves the printer's own.
  std::string deviceName;
  int orientation = 0;
  int duplex = 0;
};

struct PrinterDialogResult {
  int flags = 0;  // the request's flags, with the choices the user made
  int fromPage = 0, toPage = 0;
  int copies = 1;
  // The printer and settings chosen; an empty name or a 0 is "as the request had it".
  std::string deviceName;
  int orientation = 0;
  int duplex = 0;
};

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // The printer that print jobs draw on (the one chosen in the dialog).
  virtual QPrinter& printer() = 0;
  // Shows the printer dialog; nothing when the user cancelled.
  virtual std::optional<PrinterDialogResult> showPrinter(const PrinterDialogRequest& request) = 0;
  // The system's print queues.
  virtual std::vector<PrinterInfo> printQueues();
  // The installed printers: the print queues, or the PDF printer where there is none.
  virtual std::vector<PrinterInfo> installedPrinters();
  // The printer that printer() prints on (the PDF printer while it prints into a PDF file);
  // nothing when no printer is installed.
  virtual std::optional<PrinterInfo> currentPrinter();
  // Makes the installed printer of that device name the one that printer() prints on.
  virtual void selectPrinter(const std::string& deviceName);
};

// The system's printer and its print dialog. Where there is no print queue the printer prints
// into a PDF file and the dialog always offers that, so a print goes to a file the user names.
class SystemPrinterService : public PrinterService {
 public:
  SystemPrinterService();
  ~SystemPrinterService() override;
  QPrinter& printer() override;
  std::optional<PrinterDialogResult> showPrinter(const PrinterDialogRequest& request) override;

 protected:
  // Shows the prepared dialog modally and returns its result (QDialog::Accepted on OK); the
  // dialog sets up its printer as the user chose.
  virtual int runDialog(QPrintDialog& dialog);

 private:
  std::unique_ptr<QPrinter> printer_;
};

QPrinter& Printer();
std::optional<PrinterDialogResult> ShowPrinter(const PrinterDialogRequest& request);
std::vector<PrinterInfo> InstalledPrinters();
std::optional<PrinterInfo> CurrentPrinter();
void SelectPrinter(const std::string& deviceName);
// Installs a service; nullptr restores the real printer and dialog.
void SetPrinterService(PrinterService* service);

// A fixed-pitch font of that name ("Courier") and size in points; the platform's
// fixed-pitch font when that name is not installed.
QFont FixedPitchFont(const std::string& name, double points);

}  // namespace syl
