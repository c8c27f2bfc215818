/*
 * Runs the main window: builds the menus and the section list, carries out the File commands and
 * opens one entry window per section. Form_Load must succeed before activations have any effect;
 * from then on Form_Activate sets the Run, View and Plots menus and the list from the shared
 * session. File commands start with BeginFileCommand and, unless they stop early, finish with
 * EndFileCommand. New and Open settle unsaved changes through ConfirmCloseCurrent first. Section
 * clicks go through OpenSectionRow, which reuses an open window or asks the registered factory for
 * one.
 */
#include "app/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "app/HelpMenu.h"
#include "controller/Imports.h"
#include "controller/InputFile.h"
#include "controller/MainMenu.h"
#include "toolkit/PathOps.h"
#include "app/RunViewMenu.h"
#include "toolkit/Session.h"
#include "controller/StandardLists.h"
#include "controller/ViewMenu.h"
#include "app/WindowRegistry.h"
#include "platform/FileDialog.h"
#include "platform/Folders.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "plots/frmGraphicsOutput.h"
#include "controller/StandardLandUse.h"
#include "sections/watershed/frmLocalLanduse.h"
#include "sections/watershed/frmLocalSoil.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/FileOps.h"
#include "toolkit/SectionFile.h"
#include "toolkit/SectionList.h"

namespace syl {

namespace {

// A static inside the function exists from the first call on, so registration does not depend on
// the order in which globals are initialised. The map belongs to the program and not to one
// window.
std::map<int, frmMain::FormFactory>& Factories() {
  static std::map<int, frmMain::FormFactory> f;
  return f;
}

const char* const kDisclaimer =
    "Although the Sylvanor system software has been tested by its developers, NO warranty, "
    "expressed or implied, is made as to the accuracy and functioning of the programs and related "
    "program material nor shall the fact of distribution constitute any such warranty, and NO "
    "responsibility is assumed by the developers in connection therewith.";

const char* const kSaveFilter = "Input File (*.inp)|*.inp|All files (*.*)|*.*";
// These questions finish the sentence that ConfirmCloseCurrent begins with "Save and Close current
// file before loading".
const char* const kOpenQuestion = "another Sylvanor input data file ?";
const char* const kNewQuestion = "a new Sylvanor input data file ?";

// The initial folder of a file dialog: the home folder in place of the per-user folder.
std::string DialogFolder(const std::string& folder) {
  // The slash is added to the copy only, for the comparison: "/home/a" and "/home/a/" both match a
  // UserDir of "/home/a/". A folder that does not match is returned as it was given.
  std::string f = folder;
  if (!f.empty() && f.back() != '/') f += '/';
  return f == session().UserDir ? UserProfile() : folder;
}

// Existence alone is not enough: a file that is there but cannot be opened also counts as
// unreadable, so the file is opened once and closed again.
bool CanOpenForReading(const std::string& path) {
  if (!FileExists(path)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace

// The menus and the body come before the connections, which use the actions, the button and the
// list made there. Nothing is loaded yet; that is left to Form_Load, which can fail.
frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setWindowTitle("Sylvanor System Controller /  Editor ");
  RegisterStandardWindows(*this);
  buildMenus();
  buildBody();
  ConnectHelpMenu(*this);
  ConnectRunAndView(*this);
  // Both functions hold this window's pointer, so the destructor has to take them back. The reader
  // gives an empty string for a row the list does not have.
  ProvideSectionList({[this](int row) { const QListWidgetItem* item = CurrentLst->item(row); return item ? FromQ(item->text()) : std::string(); },
                      [this](int row, const std::string& text) { SetSectionRow(row, text); }});
  for (int index : {kFileNew, kFileOpen, kFileReOpen, kFileLocalLandUse, kFileLocalSoil, kFileSave, kFileSaveAs, kFileExit})
    connect(mnuFileItem[index], &QAction::triggered, this, [this, index] { mnuFileItem_Click(index); });
  // Plots: the graphics output window, one at a time, loaded when it is not open.
  connect(mnuPlots, &QAction::triggered, this, [] {
    // Form_Load runs only for a newly made window, so choosing Plots again brings the open one
    // forward without loading it anew.
    static QPointer<frmGraphicsOutput> form;
    if (!form) {
      form = new frmGraphicsOutput;
      form->setAttribute(Qt::WA_DeleteOnClose);
      form->Form_Load();
    }
    ShowFormTopLeft(form);
  });
}

// Replaces the two list functions with empty ones, since the old ones would reach into a destroyed
// window.
frmMain::~frmMain() { ProvideSectionList({}); }

void frmMain::RegisterSectionWindow(int section, FormFactory factory) { Factories()[section] = std::move(factory); }

void frmMain::buildMenus() {
  QMenuBar* bar = menuBar();
  // A caption of "-" makes a separator. Separators are entered in the map under their indexes too,
  // so a loop over the items has to skip them, as ConnectRunAndView does.
  auto addItems = [](QMenu* menu, std::map<int, QAction*>& items,
                     std::initializer_list<std::pair<int, const char*>> list) {
    for (auto [index, caption] : list) {
      QAction* a = std::string(caption) == "-" ? menu->addSeparator() : menu->addAction(caption);
      items[index] = a;
    }
  };

  QMenu* file = bar->addMenu("&File");
  mnuFile = file->menuAction();
  // Separators keep their own indexes between the items.
  addItems(file, mnuFileItem,
           {{kFileNew, "New Sylvanor File"}, {kFileOpen, "Open Existing Sylvanor File"},
            {kFileReOpen, "ReOpen Last Session"}, {5, "-"}, {kConvertOldData, "Convert Old Data"},
            {kImportHecRas, "Import HEC-RAS"}, {kImportNoaa, "Import NOAA Atlas Data"}, {10, "-"},
            {kFileLocalLandUse, "Local Land Use"}, {kFileLocalSoil, "Local Soil / HSG"}, {13, "-"},
            {kFileSave, "Save"}, {kFileSaveAs, "Save As"}, {17, "-"}, {kFileExit, "Exit"}});
  mnuFileItem[kFileSave]->setEnabled(false);
  mnuFileItem[kFileSaveAs]->setEnabled(false);

  QMenu* view = bar->addMenu("&View");
  mnuView = view->menuAction();
  addItems(view, mnuViewItem,
           {{kViewSchematic, "Schematic"}, {kViewInputFile, "Input File"}, {3, "-"},
            {kViewPrintedPage, "Printed Page File"}, {kViewErrorFile, "Error File"}, {kViewDebugFile, "Debug File"},
            {kViewHydrograph, "Hydrograph File"}, {kViewSmoothedNoaa, "Smoothed NOAA File"}});
  // View, Run and Plots start hidden; Form_Activate shows them when the session has files to work
  // with.
  mnuView->setVisible(false);

  // The spacers are disabled entries of blanks that keep the top-level items apart; they are in
  // none of the item maps.
  auto spacer = [&] {
    QAction* s = bar->addAction("   ");
    s->setEnabled(false);
  };
  spacer();
  mnuRun = bar->addAction("&Run");
  mnuRun->setVisible(false);
  spacer();
  mnuPlots = bar->addAction("&Plots");
  mnuPlots->setVisible(false);
  spacer();

  QMenu* help = bar->addMenu("&Help");
  mnuHelp = help->menuAction();
  addItems(help, mnuHelpItem,
           {{kHelpDiagram, "Sylvanor System Diagram"}, {2, "-"}, {kHelpOverview, "Overview"},
            {kHelpFacilities, "Help Facilities"}, {kHelpGettingStarted, "Getting Started"}, {6, "-"},
            {kHelpAbout, "About Controller /  Editor"}, {10, "-"}, {kHelpSmoothing, "Smoothing NOAA Data"}});
}

// At first the disclaimer and the New User button show and the section frame is hidden.
// BeginFileCommand hides the first two and EndFileCommand shows the frame, so the list appears
// with the first File command that completes.
void frmMain::buildBody() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(8);

  auto* title = new QLabel(" Sylvanor System Controller / Editor", central);
  QFont tf = title->font();
  tf.setPointSize(tf.pointSize() + 6);
  tf.setBold(true);
  title->setFont(tf);
  title->setAlignment(Qt::AlignCenter);
  auto* version = new QLabel("Version 3.30.1", central);
  QFont vf = version->font();
  vf.setPointSize(vf.pointSize() + 2);
  version->setFont(vf);
  version->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);
  layout->addWidget(version);

  fraDisclaimer = new QFrame(central);
  fraDisclaimer->setFrameShape(QFrame::StyledPanel);
  auto* dl = new QVBoxLayout(fraDisclaimer);
  auto* heading = new QLabel("Disclaimer", fraDisclaimer);
  QFont hf = heading->font();
  hf.setBold(true);
  heading->setFont(hf);
  heading->setAlignment(Qt::AlignCenter);
  lblDisclaimer = new QLabel(kDisclaimer, fraDisclaimer);
  lblDisclaimer->setWordWrap(true);
  lblDisclaimer->setObjectName("lblDisclaimer");
  dl->addWidget(heading);
  dl->addWidget(lblDisclaimer);
  layout->addWidget(fraDisclaimer);

  cmdHelp = MakeButton(central, "cmdHelp", " New User ?    Click Here");
  auto* helpRow = new QHBoxLayout;
  helpRow->addStretch();
  helpRow->addWidget(cmdHelp);
  helpRow->addStretch();
  layout->addLayout(helpRow);

  fraSections = new QFrame(central);
  fraSections->setFrameShape(QFrame::StyledPanel);
  auto* sl = new QVBoxLayout(fraSections);
  sl->addWidget(new QLabel("(X indicates some data entered for section)", fraSections));
  sl->addWidget(new QLabel("Click Data Section Name to Enter Data", fraSections));
  CurrentLst = new QListWidget(fraSections);
  CurrentLst->setObjectName("CurrentLst");
  QFont mono("Courier");
  mono.setStyleHint(QFont::TypeWriter);
  CurrentLst->setFont(mono);
  // Room for each section row at the height of the list's font, one spare line and 8 pixels; the
  // font must be set before it is measured.
  CurrentLst->setMinimumHeight(CurrentLst->fontMetrics().height() * (kListRowCount + 1) + 8);
  sl->addWidget(CurrentLst);
  fraSections->setVisible(false);
  layout->addWidget(fraSections);
  layout->addStretch();

  connect(CurrentLst, &QListWidget::itemClicked, this, &frmMain::onCurrentLstClicked);
  setCentralWidget(central);
  resize(620, 560);
}

// Puts the session into its starting state, finds the folders and then loads the standard lists.
// The caller must end the program on false: the window stays unloaded and Form_Activate does
// nothing.
bool frmMain::Form_Load() {
  Session& s = session();
  s.UnknownSections = false;
  s.RunTitle.clear();
  s.IdentifierCaption = "Sylvanor Identifier:";
  s.InputFileName = kUntitled;
  move(0, 0);
  s.EnglishUnits = true;
  s.DataChanged = false;
  s.setFolders(UserProfile(), ProgramFolder());
  s.createUserFolders();
  // The per-user application-data folder and its Sylvanor folder.
  if (const std::string appData = GetSpecialFolder(kFolderAppData, 0); !appData.empty()) {
    // The outer folder is checked first because the Sylvanor folder is made inside it.
    if (!FolderExists(appData)) MakeFolder(appData);
    if (!FolderExists(appData + "/Sylvanor")) MakeFolder(appData + "/Sylvanor");
  }

  // The standard lists are loaded only once the shared data folder is known; a failure leaves
  // before loaded_ is set.
  if (!LocateSharedData()) return false;
  LoadRainTypes();
  LoadDuhList();
  LoadStandardLandUse();

  // Set before the call below, which would otherwise return at once.
  loaded_ = true;
  Form_Activate();
  // Comes after Form_Activate, which may have refreshed the View items and enabled this one.
  mnuViewItem[kViewSmoothedNoaa]->setEnabled(false);
  return true;
}

bool frmMain::LocateSharedData() {
  if (SetSharedDataDir(session(), GetSpecialFolder(kFolderCommonAppData, 0))) return true;
  MsgBox(kNoSharedDataText, MsgButtons::OK, MsgIcon::Critical, kNoSharedDataTitle);
  return false;
}

// Derives the visible menus from the session again on each activation, so files that a run has
// written meanwhile are noticed when the user comes back. Activations before Form_Load has
// finished are ignored.
void frmMain::Form_Activate() {
  if (!loaded_) return;
  Session& s = session();
  // Plots is hidden first and shown again only when the session is runnable and its output file
  // can be opened.
  mnuPlots->setVisible(false);
  if (s.isRunnable()) {
    mnuRun->setVisible(true);
    RefreshViewMenu();
    // The suffix is joined without a dot, so FileBase has to end in one: "storm.inp" gives
    // "storm.out".
    s.OutFileName = FileBase(s.InputFileName) + "out";
    mnuPlots->setVisible(CanOpenForReading(s.OutFileName));
  } else {
    mnuRun->setVisible(false);
    mnuView->setVisible(false);
  }
  mnuFileItem[kFileSaveAs]->setEnabled(true);
  RefreshSectionList();
}

// Builds the whole list anew from the session. This drops texts set by SetSectionRow and deletes
// the old items, so no item pointer may be kept across a call.
void frmMain::RefreshSectionList() {
  auto rows = BuildSectionList(session());
  CurrentLst->clear();
  for (const auto& r : rows) CurrentLst->addItem(ToQ(r));
}

void frmMain::SetSectionRow(int row, const std::string& text) {
  // QListWidget::item returns null for a row outside the list, which makes such a call do nothing.
  if (QListWidgetItem* item = CurrentLst->item(row)) item->setText(ToQ(text));
}

// Turns the row into a section number, lets the texts of the list decide whether the section may
// open, and then shows the window already open or makes one. File commands use it as well as
// clicks.
bool frmMain::OpenSectionRow(int row) {
  if (row < 0 || row >= CurrentLst->count() || row >= kListRowCount) return false;
  const int section = kListSections[static_cast<size_t>(row)];
  SectionListRows rows;
  // The loop stops at the shorter of the two lengths, so neither the row array nor the list is
  // read past its end.
  for (int i = 0; i < kListRowCount && i < CurrentLst->count(); ++i) rows[i] = FromQ(CurrentLst->item(i)->text());
  if (!SectionRowOpens(rows, section)) return false;
  // Set once the section is allowed to open, even if no factory turns out to be registered for it.
  LastSection = section;
  // A reference into the map, so the assignment from the factory below is what keeps the window
  // for next time. The first visit to a section creates a null entry.
  QPointer<QWidget>& form = openForms_[section];
  if (form && !form->isVisible()) {
    // Closed and waiting for its deletion: it goes now, and a fresh window loads the section.
    delete form.data();
  }
  // True for a first opening, for a window already destroyed and for the hidden one just deleted,
  // since QPointer turns null at the delete.
  if (!form) {
    auto it = Factories().find(section);
    if (it == Factories().end() || !it->second) return false;
    form = it->second();
    if (!form) return false;
    // A closed window deletes itself, which empties the map's pointer without any further
    // bookkeeping.
    form->setAttribute(Qt::WA_DeleteOnClose);
  }
  ShowFormTopLeft(form);
  return true;
}

void frmMain::onCurrentLstClicked(QListWidgetItem* item) {
  if (!item) return;
  OpenSectionRow(CurrentLst->row(item));
}

// Replaces the session with a reset one and removes the entry windows that showed the old data.
// Save stays off until a command turns it on for a named session.
void frmMain::NewSession() {
  ResetSession(session());
  mnuFileItem[kFileSave]->setEnabled(false);
  mnuFileItem[kFileSaveAs]->setEnabled(true);
  CloseEntryWindows();
}

void frmMain::CloseEntryWindows() {
  // The windows go without their close handlers: nothing of them is written.
  for (auto& [section, form] : openForms_) {
    // Null when the user has closed the window and it has been destroyed.
    if (!form) continue;
    QWidget* w = form;
    // Hiding sends no close event. Deletion waits for the event loop, so a window whose own
    // handler is still running is not destroyed under it.
    w->hide();
    w->deleteLater();
  }
  // Emptied at once, so that OpenSectionRow makes a fresh window even while the old one still
  // waits for deletion.
  openForms_.clear();
}

void frmMain::GoToProgramFolder() {
  // With an error code the call does not throw; if the folder cannot be entered, the current
  // folder simply stays.
  std::error_code ec;
  std::filesystem::current_path(session().AppDir, ec);
}

QString frmMain::SessionCaption() {
  const Session& s = session();
  return ToQ(s.IdentifierCaption + "   Current File - ") + PathToQ(s.InputFileName);
}

// Runs one command between the shared steps. Exit leaves without the end step, whether the program
// is ending or the user cancelled, and Open does so when its file dialog is cancelled.
void frmMain::mnuFileItem_Click(int index) {
  BeginFileCommand();
  bool endStep = true;
  switch (index) {
    case kFileNew: fileNew(); break;
    case kFileOpen: endStep = fileOpen(); break;
    case kFileReOpen: fileReOpen(); break;
    case kFileLocalLandUse: ShowLocalLanduse(); break;
    case kFileLocalSoil: ShowLocalSoil(); break;
    case kFileSave: fileSave(); break;
    case kFileSaveAs: fileSaveAs(); break;
    case kFileExit:
      fileExit();
      return;
    default: break;
  }
  if (endStep) EndFileCommand();
}

void frmMain::BeginFileCommand() {
  fraDisclaimer->setVisible(false);
  cmdHelp->setVisible(false);
  std::error_code ec;
  // Noted before the command can move to the program folder; fileExit starts its save dialog here.
  // If the folder cannot be read, the string is empty.
  dialogFolder_ = std::filesystem::current_path(ec).string();
}

void frmMain::EndFileCommand() {
  if (!session().InputFileName.empty()) ShowFileName();
  fraSections->setVisible(true);
}

void frmMain::ShowFileName() {
  setWindowTitle(SessionCaption());
  ShowSessionFileName();
}

void frmMain::showIdentifierWindow() { OpenSectionRow(ListRowOf(kIdentifier)); }

// ConfirmCloseCurrent has already reset the session if it was unchanged or has been saved. Only
// after No does the old session still exist when NewSession is called here.
void frmMain::fileNew() {
  bool cancelled = false;
  ConfirmCloseCurrent(kNewQuestion, cancelled);
  if (cancelled) return;
  NewSession();  // after No the changes are dropped only now
  session().DataChanged = false;
  showIdentifierWindow();
}

// The result says whether the end step runs: Cancel at the question gives true, Cancel in the file
// dialog gives false.
bool frmMain::fileOpen() {
  Session& s = session();
  bool cancelled = false;
  ConfirmCloseCurrent(kOpenQuestion, cancelled);
  if (cancelled) return true;

  FileDialogRequest r;
  r.title = "Open Sylvanor file";
  r.filter = "Input Files (*.inp)|*.inp|All files (*.*)|*.*";
  r.fileName = "*.inp";
  r.initialDir = DialogFolder(s.LastDir);
  std::optional<std::string> path = ChooseFile(r);
  if (!path) return false;

  s.LastDir = FolderOf(*path);
  s.InputFileName = *path;
  // Set together with the input name, so the output name never belongs to the previous file:
  // "a.inp" goes with "a.out".
  s.OutFileName = FileBase(s.InputFileName) + "out";
  GoToProgramFolder();
  CloseEntryWindows();  // after No the old session is replaced only now
  OpenInputFile();
  mnuFileItem[kFileSave]->setEnabled(s.isNamed());
  mnuFileItem[kFileSaveAs]->setEnabled(true);
  mnuViewItem[kViewSmoothedNoaa]->setEnabled(false);
  // Reading a file in is not an edit, so the session counts as unchanged afterwards.
  s.DataChanged = false;
  showIdentifierWindow();
  return true;
}

// Restores the file name of the last session and opens the identifier window. Unlike fileOpen it
// does not call OpenInputFile, so the input file is not split into the session again.
void frmMain::fileReOpen() {
  Session& s = session();
  CloseEntryWindows();
  // Without a remembered name the session keeps the one it has, and an empty one becomes the
  // untitled name on the next line.
  if (std::optional<std::string> last = LastSessionFileName(s)) s.InputFileName = *last;
  if (s.InputFileName.empty()) s.InputFileName = kUntitled;
  // Save stays off for an untitled session: it would write a file named "> Untitled <".
  mnuFileItem[kFileSave]->setEnabled(s.isNamed());
  if (s.isNamed()) s.OutFileName = FileBase(s.InputFileName) + "out";
  mnuFileItem[kFileSaveAs]->setEnabled(true);
  s.DataChanged = false;
  showIdentifierWindow();
}

void frmMain::fileSave() {
  // The name is tested first, so an untitled session never reaches the writing; Run appears only
  // after a save that worked.
  if (session().isNamed() && SaveInputFile()) mnuRun->setVisible(true);
  RefreshViewMenu();
}

// Takes DataChanged as the sign of success, because SaveInputFileAs clears it only after the file
// has been written. Cancelling with unsaved changes therefore does not show Run.
void frmMain::fileSaveAs() {
  Session& s = session();
  SaveInputFileAs("Save Sylvanor file");
  // Run only for a named session: an untitled one has no file to run.
  if (!s.DataChanged && s.isNamed()) mnuRun->setVisible(true);
  mnuFileItem[kFileSave]->setEnabled(s.isNamed());
  RefreshViewMenu();
}

// An unchanged session ends at once. With changes, Yes must lead to a written file before the
// program ends, and No ends it without writing.
void frmMain::fileExit() {
  Session& s = session();
  if (s.DataChanged) {
    MsgResult answer = MsgBox("Changes have been made to the Sylvanor input file - Do you want to save it?",
                              MsgButtons::YesNo, MsgIcon::Question, "Sylvanor System");
    if (answer == MsgResult::Yes) {
      // The file dialog comes up even for a named session, with the present name filled in, so the
      // changes can go to another file.
      FileDialogRequest r;
      r.save = true;
      r.title = "Save Sylvanor file";
      r.filter = kSaveFilter;
      if (s.isNamed()) r.fileName = FileNameOf(s.InputFileName);
      r.initialDir = DialogFolder(dialogFolder_);
      std::optional<std::string> path = ChooseFile(r);
      if (!path) return;  // Cancel in the dialog cancels the Exit: the changes stay
      s.LastDir = FolderOf(*path);
      // SaveInputFile writes under InputFileName, so the new name has to be in place before the
      // call and the old one kept for a failure.
      const std::string oldName = s.InputFileName;
      s.InputFileName = *path;
      if (!SaveInputFile()) {
        // Nothing was written (the message said so): the program stays with the changes.
        s.InputFileName = oldName;
        return;
      }
    } else {
      // The next "ReOpen Last Session" finds no file name; the section files stay.
      ClearLastSessionFileName(s);
    }
  }
  endProgram();
}

void frmMain::endProgram() {
  // Set before the windows are closed, so it is already true while their close events are handled.
  ProgramEnded = true;
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

// There are four ways out. With no changes, or after a successful save, the session is reset.
// Cancel or a failed save sets cancelled and keeps everything. No returns with cancelled false and
// the session still intact, so the caller must replace it itself; in fileOpen this lets the user
// cancel the file dialog and still have the changes.
void frmMain::ConfirmCloseCurrent(const std::string& question, bool& cancelled) {
  Session& s = session();
  cancelled = false;
  s.DisplayTitle = " ";
  if (s.DataChanged) {
    // An untitled session with accepted changes is asked about too, or it would be lost.
    MsgResult answer = MsgBox("Save and Close current file before loading\r" + question, MsgButtons::YesNoCancel);
    if (answer == MsgResult::Cancel) {
      cancelled = true;
      return;
    }
    if (answer == MsgResult::No) return;
    // An untitled session has no name to save under and goes through the Save As dialog, where a
    // Cancel counts as not saved.
    bool saved = s.isNamed() ? SaveInputFile() : SaveInputFileAs("Save Sylvanor file");
    if (!saved) {  // the session was not saved: keep it
      cancelled = true;
      return;
    }
  }
  NewSession();
}

// Lets the shared function do the work and shows its messages as warnings. The syl:: prefix is
// needed, because inside the class the plain name means this method.
void frmMain::OpenInputFile() {
  OpenOutcome outcome = syl::OpenInputFile(session(), [](const std::string& text, const std::string& title) {
    MsgBox(text, MsgButtons::OK, MsgIcon::Warning, title);
  });
  // When the opening did not run at all, no window is brought forward.
  if (!outcome.ran) return;
  if (outcome.named)
    showIdentifierWindow();
  else
    ShowFormTopLeft(this);
}

// Wraps the shared save function with message boxes: one callback shows a warning, the other puts
// a question to the user. InputFileName must hold the target name before the call.
bool frmMain::SaveInputFile() {
  Session& s = session();
  bool refused = false;  // a value that cannot be written was named, or the user said No
  const auto warn = [&refused](const std::string& text, const std::string& title) {
    refused = true;
    MsgBox(text, MsgButtons::OK, MsgIcon::Warning, title);
  };
  const auto ask = [&refused](const std::string& question) {
    refused = MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, "Sylvanor System") != MsgResult::Yes;
    return !refused;
  };
  if (!syl::SaveInputFile(s, warn, ask)) {
    // If a warning or a No has already told the user why nothing was written, the general message
    // is left out.
    if (!refused)
      MsgBox("Unable to save file: " + s.InputFileName, MsgButtons::OK, MsgIcon::Warning, "Sylvanor System");
    return false;
  }
  MsgBox("Data Saved in file: " + s.InputFileName, MsgButtons::OK, MsgIcon::None, "Sylvanor System");
  return true;
}

// Asks for a name, then for a confirmation, and saves. Until the save succeeds the old name can be
// restored, so a failure leaves the session under the name it had.
bool frmMain::SaveInputFileAs(const std::string& dialogTitle) {
  Session& s = session();
  FileDialogRequest r;
  r.save = true;
  r.title = dialogTitle;
  r.filter = kSaveFilter;
  r.filterIndex = 1;
  r.initialDir = s.LastDir;
  std::string oldReport;
  if (s.isNamed()) {
    r.fileName = FileNameOf(s.InputFileName);
    // Worked out now, because InputFileName changes before the report is copied. For "storm.inp"
    // it is "storm.dff"; an untitled session leaves it empty and nothing is copied.
    oldReport = FileBase(s.InputFileName) + "dff";
  }
  std::optional<std::string> path = ChooseFile(r);
  if (!path) return false;
  // The folder is remembered even if the user then answers No to the confirmation.
  s.LastDir = FolderOf(*path);
  GoToProgramFolder();

  bool saved = false;
  if (MsgBox("Save: " + *path, MsgButtons::YesNo, MsgIcon::Question, "Sylvanor System") == MsgResult::Yes) {
    const std::string oldName = s.InputFileName;
    // Whether the session came from a smoothed import is read before saving: the activation that
    // follows the save's message rebuilds the View menu for the new name, which has no report yet.
    const bool smoothedImport = mnuViewItem[kViewSmoothedNoaa]->isEnabled();
    s.InputFileName = *path;
    // The captions change before the save, so they agree with the name its message gives; the
    // failure branch sets them back.
    ShowFileName();
    if (SaveInputFile()) {
      saved = true;
      // Cleared only after a successful write. fileSaveAs reads this flag to decide whether Run
      // may appear.
      s.DataChanged = false;
      // The smoothing report of a smoothed import goes with the file.
      if (smoothedImport && !oldReport.empty() && FileExists(oldReport))
        CopyFile(oldReport, FileBase(s.InputFileName) + "dff");
    } else {
      s.InputFileName = oldName;
      ShowFileName();
    }
  }
  // Runs for success, failure and No alike, and so goes by the name the session has ended up with.
  mnuFileItem[kFileSave]->setEnabled(s.isNamed());
  WriteFileNameTemp(s);
  return saved;
}

void frmMain::RefreshViewMenu() { RefreshViewItems(mnuViewItem, mnuView); }

void frmMain::changeEvent(QEvent* e) {
  // The base class handles the event first, so the window's own state is up to date before the
  // menus are refreshed.
  QMainWindow::changeEvent(e);
  // The event comes both when the window gains activation and when it loses it; the second test
  // lets only the gain through. Returning from a message box can therefore also rebuild the list
  // and the menus.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// Exit arrives here too, by way of closeAllWindows, after fileExit has already settled any
// changes.
void frmMain::closeEvent(QCloseEvent* e) {
  // Closing asks nothing and saves nothing; the schematic window closes with it, other open
  // windows stay open.
  CloseSchematicWindow();
  e->accept();
}

}  // namespace syl
