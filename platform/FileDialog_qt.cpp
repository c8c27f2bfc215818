/*
 * Turns a file dialog request into a modal Qt dialog and returns the path picked. ChooseFile
 * passes each request to the service held in gService, which starts as the Qt one and can be
 * swapped. The swapped-in service is held by plain pointer and not owned, so it must outlive its
 * use.
 */
#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "platform/FileDialog.h"
#include "platform/Folders.h"
#include "platform/Text.h"

namespace syl {

namespace {

// "Input File (*.inp)|*.inp|All files|*.*" -> "Input File (*.inp) (*.inp);;All files (*.*)"
QStringList QtFilters(const std::string& filter) {
  QStringList parts = ToQ(filter).split('|');
  QStringList out;
  // Parts are taken in pairs, and a last description without a pattern is dropped. "Data|*.a;*.b"
  // gives "Data (*.a *.b)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace('"', ' ').replace(';', ' ');
    // A description that already shows its patterns is shown as it is.
    out << (parts[i].contains('(') ? parts[i] : parts[i] + " (" + patterns.simplified() + ")");
  }
  return out;
}

class QtFileDialogService : public FileDialogService {
 public:
  std::optional<std::string> choose(const FileDialogRequest& r) override {
    QFileDialog dlg(QApplication::activeWindow(), ToQ(r.title));
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog returns an existing file's path without asking about overwriting.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    QStringList filters = QtFilters(r.filter);
    dlg.setNameFilters(filters);
    // The index counts from 1; one out of range leaves the dialog's own choice of filter.
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dlg.selectNameFilter(filters[r.filterIndex - 1]);
    std::string dir = r.initialDir.empty() ? UserProfile() : r.initialDir;
    dlg.setDirectory(PathToQ(dir));
    if (!r.fileName.empty()) dlg.selectFile(PathToQ(r.fileName));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return PathFromQ(dlg.selectedFiles().first());
  }
};

QtFileDialogService gQtService;
FileDialogService* gService = &gQtService;

}  // namespace

std::optional<std::string> ChooseFile(const FileDialogRequest& request) { return gService->choose(request); }

void SetFileDialogService(FileDialogService* service) { gService = service ? service : &gQtService; }

}  // namespace syl
