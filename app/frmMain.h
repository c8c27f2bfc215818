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

  // Start-up; false when the program must end (the fatal message has been shown).
  bool Form_Load();
  // Runs whenever the window becomes active.
  void Form_Activate();
  void RefreshSectionList();
  // Rewrites one row (0-based) of the section list until the next rebuild; nothing for a row
  // the list does not have.
  void SetSectionRow(int row, const std::string& text);
  void NewSession();
  // Opens the window of a section-list row (0-based); false when nothing opens.
  bool OpenSectionRow(int row);

  // Windows opened from the section list, by section number. The main window keeps one
  // instance of each; showing it again brings the open one forward.
  using FormFactory = std::function<QWidget*()>;
  static void RegisterSectionWindow(int section, FormFactory factory);
  // Closes, without writing, every window opened from the section list: they belong to a
  // session that is being replaced.
  void CloseEntryWindows();

  // A File menu item: the command of that index between the steps every File command shares.
  void mnuFileItem_Click(int index);
  // The steps every File command shares: the one before it, and the end step after a command
  // that has run to its end.
  void BeginFileCommand();
  void EndFileCommand();
  // Settles the current session before another file is loaded: asks `question` when it has
  // unsaved changes, saves or resets it. cancelled tells the calling command to stop.
  void ConfirmCloseCurrent(const std::string& question, bool& cancelled);
  // Splits the file InputFileName into the session, then shows the identifier window (the main
  // window when the session ends up untitled).
  void OpenInputFile();
  // Saves the session under InputFileName with its messages; false when nothing was written.
  bool SaveInputFile();
  // Asks for a new name and saves under it; false when nothing was saved.
  bool SaveInputFileAs(const std::string& dialogTitle);
  // Enables the View items by the companion files present and shows or hides the View menu.
  void RefreshViewMenu();
  // The caption every File command leaves.
  static QString SessionCaption();
  // This window's caption and those of the windows left open name the session's file.
  void ShowFileName();
  // Points the session at the shared engineering data; false after the fatal message when
  // the common application-data folder cannot be found.
  static bool LocateSharedData();
  // Commands that have chosen a file go back to the program folder AppDir.
  static void GoToProgramFolder();

  bool ProgramEnded = false;  // set when Exit has ended the program

  // Menu items by their fixed indexes (FileItem, ViewItem, HelpItem, ImportItem).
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
  void fileNew();
  bool fileOpen();  // false when the command ended without its end step
  void fileReOpen();
  void fileSave();
  void fileSaveAs();
  void fileExit();
  void showIdentifierWindow();
  void endProgram();

  std::string dialogFolder_;  // the current folder when the File command began

  std::map<int, QPointer<QWidget>> openForms_;
  bool loaded_ = false;
};

}  // namespace syl
