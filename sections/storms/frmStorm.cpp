#include "sections/storms/frmStorm.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_set>

#include "controller/StandardLists.h"
#include "toolkit/SectionList.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "sections/storms/RainDist.h"
#include "sections/storms/Storm.h"
#include "sections/storms/frmRainDist.h"
#include "toolkit/FileOps.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/HelpBox.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"
#include "toolkit/TableGridMouse.h"

namespace syl {

namespace {

// The caption keeps the system's own spelling.
constexpr const char* kCaption = "Storm Anaylsis";
constexpr const char* kTitle = "Storm Analysis";
constexpr const char* kHelpCode = "SA";
// Data rows the grid has when the window opens (and keeps at least).
constexpr int kDataRows = 10;
// A current row below the ninth scrolls the grid so that it shows.
constexpr int kScrollAfter = 9;
// The section-list row of the rainfall distributions.
constexpr int kRainDistRow = ListRowOf(kRainDist);

bool IsIdentifierBox(int index) { return index == 1 || index == 2 || index == 5; }

}  // namespace

frmStorm::frmStorm(QWidget* parent) : EntryWindow("frmStorm", kStorm, kCaption, kHelpCode, parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  buildControls();
}

void frmStorm::buildControls() {
  QVBoxLayout* outer = beginFrame("Storm Analysis:");
  auto addComment = [&](int index, const char* text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString("lblComment_%1").arg(index));
    lblComment.add(index, l);
    return l;
  };
  outer->addWidget(addComment(0, "Repeat the following for each Storm Identifier and Rain Gage Identifier combination"));

  auto* body = new QHBoxLayout;
  body->setSpacing(20);

  // Left: the seven fields, Delete Storms below them.
  auto* left = new QVBoxLayout;
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(8);
  fields->setVerticalSpacing(8);
  const char* captions[] = {"Storm Identifier:",          "Rain Gage Identifier:",
                            "Gage Starting Time:",        "Gage Rainfall:",
                            "Gage Rain Table Identifier:", "Gage Antecedent Runoff Condition:",
                            "2-Yr 24-Hr Rainfall:"};
  for (int i = 1; i <= kStormFields; ++i) {
    fields->addWidget(addInputLabel(i, captions[i - 1]), i - 1, 0);
    if (IsIdentifierBox(i)) {
      auto* box = cmbInp.add(i, new IdentifierBox(this, QString("cmbInp_%1").arg(i), StormFieldColumns(i).width()));
      box->setFixedWidth(DigitsWidth(box, 10) + 24);
      fields->addWidget(box, i - 1, 1, Qt::AlignLeft);
    } else if (i == StormField::Antecedent) {
      auto* frame = new QFrame(this);
      frame->setObjectName("fraArc");
      frame->setFrameShape(QFrame::NoFrame);
      auto* row = new QHBoxLayout(frame);
      row->setContentsMargins(0, 0, 0, 0);
      auto* set = new QButtonGroup(frame);
      for (int k = 1; k <= 3; ++k) {
        auto* o = new QRadioButton(QString::number(k), frame);
        o->setObjectName(QString("Opt1_%1").arg(k));
        o->setFocusPolicy(Qt::ClickFocus);
        set->addButton(o);
        Opt1.add(k, o);
        row->addWidget(o);
      }
      fields->addWidget(frame, i - 1, 1, Qt::AlignLeft);
      // The condition's own box is never shown: the options show it.
      addEntryBox(txtInp, i, 10)->setVisible(false);
    } else {
      QLineEdit* box = addEntryBox(txtInp, i, 10);
      box->setFixedWidth(DigitsWidth(box, 10));
      box->setAlignment(Qt::AlignCenter);
      SetBackColor(box, Colour::White);
      fields->addWidget(box, i - 1, 1, Qt::AlignLeft);
      fields->addWidget(addUnitLabel(i, "mm"), i - 1, 2);
    }
  }
  left->addLayout(fields);
  left->addSpacing(10);
  cmdDeleteStorms = MakeButton(this, "cmdDeleteStorms", " Delete Storms", {.captionPadding = 40, .height = 32});
  left->addWidget(cmdDeleteStorms, 0, Qt::AlignLeft);
  left->addStretch();
  body->addLayout(left);

  // Right: the note on the grid, and the grid.
  auto* right = new QVBoxLayout;
  right->addWidget(addComment(1, "Click row in grid to edit previously entered data.  RIGHT click to delete row."));
  // A row for every storm: the grid shows the rows on the screen only.
  auto* t = new GridTable(kDataRows, kStormFields, this);
  t->setObjectName("MSFlexGrid1");
  SetUpFixedGrid(t);
  const QStringList headings = {"Storm Id", "Rain Gage Id", "Start", "Rain", "Rain Table Id", "ARC", "2-Yr"};
  t->setHorizontalHeaderLabels(headings);
  // Widths of 1100, 600 and 450 twips, widened where a heading would not fit.
  const int twips[] = {1100, 1100, 600, 600, 1100, 450, 600};
  int width = 0;
  for (int c = 0; c < kStormFields; ++c) {
    const bool centred = c == 2 || c == 3 || c == 5 || c == 6;
    const Qt::Alignment alignment = centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    t->cells()->setHeaderAlignment(c, alignment);
    SetColumnAlignment(t, c, alignment);
    const int w = std::max(twips[c] / 15, t->fontMetrics().horizontalAdvance(headings[c]) + 16);
    t->setColumnWidth(c, w);
    width += w;
  }
  const int rowHeight = t->verticalHeader()->defaultSectionSize();
  t->setFixedSize(width + t->verticalScrollBar()->sizeHint().width() + 2 * t->frameWidth(),
                  t->horizontalHeader()->sizeHint().height() + kDataRows * rowHeight + 2 * t->frameWidth());
  MSFlexGrid1 = t;
  right->addWidget(t);
  right->addStretch();
  body->addLayout(right);
  outer->addLayout(body);

  txtHelp = MakeHelpBox(this, 110);
  outer->addLayout(helpAndButtons(txtHelp, "      No Changes    (Close)", "Accept Changes  (Close)"));

  // Tab follows the order of the fields; the options take no Tab.
  setTabChain({cmbInp[1], cmbInp[2], txtInp[3], txtInp[4], cmbInp[5], txtInp[7], cmdDeleteStorms, cmdCancel,
               cmdFinished});

  connect(cmdDeleteStorms, &QPushButton::clicked, this, &frmStorm::cmdDeleteStorms_Click);
  RouteRecordControls(this, router());
  new TableGridMouse(
      this, MSFlexGrid1, [this](Qt::MouseButton b, int row) { MSFlexGrid1_MouseDown(b, row); },
      [this](Qt::MouseButton b, int row) { MSFlexGrid1_MouseUp(b, row); }, [this] { return closing(); });
  finishFrame();
}

QtGrid frmStorm::grid() const { return QtGrid(MSFlexGrid1, 1); }

BoxSetter frmStorm::boxes() {
  return [this](int index, const std::string& text) {
    if (IdentifierBox* box = cmbInp.find(index)) {
      box->setAccepted(text);
      box->setColour(Colour::White);
    } else if (QLineEdit* box = txtInp.find(index)) {
      box->setText(ToQ(text));
      SetBackColor(box, Colour::White);
    }
  };
}

void frmStorm::Form_Load() {
  Session& s = session();
  loadFrame();
  lblInUnit[3]->setText("hr");
  lblInUnit[4]->setText(ToQ(s.UnitLabels.DepthUnit));
  lblInUnit[7]->setText(ToQ(s.UnitLabels.DepthUnit));

  g_ = GridState{};
  g_.GridFirstRow = 1;
  g_.GridFirstCol = 0;
  g_.GridBoxOffset = 1;
  g_.GridRowCount = 0;
  g_.GridRow = kNoRow;
  g_.GridSelRow = kNoRow;

  // The section in one pass, straight into the grid's rows; one row below the last storm kept free.
  int n = 0;
  kept_.Clear();
  MSFlexGrid1->cells()->assign(
      [&](const GridModel::RowSink& add) {
        ForEachStormLine(
            sectionFile(),
            [&](const StormFields& fields) {
              add(fields.data());
              ++n;
            },
            &kept_, &lead_);
      },
      1, kDataRows);
  g_.GridRowCount = n;

  txtInp[6]->setText("2");
  Opt1[2]->setChecked(true);

  NameList stormNames, gages;
  loadStormList(stormNames);
  loadRainGageList(gages);
  cmbInp[1]->setSorted(false);
  cmbInp[5]->setSorted(false);
  cmbInp[1]->setList(stormNames);
  cmbInp[2]->setList(gages);
  cmbInp[5]->setList(RainTableListNames());
}

std::string frmStorm::FieldText(int index) const {
  if (IdentifierBox* box = cmbInp.find(index)) return box->accepted();
  return FromQ(txtInp[index]->text());
}

void frmStorm::PaintField(int index, int colour) {
  if (IdentifierBox* box = cmbInp.find(index))
    box->setColour(colour);
  else
    SetBackColor(txtInp[index], colour);
}

void frmStorm::SetAntecedentOption() {
  const AntecedentChoice a = AntecedentOption(FromQ(txtInp[6]->text()));
  if (a.writeTwo) txtInp[6]->setText("2");
  if (a.option >= 1) {
    Opt1[a.option]->setChecked(true);
    return;
  }
  // A condition none of the options names: none is chosen, the text stays as read.
  QButtonGroup* set = Opt1[1]->group();
  set->setExclusive(false);
  for (int k = 1; k <= 3; ++k) Opt1[k]->setChecked(false);
  set->setExclusive(true);
}

void frmStorm::LookUpCombination() {
  g_.GridRow = kNoRow;
  const std::string storm = Trim(FieldText(StormField::Storm));
  const std::string gage = Trim(FieldText(StormField::RainGage));
  QtGrid q = grid();
  for (int r = 1; r <= g_.GridRowCount; ++r) {
    if (Trim(q.Text(r, 0)) != storm || Trim(q.Text(r, 1)) != gage) continue;
    g_.GridRow = r;
    GridRowToBoxes(boxes(), q, g_);
    SetAntecedentOption();
    break;
  }
  if (g_.GridRow > kScrollAfter) q.SetTopRow(g_.GridRow - 8);
}

void frmStorm::StoreStormRow() {
  QtGrid q = grid();
  if (g_.GridRow == kNoRow || g_.GridRow > g_.GridRowCount) {
    ++g_.GridRowCount;
    g_.GridRow = g_.GridRowCount;
  }
  if (q.Rows() <= g_.GridRow + 1) q.AddRow();
  for (int c = 0; c < kStormFields; ++c) q.SetText(g_.GridRow, c, FieldText(c + 1));
  if (g_.GridSelRow != g_.GridRow) SelectTableRow(q, g_, boxes(), true);
}

void frmStorm::CheckStormEntry(int& index) {
  if (index < 1 || index > kStormFields) return;
  EntryOk = true;
  const std::string t = Trim(FieldText(index));
  if (!t.empty() && (index == StormField::Storm || index == StormField::RainGage) &&
      !Trim(FieldText(StormField::Storm)).empty())
    LookUpCombination();
  const FieldCheck r = CheckStormField(index, FieldText(index), session().EnglishUnits);
  if (!r.accepted) {
    EntryOk = false;
    PaintField(index, Colour::Red);
    --index;
    return;
  }
  PaintField(index, r.colour);
  // The row takes every field as it stands, a red or yellow one included.
  if (!Trim(FieldText(StormField::Storm)).empty() && !Trim(FieldText(StormField::RainTable)).empty())
    StoreStormRow();
}

void frmStorm::FocusNextStormField(int& index, int keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  ++index;
  if (index == StormField::Antecedent) index = StormField::Rain2yr;
  if (index > kStormFields) index = 1;
  if (index < 1) index = 1;
  QWidget* next = IsIdentifierBox(index) ? static_cast<QWidget*>(cmbInp[index]) : static_cast<QWidget*>(txtInp[index]);
  next->setFocus(Qt::TabFocusReason);
}

void frmStorm::cmbInp_GotFocus(int index) {
  cmbInp[index]->enter();
}

void frmStorm::cmbInp_LostFocus(int& index) {
  IdentifierBox* box = cmbInp[index];
  const std::string text = box->leave();
  box->addToList(text);
  CheckStormEntry(index);
}

void frmStorm::cmbInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter) return;
  cmbInp_LostFocus(index);
  FocusNextStormField(index, keyAscii);
  keyAscii = 0;
}

void frmStorm::txtInp_LostFocus(int& index) { CheckStormEntry(index); }

void frmStorm::txtInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter) return;
  txtInp_LostFocus(index);
  FocusNextStormField(index, keyAscii);
  keyAscii = 0;
}

void frmStorm::opt1_MouseDown(int index) {
  txtInp[6]->setText(QString::number(index));
  Opt1[index]->setChecked(true);
  int field = StormField::Antecedent;
  CheckStormEntry(field);
}

// The options are chosen with the mouse only: the focus passes to the 2-year rainfall.
void frmStorm::opt1_GotFocus(int) { router().handOffFocus(txtInp[7]); }

void frmStorm::MSFlexGrid1_MouseDown(Qt::MouseButton, int row) {
  if (row <= 0) return;  // the heading row, or no row: the current row stays
  g_.GridRow = std::min(row, g_.GridRowCount + 1);
  QtGrid q = grid();
  SelectTableRow(q, g_, boxes(), true);
  GridRowToBoxes(boxes(), q, g_);
  SetAntecedentOption();
}

void frmStorm::MSFlexGrid1_MouseUp(Qt::MouseButton button, int) {
  if (button != Qt::RightButton) return;
  if (g_.GridRow < 1 || g_.GridRow > g_.GridRowCount) return;
  if (MsgBox("Delete Storm Id - Rain Gage Id combination Row ?", MsgButtons::YesNo, MsgIcon::Question, kTitle) !=
      MsgResult::Yes)
    return;
  QtGrid q = grid();
  DeleteTableRow(q, g_, boxes());
  SetAntecedentOption();
  // The grid shrinks back by the freed row while it has more than its first rows.
  if (q.Rows() > kDataRows + 1) q.RemoveRow(g_.GridRowCount + 1);
}

void frmStorm::cmdDeleteStorms_Click() {
  // The deleted storms' standard rain tables leave the open rainfall distribution window's list
  // (Accept then takes them out of the section); the user's own tables stay in both. A window
  // that is not open is left alone.
  QtGrid q = grid();
  std::unordered_set<std::string> removed;
  for (int r = 1; r < q.Rows(); ++r) {
    const std::string table = q.Text(r, StormField::RainTable - 1);
    if (!Trim(table).empty() && removed.insert(table).second && IsStandardRainTable(table))
      frmRainDist::RemoveFromLoadedWindow(table);
  }
  // No storm row is left: new storms start at row 1 of a grid of its first size.
  UnhighlightRow(q, g_);
  MSFlexGrid1->clearContents();
  MSFlexGrid1->setRowCount(kDataRows);
  g_.GridRowCount = 0;
  g_.GridRow = kNoRow;
  g_.GridSelRow = kNoRow;
  MSFlexGrid1->scrollToTop();
  SetSectionRow(kRainDistRow, "     " + session().SectionTitle[kRainDist]);
}

std::vector<StormRecord> frmStorm::StormRows() const {
  std::vector<StormRecord> rows;
  rows.reserve(static_cast<size_t>(std::max(0, g_.GridRowCount)));
  QtGrid q = grid();
  for (int r = 1; r <= g_.GridRowCount; ++r) {
    StormRecord s;
    for (int c = 0; c < kStormFields; ++c) s.cells[c] = q.Text(r, c);
    rows.push_back(std::move(s));
  }
  return rows;
}

// The storms and the rain tables they name are written together: the standard tables the storms
// (or the stability/freeboard section) name join the rainfall distributions, and those no section
// names any longer leave them; the user's own tables stay.
bool frmStorm::writeSection(const std::string& file) {
  FilesReplacedTogether files;
  WriteStormLines(files.start(file), StormRows(), &kept_, &lead_);
  AddSettledRainTables(NamedRainTables(&files), files);
  return writeTogether(files);
}

std::string frmStorm::acceptQuestion() { return StormTextLeftOut(StormRows(), kept_, &lead_); }

}  // namespace syl

#include "moc_frmStorm.cpp"
