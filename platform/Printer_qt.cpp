#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "platform/Printer.h"
#include "platform/Text.h"

namespace syl {

namespace {

class QtPrinterService : public PrinterService {
 public:
  QPrinter& printer() override {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
  }

  std::optional<PrinterDialogResult> showPrinter(const PrinterDialogRequest& r) override {
    QPrinter& p = printer();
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

QPrinter& Printer() { return Service().printer(); }

std::optional<PrinterDialogResult> ShowPrinter(const PrinterDialogRequest& request) {
  return Service().showPrinter(request);
}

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
