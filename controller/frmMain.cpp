/*
 * Builds the main window and keeps its menus and section list in step with the session. The
 * constructor registers the section windows and builds the controls; Form_Load then resets the
 * session and sets loaded_, before which Form_Activate does nothing. When the window becomes
 * active, Form_Activate shows or hides Run and Plots and rebuilds the list, so changes made in
 * other windows appear on return. A click on a list row goes through OpenSectionRow, which creates
 * the section's window from a registered factory or shows the one already open.
 */
#include "controller/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "controller/PathOps.h"
#include "controller/Session.h"
#include "controller/WindowRegistry.h"
#include "platform/Folders.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "toolkit/FileOps.h"

namespace syl {

namespace {

frmMain* gInstance = nullptr;

// The map is built on first use, so even a registration made during static initialisation finds it
// ready. Registering a section again replaces its earlier factory.
std::map<int, frmMain::FormFactory>& Factories() {
  static std::map<int, frmMain::FormFactory> f;
  return f;
}

const char* const kDisclaimer =
    "Although the Sylvanor system software has been tested by its developers, NO warranty, "
    "expressed or implied, is made as to the accuracy and functioning of the programs and related "
    "program material nor shall the fact of distribution constitute any such warranty, and NO "
    "responsibility is assumed by the developers in connection therewith.";

// Existing is not enough: the file must also open, so one without read permission counts as
// absent. It is closed again at once.
bool CanOpenForReading(const std::string& path) {
  if (!FileExists(path)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  gInstance = this;
  setObjectName("frmMain");
  setWindowTitle("Sylvanor System Controller /  Editor ");
  RegisterStandardWindows();
  buildMenus();
  buildBody();
}

frmMain::~frmMain() {
  // Clears the pointer only if it still refers to this window, since a later window takes
  // gInstance over in its constructor.
  if (gInstance == this) gInstance = nullptr;
}

frmMain* frmMain::instance() { return gInstance; }

void frmMain::RegisterSectionWindow(int section, FormFactory factory) { Factories()[section] = std::move(factory); }

void frmMain::buildMenus() {
  QMenuBar* bar = menuBar();
  // The numbers are keys used elsewhere in the class, such as 14 for Save and 15 for Save As, and
  // they have gaps. An item may move within its menu but must keep its number. Separators, marked
  // by "-", are stored under their numbers too.
  auto addItems = [](QMenu* menu, std::map<int, QAction*>& items,
                     std::initializer_list<std::pair<int, const char*>> list) {
    for (auto [index, caption] : list) {
      QAction* a = std::string(caption) == "-" ? menu->addSeparator() : menu->addAction(caption);
      items[index] = a;
    }
  };

  QMenu* file = bar->addMenu("&File");
  mnuFile = file->menuAction();
  addItems(file, mnuFileItem,
           {{1, "New Sylvanor File"}, {2, "Open Existing Sylvanor File"}, {3, "ReOpen Last Session"},
            {5, "-"}, {6, "Convert Old Data"}, {7, "Import HEC-RAS"}, {8, "Import NOAA Atlas Data"},
            {10, "-"}, {11, "Local Land Use"}, {12, "Local Soil / HSG"}, {13, "-"}, {14, "Save"},
            {15, "Save As"}, {17, "-"}, {18, "Exit"}});
  mnuFileItem[14]->setEnabled(false);
  mnuFileItem[15]->setEnabled(false);

  QMenu* view = bar->addMenu("&View");
  mnuView = view->menuAction();
  addItems(view, mnuViewItem,
           {{0, "Schematic"}, {1, "Input File"}, {3, "-"}, {4, "Printed Page File"}, {5, "Error File"},
            {6, "Debug File"}, {7, "Hydrograph File"}, {9, "Smoothed NOAA File"}});
  mnuView->setVisible(false);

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
           {{1, "Sylvanor System Diagram"}, {2, "-"}, {3, "Overview"}, {4, "Help Facilities"},
            {5, "Getting Started"}, {6, "-"}, {8, "About Controller /  Editor"}, {10, "-"},
            {12, "Smoothing NOAA Data"}});
}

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

  cmdHelp = new QPushButton(" New User ?    Click Here", central);
  cmdHelp->setObjectName("cmdHelp");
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
  // If Courier is not installed, the hint asks Qt for another typewriter font, which keeps the
  // rows aligned.
  mono.setStyleHint(QFont::TypeWriter);
  CurrentLst->setFont(mono);
  // Room for 14 text lines, one more than the 13 rows that OpenSectionRow reads.
  CurrentLst->setMinimumHeight(CurrentLst->fontMetrics().height() * 14 + 8);
  sl->addWidget(CurrentLst);
  fraSections->setVisible(false);
  layout->addWidget(fraSections);
  layout->addStretch();

  connect(CurrentLst, &QListWidget::itemClicked, this, &frmMain::onCurrentLstClicked);
  setCentralWidget(central);
  resize(620, 560);
}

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

  std::string common = GetSpecialFolder(kFolderCommonAppData, 0);
  if (common.empty()) {
    MsgBox("The Common AppData directory on this machine cannot be located! Sylvanor is aborting!",
           MsgButtons::OK, MsgIcon::Critical, "Fatal error, unable to locate Almora Rainfall Data on this machine");
    // Tells the caller that loading failed; loaded_ is not set, so Form_Activate goes on returning
    // at once.
    return false;
  }
  // The empty case has returned above, so back() is valid here. "/x/data" becomes "/x/data/".
  if (common.back() != '/') common += '/';
  s.SharedDataDir = common + "Ostrel/Shared Engineering Data/";

  // Must be set before the call below, or Form_Activate would return without filling the section
  // list.
  loaded_ = true;
  Form_Activate();
  mnuViewItem[9]->setEnabled(false);
  return true;
}

void frmMain::Form_Activate() {
  if (!loaded_) return;
  Session& s = session();
  mnuPlots->setVisible(false);
  if (s.isRunnable()) {
    mnuRun->setVisible(true);
    s.OutFileName = FileBase(s.InputFileName) + "out";
    // Plots was hidden above and comes back only when the output file named here can be read.
    mnuPlots->setVisible(CanOpenForReading(s.OutFileName));
  } else {
    mnuRun->setVisible(false);
    mnuView->setVisible(false);
  }
  mnuFileItem[15]->setEnabled(true);
  RefreshSectionList();
}

void frmMain::RefreshSectionList() {
  auto rows = BuildSectionList(session());
  // clear() deletes the items, so a QListWidgetItem pointer does not outlive a refresh;
  // onCurrentLstClicked turns its item into a row number first.
  CurrentLst->clear();
  for (const auto& r : rows) CurrentLst->addItem(ToQ(r));
}

bool frmMain::OpenSectionRow(int row) {
  if (row < 0 || row >= CurrentLst->count()) return false;
  // Rows count from 0 and sections from 1: row 2 opens section 3.
  int section = row + 1;
  std::array<std::string, 13> rows;
  for (int i = 0; i < 13 && i < CurrentLst->count(); ++i) rows[i] = FromQ(CurrentLst->item(i)->text());
  if (!SectionRowOpens(rows, section)) return false;
  LastSection = section;
  // A closed window deletes itself and its QPointer turns null, so the next click builds a new
  // one; a window that is still open is shown again as it stands.
  QPointer<QWidget>& form = openForms_[section];
  if (!form) {
    auto it = Factories().find(section);
    if (it == Factories().end() || !it->second) return false;
    form = it->second();
    if (!form) return false;
    form->setAttribute(Qt::WA_DeleteOnClose);
  }
  ShowFormTopLeft(form);
  return true;
}

void frmMain::onCurrentLstClicked(QListWidgetItem* item) {
  if (!item) return;
  OpenSectionRow(CurrentLst->row(item));
}

void frmMain::NewSession() {
  Session& s = session();
  s.InputFileName = kUntitled;
  // Save is off while the data have no file name of their own; Save As can give them one.
  mnuFileItem[14]->setEnabled(false);
  mnuFileItem[15]->setEnabled(true);
  // Entry windows such as frmGlobal read their sections from temporary files, so deleting these
  // keeps old data out of the new session.
  s.deleteTempFiles();
}

void frmMain::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // ActivationChange also arrives when the window stops being active; isActiveWindow() lets
  // through just the gain.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmMain::closeEvent(QCloseEvent* e) {
  // Closing asks nothing and saves nothing; other open windows stay open.
  e->accept();
}

}  // namespace syl
