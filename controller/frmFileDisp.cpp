/*
 * Shows one text file at a time in a read-only window and prints it or the selected part. The
 * session holds the shared state: DisplayIndex picks the file that goes with InputFileName, and
 * DisplayPath turns the two into DisplayFile. ShowFile replaces an open window with a fresh one,
 * while the window's own View menu changes DisplayIndex and reloads in place through Form_Load.
 * Printing goes through PainterSink, which turns lines into positions on the page.
 */
#include "controller/frmFileDisp.h"

#include <QAction>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "controller/FileDisp.h"
#include "controller/MainMenu.h"
#include "controller/ProgramRunner.h"
#include "controller/ViewMenu.h"
#include "toolkit/Session.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "toolkit/FileOps.h"

namespace syl {

namespace {

// A QPointer turns null by itself when the window is deleted, so current() gives nullptr after the
// user has closed it.
QPointer<frmFileDisp> gCurrent;

constexpr int kFormColour = 0xE0E0E0;
constexpr int kLabelColour = 0xFF0000;  // blue, as a colour word

void ReportMissing(const std::string& path) {
  MsgBox("Error --- File " + path + " Not Found. Check input and try again.", MsgButtons::OK, MsgIcon::Warning);
}

// Draws the lines on the printer, one font line apart, from the top of the printable area.
class PainterSink : public PrintSink {
 public:
  // The painter must already be active on the printer and have its font: the metrics are taken
  // once, here, in printer units rather than screen pixels.
  PainterSink(QPainter& painter, QPrinter& printer) : p_(painter), printer_(printer) {
    QFontMetrics fm(p_.font(), &printer_);
    ascent_ = fm.ascent();
    spacing_ = std::max(1, fm.lineSpacing());
  }
  int linesPerPage() const {
    int h = p_.viewport().height();
    return std::max(1, h / spacing_);
  }
  void printLine(const std::string& text) override {
    // drawText places the baseline, so the ascent is added to bring the top of the line to y_.
    // With ascent 40 and spacing 50 the first two baselines lie at 40 and 90.
    p_.drawText(0, y_ + ascent_, ToQ(text));
    y_ += spacing_;
  }
  void newPage() override {
    if (!printer_.newPage()) ok_ = false;
    y_ = 0;
  }
  bool ok() const { return ok_; }

 private:
  QPainter& p_;
  QPrinter& printer_;
  int ascent_ = 0;
  int spacing_ = 1;
  int y_ = 0;
  bool ok_ = true;
};

}  // namespace

frmFileDisp::frmFileDisp(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmFileDisp");
  setWindowTitle("File Display");
  SetBackColor(this, kFormColour);

  QMenuBar* bar = menuBar();
  mnuPrint = bar->addAction("Print");
  QMenu* view = bar->addMenu("View");
  mnuView = view->menuAction();
  for (auto [index, caption] : std::initializer_list<std::pair<int, const char*>>{
           {kViewSchematic, "Schematic"}, {kViewInputFile, "Input File"}, {3, "-"},
           {kViewPrintedPage, "Printed Page File"}, {kViewErrorFile, "Error File"}, {kViewDebugFile, "Debug File"},
           {kViewHydrograph, "Hydrograph File"}, {kViewSmoothedNoaa, "Smoothed NOAA File"}}) {
    QAction* a = std::string(caption) == "-" ? view->addSeparator() : view->addAction(caption);
    mnuViewItem[index] = a;
    if (index != 3) connect(a, &QAction::triggered, this, [this, i = index] { mnuViewItem_Click(i); });
  }
  mnuViewItem[kViewSchematic]->setVisible(false);
  mnuViewItem[kViewSchematic]->setEnabled(false);
  connect(mnuPrint, &QAction::triggered, this, &frmFileDisp::mnuPrint_Click);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(6);

  lblWindow = new QLabel(central);
  lblWindow->setObjectName("lblWindow");
  lblWindow->setAlignment(Qt::AlignCenter);
  QFont lf("Comic Sans MS");
  lf.setPointSize(18);
  lf.setBold(true);
  lblWindow->setFont(lf);
  QPalette lp = lblWindow->palette();
  lp.setColor(QPalette::WindowText, ColourOf(kLabelColour));
  lblWindow->setPalette(lp);
  layout->addWidget(lblWindow);

  RichTextBox1 = new QPlainTextEdit(central);
  RichTextBox1->setObjectName("RichTextBox1");
  RichTextBox1->setReadOnly(true);
  RichTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
  RichTextBox1->setFont(FixedPitchFont("Courier", 10));
  layout->addWidget(RichTextBox1, 1);

  cmdCancel = new QPushButton("Close", central);
  cmdCancel->setObjectName("cmdCancel");
  QFont bf("Arial");
  bf.setPointSizeF(8.25);
  bf.setBold(true);
  cmdCancel->setFont(bf);
  cmdCancel->setMinimumWidth(90);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(cmdCancel);
  layout->addLayout(row);
  connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

  setCentralWidget(central);
  // At 15 twips to a pixel, 9210 / 15 = 614 and 6510 / 15 = 434.
  resize(614, 434);  // 9210 by 6510 twips
}

frmFileDisp::~frmFileDisp() = default;

frmFileDisp* frmFileDisp::current() { return gCurrent.data(); }

void frmFileDisp::Form_Load() {
  Session& s = session();
  RichTextBox1->clear();
  s.DisplayFile = DisplayPath(s.InputFileName, s.DisplayIndex);
  if (!FileExists(s.DisplayFile)) {
    ReportMissing(s.DisplayFile);
    return;
  }
  // Plain text, byte for byte as Latin-1; line ends become the box's own.
  QString text;
  {
    LineReader in(s.DisplayFile);
    std::string line;
    // Newlines go between lines, not after them. The flag is needed because a blank first line
    // leaves text empty: a blank line followed by "A" must give a newline and then A.
    bool first = true;
    while (in.next(line)) {
      if (!first) text += QChar('\n');
      text += ToQ(line);
      first = false;
    }
  }
  RichTextBox1->setPlainText(text);
  RefreshViewItems(mnuViewItem, mnuView);
  // The first 12 characters are "File Display", so a reload replaces the file name in the title
  // instead of adding another.
  setWindowTitle(windowTitle().left(12) + "   Current File - " + PathToQ(s.DisplayFile));
  // An index outside 0 to 9 falls back to title 0, which keeps the array access in range.
  int index = s.DisplayIndex >= 0 && s.DisplayIndex <= 9 ? s.DisplayIndex : 0;
  lblWindow->setText(kDisplayTitles[index]);
}

void frmFileDisp::mnuViewItem_Click(int index) {
  // These values are turned away before the session is touched, so DisplayIndex keeps its last
  // value and the shown file stays.
  if (index == 0 || index == 2 || index == 3 || index < 0 || index > 9) return;
  session().DisplayIndex = index;
  Form_Load();
}

void frmFileDisp::mnuPrint_Click() {
  const Session& s = session();
  PrinterDialogRequest req;
  req.flags = kPrintHidePrintToFile | kPrintNoPageNums;
  req.fileName = "*.inp";
  req.title = "Print" + s.DisplayFile;
  auto chosen = ShowPrinter(req);
  if (!chosen) return;

  QPrinter& printer = Printer();
  QPainter painter;
  if (!painter.begin(&printer)) return;
  // Set after begin(), which resets the painter's font, and before the sink is made, which
  // measures it.
  painter.setFont(FixedPitchFont("Courier", 10));
  PainterSink sink(painter, printer);
  // Only the selection flag decides: other choices in the dialog do not turn a selection
  // print into a print of the whole file.
  if (chosen->flags & kPrintSelection) {
    // The fragment's toPlainText() puts newline characters between lines, where
    // QTextCursor::selectedText() would put Unicode paragraph separators.
    QString selected = RichTextBox1->textCursor().selection().toPlainText();
    PrintTextLines(FromQ(selected), sink.linesPerPage(), sink);
  } else {
    PrintFileLines(s.DisplayFile, sink.linesPerPage(), sink);
  }
  painter.end();
}

void ShowFile() {
  Session& s = session();
  int index = s.DisplayIndex >= 0 && s.DisplayIndex <= 9 ? s.DisplayIndex : 0;
  s.DisplayFile = DisplayPath(s.InputFileName, s.DisplayIndex);
  s.DisplayTitle = kDisplayTitles[index];
  // The check comes before the old window is closed, so a missing file leaves that window open.
  if (!FileExists(s.DisplayFile)) {
    ReportMissing(s.DisplayFile);
    return;
  }
  if (gCurrent) {
    gCurrent->close();
    // With WA_DeleteOnClose, close() leaves the deletion to the event loop; deleting here removes
    // the old window at once and clears gCurrent.
    delete gCurrent.data();
  }
  auto* form = new frmFileDisp;
  form->setAttribute(Qt::WA_DeleteOnClose);
  gCurrent = form;
  form->Form_Load();
  ShowFormTopLeft(form);
}

}  // namespace syl
