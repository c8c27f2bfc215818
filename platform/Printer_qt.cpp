/*
 * Drives printing through one service: the installed one, or the system service while gService is
 * null. The free functions at the end only forward to it. The system service keeps a single
 * QPrinter, which the dialog sets up and print jobs then draw on, so its settings last from one
 * call to the next. An empty printer name on that QPrinter stands for PDF output, and the code
 * translates between it and kPdfPrinterName in both directions.
 */
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "platform/Printer.h"
#include "platform/Text.h"

namespace syl {

namespace {

int OrientationOf(const QPrinter& p) {
  return p.pageLayout().orientation() == QPageLayout::Landscape ? kOrientationLandscape : kOrientationPortrait;
}

// Qt's automatic duplex setting falls under the default and is reported as simplex.
int DuplexOf(const QPrinter& p) {
  switch (p.duplex()) {
    case QPrinter::DuplexLongSide: return kDuplexLongEdge;
    case QPrinter::DuplexShortSide: return kDuplexShortEdge;
    default: return kDuplexSimplex;
  }
}

// A 0 matches neither test, so the printer keeps its orientation. ApplyDuplex treats 0 the same
// way.
void ApplyOrientation(QPrinter& p, int orientation) {
  if (orientation == kOrientationPortrait) p.setPageOrientation(QPageLayout::Portrait);
  if (orientation == kOrientationLandscape) p.setPageOrientation(QPageLayout::Landscape);
}

void ApplyDuplex(QPrinter& p, int duplex) {
  if (duplex == kDuplexSimplex) p.setDuplex(QPrinter::DuplexNone);
  if (duplex == kDuplexLongEdge) p.setDuplex(QPrinter::DuplexLongSide);
  if (duplex == kDuplexShortEdge) p.setDuplex(QPrinter::DuplexShortSide);
}

PrinterInfo InfoOf(const QPrinterInfo& info) {
  return {FromQ(info.printerName()), FromQ(info.makeAndModel()), std::string()};
}

// Built on first use rather than at program start.
SystemPrinterService& RealService() {
  static SystemPrinterService s;
  return s;
}

PrinterInfo PdfPrinterInfo() { return {kPdfPrinterName, "pdf", "FILE:"}; }

PrinterService* gService = nullptr;

PrinterService& Service() { return gService ? *gService : RealService(); }

}  // namespace

std::vector<PrinterInfo> PrinterService::printQueues() {
  std::vector<PrinterInfo> out;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) out.push_back(InfoOf(info));
  return out;
}

std::vector<PrinterInfo> PrinterService::installedPrinters() {
  // Goes through the virtual printQueues, so a service that overrides only that also changes this
  // list.
  std::vector<PrinterInfo> out = printQueues();
  if (out.empty()) out.push_back(PdfPrinterInfo());
  return out;
}

std::optional<PrinterInfo> PrinterService::currentPrinter() {
  QPrinter& p = printer();
  const QString name = p.printerName();
  // Without a name the printer is either the PDF output or no printer at all; the output format
  // tells which.
  if (name.isEmpty()) {
    if (p.outputFormat() == QPrinter::PdfFormat) return PdfPrinterInfo();
    return std::nullopt;
  }
  QPrinterInfo info = QPrinterInfo::printerInfo(name);
  // The system doesn't know this name, so only the name itself can be reported.
  if (info.isNull()) return PrinterInfo{FromQ(name), std::string(), std::string()};
  return InfoOf(info);
}

void PrinterService::selectPrinter(const std::string& deviceName) {
  // An empty name is the PDF output.
  printer().setPrinterName(IsPdfOutput(deviceName) ? QString() : ToQ(deviceName));
}

SystemPrinterService::SystemPrinterService() = default;
SystemPrinterService::~SystemPrinterService() = default;

// The QPrinter is made on the first call and kept, so references handed out stay valid as long as
// the service lives. The queues are looked at only then to choose PDF output.
QPrinter& SystemPrinterService::printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (printQueues().empty()) printer_->setOutputFormat(QPrinter::PdfFormat);
  }
  return *printer_;
}

int SystemPrinterService::runDialog(QPrintDialog& dialog) { return dialog.exec(); }

std::optional<PrinterDialogResult> SystemPrinterService::showPrinter(const PrinterDialogRequest& r) {
  QPrinter& p = printer();
  // Asked again at each showing, since queues may have come or gone after the printer was made.
  const bool noQueue = printQueues().empty();
  // The printer is selected before orientation and duplex are applied, so that those land on the
  // printer the dialog opens with. An empty device name keeps the current one.
  if (IsPdfOutput(r.deviceName)) {
    if (!p.printerName().isEmpty()) p.setPrinterName(QString());
  } else if (!r.deviceName.empty() && ToQ(r.deviceName) != p.printerName()) {
    p.setPrinterName(ToQ(r.deviceName));
  }
  ApplyOrientation(p, r.orientation);
  ApplyDuplex(p, r.duplex);
  QPrintDialog dlg(&p, QApplication::activeWindow());
  dlg.setWindowTitle(ToQ(r.title));
  QAbstractPrintDialog::PrintDialogOptions opts = QAbstractPrintDialog::PrintShowPageSize;
  if (!(r.flags & kPrintNoSelection)) opts |= QAbstractPrintDialog::PrintSelection;
  if (!(r.flags & kPrintNoPageNums)) opts |= QAbstractPrintDialog::PrintPageRange;
  // Without a print queue, printing to a file is the only way to print.
  if (!(r.flags & kPrintHidePrintToFile) || noQueue) opts |= QAbstractPrintDialog::PrintToFile;
  opts |= QAbstractPrintDialog::PrintCollateCopies;
  dlg.setOptions(opts);
  // Page limits and the starting range are passed on only when above 0; otherwise the dialog keeps
  // its own.
  if (r.maxPage > 0) dlg.setMinMax(r.minPage, r.maxPage);
  if (r.fromPage > 0) dlg.setFromTo(r.fromPage, r.toPage);
  // On a cancel the name, orientation and duplex applied above stay on the shared printer.
  if (runDialog(dlg) != QDialog::Accepted) return std::nullopt;

  PrinterDialogResult res;
  // The four choice bits are cleared and set again from the dialog, while the other request flags
  // pass through. Flags 0x100020 with a page range chosen, no collating and no output file come
  // back as 0x100002.
  res.flags = r.flags & ~(kPrintSelection | kPrintPageNums | kPrintCollate | kPrintToFile);
  if (dlg.printRange() == QAbstractPrintDialog::Selection) res.flags |= kPrintSelection;
  if (dlg.printRange() == QAbstractPrintDialog::PageRange) res.flags |= kPrintPageNums;
  if (p.collateCopies()) res.flags |= kPrintCollate;
  // An output file name on the printer is what counts as printing to a file.
  if (!p.outputFileName().isEmpty()) res.flags |= kPrintToFile;
  res.fromPage = dlg.fromPage();
  res.toPage = dlg.toPage();
  res.copies = p.copyCount();
  res.deviceName = p.printerName().isEmpty() ? std::string(kPdfPrinterName) : FromQ(p.printerName());
  res.orientation = OrientationOf(p);
  res.duplex = DuplexOf(p);
  return res;
}

QPrinter& Printer() { return Service().printer(); }

std::optional<PrinterDialogResult> ShowPrinter(const PrinterDialogRequest& request) {
  return Service().showPrinter(request);
}

std::vector<PrinterInfo> InstalledPrinters() { return Service().installedPrinters(); }
std::optional<PrinterInfo> CurrentPrinter() { return Service().currentPrinter(); }
void SelectPrinter(const std::string& deviceName) { Service().selectPrinter(deviceName); }

void SetPrinterService(PrinterService* service) { gService = service; }

QFont FixedPitchFont(const std::string& name, double points) {
  QFont f(ToQ(name));
  f.setPointSizeF(points);
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  // QFontInfo describes the font actually matched, while QFont only repeats what was asked for. A
  // missing name may be matched by a proportional font, which would break columns lined up by
  // character.
  if (!QFontInfo(f).fixedPitch()) {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(points);
    return fixed;
  }
  return f;
}

}  // namespace syl
