// A printer that prints into a PDF file, and a scripted printer dialog. It stands for one
// installed printer, "PDF Test Printer", unless the test installs others (or none).
#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Printer.h"

namespace syltest {

class PdfPrinter : public syl::PrinterService {
 public:
  explicit PdfPrinter(const std::string& pdfPath);
  ~PdfPrinter() override;

  // The next dialog returns these flags; nothing stands for Cancel. OK leaves the printer and
  // its settings as the dialog was preset with them.
  void expect(std::optional<int> flags);
  // The next dialog is answered OK with these choices (an empty name or a 0 leaves the preset).
  void expectChoice(const syl::PrinterDialogResult& choice) { script_.push_back(choice); }
  QPrinter& printer() override;
  std::optional<syl::PrinterDialogResult> showPrinter(const syl::PrinterDialogRequest& request) override;
  const std::vector<syl::PrinterDialogRequest>& requests() const { return requests_; }

  // The installed printers; the first becomes the current one (none: no printer installed).
  void install(std::vector<syl::PrinterInfo> printers);
  std::vector<syl::PrinterInfo> installedPrinters() override { return installed_; }
  std::optional<syl::PrinterInfo> currentPrinter() override { return current_; }
  void selectPrinter(const std::string& deviceName) override;

  // The pages of the PDF file as text (through pdftotext), form feeds split; empty when
  // nothing was printed.
  std::vector<std::string> pages() const;

 private:
  std::string path_;
  std::unique_ptr<QPrinter> printer_;
  std::deque<std::optional<syl::PrinterDialogResult>> script_;
  std::vector<syl::PrinterDialogRequest> requests_;
  std::vector<syl::PrinterInfo> installed_;
  std::optional<syl::PrinterInfo> current_;
};

// The pages of a PDF file as text (through pdftotext), form feeds split; empty when there is no
// such file.
std::vector<std::string> PdfPages(const std::string& pdfPath);

// The system's printer on a machine without a print queue. Its print dialog is answered as a
// user who keeps the PDF output it offers and names the file `pdfPath`. Installs itself.
class NoQueuePrinter : public syl::SystemPrinterService {
 public:
  explicit NoQueuePrinter(const std::string& pdfPath);
  ~NoQueuePrinter() override;
  std::vector<syl::PrinterInfo> printQueues() override { return {}; }

  int dialogsShown() const { return shown_; }
  // Whether every dialog shown offered printing into a PDF file.
  bool offeredPdf() const { return offeredPdf_; }
  std::vector<std::string> pages() const { return PdfPages(path_); }

 protected:
  int runDialog(QPrintDialog& dialog) override;

 private:
  std::string path_;
  int shown_ = 0;
  bool offeredPdf_ = true;
};

}  // namespace syltest
