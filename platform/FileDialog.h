// File open and save-as dialogs, through a service that tests replace.
#pragma once
#include <optional>
#include <string>

namespace syl {

struct FileDialogRequest {
  bool save = false;
  std::string title;
  // Filter pairs in the "description|pattern|description|pattern" form.
  std::string filter;
  int filterIndex = 1;  // 1-based
  std::string fileName;
  std::string initialDir;
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> choose(const FileDialogRequest& request) = 0;
};

std::optional<std::string> ChooseFile(const FileDialogRequest& request);
// Installs a service; nullptr restores the real dialogs.
void SetFileDialogService(FileDialogService* service);

}  // namespace syl
