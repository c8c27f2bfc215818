/*
 * Replaces the program's printer service with ones that print into a PDF file and need no user.
 * PdfPrinter answers requests from a queue of scripted results, while NoQueuePrinter answers a
 * QPrintDialog without running it. Both register themselves when made and clear the service when
 * destroyed, without restoring an earlier one, so their lifetimes should not overlap. PdfPages
 * reads the result back as text.
 */
#include "support/PdfPrinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <cstdio>

#include <gtest/gtest.h>

#include "toolkit/FileOps.h"

namespace syltest {

PdfPrinter::PdfPrinter(const std::string& pdfPath) : path_(pdfPath) {
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(QString::fromStdString(pdfPath));
  printer_->setPageSize(QPageSize(QPageSize::Letter));
  install({{"PDF Test Printer", "pdf", "FILE:"}});
  syl::SetPrinterService(this);
}

void PdfPrinter::expect(std::optional<int> flags) {
  if (!flags) {
    script_.push_back(std::nullopt);
    return;
  }
  syl::PrinterDialogResult r;
  r.flags = *flags;
  // Zero means no choice: showPrinter then fills in the printer's own copy count.
  r.copies = 0;
  script_.push_back(r);
}

void PdfPrinter::install(std::vector<syl::PrinterInfo> printers) {
  installed_ = std::move(printers);
  // Cleared first, so that an empty list leaves no current printer.
  current_.reset();
  if (!installed_.empty()) current_ = installed_.front();
}

// An unknown name leaves the current printer as it was.
void PdfPrinter::selectPrinter(const std::string& deviceName) {
  for (const syl::PrinterInfo& p : installed_)
    if (p.deviceName == deviceName) current_ = p;
}

PdfPrinter::~PdfPrinter() {
  syl::SetPrinterService(nullptr);
  // Each answer still queued counts as one failure.
  for (size_t i = 0; i < script_.size(); ++i) ADD_FAILURE() << "expected printer dialog not shown";
}

QPrinter& PdfPrinter::printer() { return *printer_; }

std::optional<syl::PrinterDialogResult> PdfPrinter::showPrinter(const syl::PrinterDialogRequest& request) {
  // Recorded before the script is consulted, so requests() also holds a dialog nobody expected.
  requests_.push_back(request);
  if (script_.empty()) {
    ADD_FAILURE() << "unexpected printer dialog: \"" << request.title << "\"";
    return std::nullopt;
  }
  auto answer = script_.front();
  script_.pop_front();
  // An empty entry is a scripted Cancel, unlike an empty queue, which fails the test.
  if (!answer) return std::nullopt;
  syl::PrinterDialogResult r = *answer;
  if (r.deviceName.empty()) r.deviceName = request.deviceName;
  if (r.orientation == 0) r.orientation = request.orientation;
  if (r.duplex == 0) r.duplex = request.duplex;
  if (r.copies == 0) r.copies = printer_->copyCount();
  // The range is preset only when both ends are 0: a choice of 2 to 0 stays as it is.
  if (r.fromPage == 0 && r.toPage == 0) {
    r.fromPage = request.fromPage;
    r.toPage = request.toPage;
  }
  return r;
}

std::vector<std::string> PdfPrinter::pages() const { return PdfPages(path_); }

NoQueuePrinter::NoQueuePrinter(const std::string& pdfPath) : path_(pdfPath) { syl::SetPrinterService(this); }

NoQueuePrinter::~NoQueuePrinter() { syl::SetPrinterService(nullptr); }

int NoQueuePrinter::runDialog(QPrintDialog& dialog) {
  ++shown_;
  QPrinter* p = dialog.printer();
  // Once one dialog fails to offer PDF output, the flag stays false.
  offeredPdf_ = offeredPdf_ && dialog.testOption(QAbstractPrintDialog::PrintToFile) &&
                p->outputFormat() == QPrinter::PdfFormat;
  p->setOutputFileName(QString::fromStdString(path_));
  return QDialog::Accepted;
}

std::vector<std::string> PdfPages(const std::string& path) {
  std::vector<std::string> out;
  // A missing file means nothing was printed, which is no failure here.
  if (!syl::FileExists(path)) return out;
  std::string txt = path + ".txt";
  std::string cmd = "pdftotext -layout '" + path + "' '" + txt + "'";
  if (std::system(cmd.c_str()) != 0) {
    ADD_FAILURE() << "pdftotext failed on " << path;
    return out;
  }
  std::string all = syl::ReadFileBytes(txt);
  // pdftotext ends every page with a form feed.
  size_t start = 0;
  // Text after the last form feed is dropped: "a\fb\f" gives "a" and "b", and two form feeds in a
  // row give an empty page.
  for (size_t ff; (ff = all.find('\f', start)) != std::string::npos; start = ff + 1)
    out.push_back(all.substr(start, ff - start));
  return out;
}

}  // namespace syltest
