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

int DuplexOf(const QPrinter& p) {
  switch (p.duplex()) {
    case QPrinter::DuplexLongSide: return kDuplexLongEdge;
    case QPrinter::DuplexShortSide: return kDuplexShortEdge;
    default: return kDuplexSimplex;
  }
}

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

class QtPrinterService : public PrinterService {
 public:
  QPrinter& printer() override {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
  }

  std::optional<PrinterDialogResult> showPrinter(const PrinterDialogRequest& r) override {
    QPrinter& p = printer();
    if (!r.deviceName.empty() && ToQ(r.deviceName) != p.printerName()) p.setPrinterName(ToQ(r.deviceName));
    ApplyOrientation(p, r.orientation);
    ApplyDuplex(p, r.duplex);
    QPrintDialog dlg(&p, QApplication::activeWindow());
    dlg.setWindowTitle(ToQ(r.title));
    QAbstractPrintDialog::PrintDialogOptions opts = QAbstractPrintDialog::PrintShowPageSize;
    if (!(r.flags & kPrintNoSelection)) opts |= QAbstractPrintDialog::PrintSelection;
    if (!(r.flags & kPrintNoPageNums)) opts |= QAbstractPrintDialog::PrintPageRange;
    if (!(r.flags & kPrintHidePrintToFile)) opts |= QAbstractPrintDialog::PrintToFile;
    opts |= QAbstractPrintDialog::PrintCollateCopies;
    dlg.setOptions(opts);
    if (r.maxPage > 0) dlg.setMinMax(r.minPage, r.maxPage);
    if (r.fromPage > 0) dlg.setFromTo(r.fromPage, r.toPage);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;

    PrinterDialogResult res;
    res.flags = r.flags & ~(kPrintSelection | kPrintPageNums | kPrintCollate | kPrintToFile);
    if (dlg.printRange() == QAbstractPrintDialog::Selection) res.flags |= kPrintSelection;
    if (dlg.printRange() == QAbstractPrintDialog::PageRange) res.flags |= kPrintPageNums;
    if (p.collateCopies()) res.flags |= kPrintCollate;
    if (!p.outputFileName().isEmpty()) res.flags |= kPrintToFile;
    res.fromPage = dlg.fromPage();
    res.toPage = dlg.toPage();
    res.copies = p.copyCount();
    res.deviceName = FromQ(p.printerName());
    res.orientation = OrientationOf(p);
    res.duplex = DuplexOf(p);
    return res;
  }

 private:
  std::unique_ptr<QPrinter> printer_;
};

QtPrinterService& RealService() {
  static QtPrinterService s;
  return s;
}

PrinterService* gService = nullptr;

PrinterService& Service() { return gService ? *gService : RealService(); }

}  // namespace

std::vector<PrinterInfo> PrinterService::installedPrinters() {
  std::vector<PrinterInfo> out;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) out.push_back(InfoOf(info));
  return out;
}

std::optional<PrinterInfo> PrinterService::currentPrinter() {
  const QString name = printer().printerName();
  if (name.isEmpty()) return std::nullopt;
  QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return PrinterInfo{FromQ(name), std::string(), std::string()};
  return InfoOf(info);
}

void PrinterService::selectPrinter(const std::string& deviceName) { printer().setPrinterName(ToQ(deviceName)); }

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
  if (!QFontInfo(f).fixedPitch()) {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(points);
    return fixed;
  }
  return f;
}

}  // namespace syl
