// The main window: title, disclaimer, the section list and the menus.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace syl {

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  static frmMain* instance();

  // Start-up; false when the program must end (the fatal message has been shown).
  bool Form_Load();
  // Runs whenever the window becomes active.
  void Form_Activate();
  void RefreshSectionList();
  void NewSession();
  // Opens the window of a section-list row (0-based); false when nothing opens.
  bool OpenSectionRow(int row);

  // Windows opened from the section list, by section number. The main window keeps one
  // instance of each; showing it again brings the open one forward.
  using FormFactory = std::function<QWidget*()>;
  static void RegisterSectionWindow(int section, FormFactory factory);

  // Menu items by their fixed indexes.
  std::map<int, QAction*> mnuFileItem, mnuViewItem, mnuHelpItem;
  QAction* mnuFile = nullptr;
  QAction* mnuView = nullptr;
  QAction* mnuRun = nullptr;
  QAction* mnuPlots = nullptr;
  QAction* mnuHelp = nullptr;

  QListWidget* CurrentLst = nullptr;
  QFrame* fraSections = nullptr;
  QFrame* fraDisclaimer = nullptr;
  QLabel* lblDisclaimer = nullptr;
  QPushButton* cmdHelp = nullptr;

  int LastSection = 0;  // section number of the row last clicked

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void buildMenus();
  void buildBody();
  void onCurrentLstClicked(QListWidgetItem* item);

  std::map<int, QPointer<QWidget>> openForms_;
  bool loaded_ = false;
};

}  // namespace syl
