// A printer that prints into a PDF file, and a scripted printer dialog.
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

  // The next dialog returns these flags; nothing stands for Cancel.
  void expect(std::optional<int> flags) { script_.push_back(flags); }
  QPrinter& printer() override;
  std::optional<syl::PrinterDialogResult> showPrinter(const syl::PrinterDialogRequest& request) override;
  const std::vector<syl::PrinterDialogRequest>& requests() const { return requests_; }

  // The pages of the PDF file as text (through pdftotext), form feeds split; empty when
  // nothing was printed.
  std::vector<std::string> pages() const;

 private:
  std::string path_;
  std::unique_ptr<QPrinter> printer_;
  std::deque<std::optional<int>> script_;
  std::vector<syl::PrinterDialogRequest> requests_;
};

}  // namespace syltest
