// The file display window: the input file and the files the model and the converters leave
// beside it, one at a time, with its own View and Print menus.
#pragma once
#include <QMainWindow>
#include <map>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace syl {

class frmFileDisp : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmFileDisp(QWidget* parent = nullptr);
  ~frmFileDisp() override;

  // The open file display window, or nullptr.
  static frmFileDisp* current();

  // Fills the window from the file of the current display index.
  void Form_Load();
  void mnuViewItem_Click(int index);
  void mnuPrint_Click();

  QLabel* lblWindow = nullptr;
  QPlainTextEdit* RichTextBox1 = nullptr;
  QPushButton* cmdCancel = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuView = nullptr;
  std::map<int, QAction*> mnuViewItem;
};

// Shows the file of DisplayIndex beside InputFileName in a fresh file display window, or
// reports it missing.
void ShowFile();

}  // namespace syl
