// Showing the printer dialog and making its choice the current printer.
#include <QPrinter>

#include "platform/Printer.h"
#include "plots/clsPrintDialog.h"
#include "toolkit/Numbers.h"

namespace syl {

bool clsPrintDialog::ShowPrinter() {
  // No current printer (none installed) is the caller's to report.
  std::optional<PrinterInfo> current = CurrentPrinter();
  if (!current) throw PrinterUnavailable("no printer installed");
  QPrinter& printer = Printer();

  PrinterDialogRequest request;
  request.flags = flags;
  request.fromPage = FromPage();
  request.toPage = ToPage();
  request.minPage = Min();
  request.maxPage = max();
  request.deviceName = current->deviceName;
  request.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? kOrientationLandscape
                                                                                      : kOrientationPortrait;
  switch (printer.duplex()) {
    case QPrinter::DuplexLongSide: request.duplex = kDuplexLongEdge; break;
    case QPrinter::DuplexShortSide: request.duplex = kDuplexShortEdge; break;
    case QPrinter::DuplexNone: request.duplex = kDuplexSimplex; break;
    default: request.duplex = 0; break;  // the printer decides: nothing to report
  }

  std::optional<PrinterDialogResult> chosen = syl::ShowPrinter(request);
  if (!chosen) return !CancelError;

  // The range comes back as the user chose it, without the ordering rules.
  flags = chosen->flags;
  from_ = static_cast<std::int16_t>(chosen->fromPage);
  to_ = static_cast<std::int16_t>(chosen->toPage);

  // The chosen printer is found among the installed ones by its upper-cased name; the last
  // match becomes current. A name that matches none leaves the current printer as it was.
  const std::string name = ToUpper(chosen->deviceName.substr(0, chosen->deviceName.find('\0')));
  if (name != current->deviceName)
    for (const PrinterInfo& p : InstalledPrinters())
      if (ToUpper(p.deviceName) == name) SelectPrinter(p.deviceName);

  // Copies, duplex and orientation go to whichever printer is current now.
  QPrinter& target = Printer();
  if (chosen->copies > 0) target.setCopyCount(chosen->copies);
  if (chosen->duplex == kDuplexSimplex) target.setDuplex(QPrinter::DuplexNone);
  if (chosen->duplex == kDuplexLongEdge) target.setDuplex(QPrinter::DuplexLongSide);
  if (chosen->duplex == kDuplexShortEdge) target.setDuplex(QPrinter::DuplexShortSide);
  if (chosen->orientation == kOrientationPortrait) target.setPageOrientation(QPageLayout::Portrait);
  if (chosen->orientation == kOrientationLandscape) target.setPageOrientation(QPageLayout::Landscape);
  return true;
}

}  // namespace syl
