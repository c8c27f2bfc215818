/*
 * Fills a two-column grid from the user's soil file and lets a find box move the selection through
 * it. Form_Load reads and sorts the rows into rows_, and the find box searches that same list, so
 * a place in rows_ gives the grid row. ShowDisplaySoil keeps one window at a time and runs
 * Form_Load on a new one before showing it, as the constructor only builds the controls.
 */
#include "sections/watershed/frmDisplaySoil.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/FileOps.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"
#include "toolkit/TableGrid.h"

namespace syl {

namespace {

// Twips are divided as whole numbers: 2000 / 15 gives 133 pixels for the name and 900 / 15 gives
// 60 for the group.
constexpr int kTwipsPerPixel = 15;
constexpr int kNameWidth = 2000 / kTwipsPerPixel;
constexpr int kGroupWidth = 900 / kTwipsPerPixel;

}  // namespace

frmDisplaySoil::frmDisplaySoil(QWidget* parent) : QWidget(parent) {
  setObjectName("frmDisplaySoil");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Display Local Soil/HSG");

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(12, 10, 12, 12);
  outer->setSpacing(8);

  // A row for every soil of the user's file: the grid shows the rows on the screen only.
  MSFlexGrid1 = new GridTable(1, 2, this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  SetUpGridWidget(MSFlexGrid1);
  MSFlexGrid1->setFocusPolicy(Qt::NoFocus);  // read-only: the find box keeps the keys
  MSFlexGrid1->setHorizontalHeaderLabels({"Soil Identifier ", "HSG "});
  MSFlexGrid1->cells()->setHeaderAlignment(1, Qt::AlignCenter);
  SetColumnAlignment(MSFlexGrid1, 1, Qt::AlignCenter);
  MSFlexGrid1->verticalHeader()->setVisible(false);
  MSFlexGrid1->horizontalHeader()->setStretchLastSection(false);
  MSFlexGrid1->setColumnWidth(0, kNameWidth);
  MSFlexGrid1->setColumnWidth(1, kGroupWidth);
  MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const int scrollWidth = MSFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The scroll bar and both frame edges are added to the 133 + 60 pixels of the columns, since no
  // horizontal scroll bar could reach a column cut off.
  MSFlexGrid1->setFixedSize(kNameWidth + kGroupWidth + scrollWidth + 2 * MSFlexGrid1->frameWidth(), 260);
  outer->addWidget(MSFlexGrid1);

  auto* findRow = new QHBoxLayout;
  auto* label = lblInput.add(1, new QLabel("Find in Soil List:", this));
  label->setObjectName("lblInput_1");
  auto* find = txtInp.add(1, new QLineEdit(this));
  find->setObjectName("txtInp_1");
  findRow->addWidget(label);
  findRow->addWidget(find, 1);
  outer->addLayout(findRow);

  cmdCancel = MakeButton(this, "cmdCancel", "  Close   ", 120);
  outer->addWidget(cmdCancel, 0, Qt::AlignHCenter);

  connect(find, &QLineEdit::textChanged, this, &frmDisplaySoil::txtInp_Change);
  connect(cmdCancel, &QPushButton::clicked, this, &frmDisplaySoil::cmdCancel_Click);
  setFixedSize(sizeHint());
}

void frmDisplaySoil::Form_Load() {
  g_ = GridState{};
  g_.GridSelRow = kNoRow;
  g_.GridRow = kNoRow;
  const std::string& file = session().LocalSoilFile;
  rows_.clear();
  if (FileLength(file) > 0) {
    rows_ = ReadLocalSoilFile(file);
    SortSoilRows(rows_);
  } else {
    rows_.push_back({});  // a missing or empty file: the heading and one empty row
  }
  MSFlexGrid1->cells()->assign(
      [this](const GridModel::RowSink& add) {
        for (const LocalSoilItem& soil : rows_) {
          const std::string_view cells[] = {soil.Name, soil.Groups};
          add(cells);
        }
      },
      0, 0);
  // The empty row shown for a missing or empty file is not counted, so the count is 0 there
  // although rows_ holds one row.
  g_.GridRowCount = FileLength(file) > 0 ? static_cast<int>(rows_.size()) : 0;
}

void frmDisplaySoil::txtInp_Change() {
  QLineEdit* find = txtInp[1];
  const std::string text = FromQ(find->text());
  const std::string trimmed = Trim(text);
  if (trimmed != text) {
    find->setText(ToQ(trimmed));  // changes the box again, which searches
    // The nested call has already searched with the trimmed text.
    return;
  }
  if (trimmed.empty()) return;
  const int found = FindSoilRow(rows_, trimmed);
  // FindSoilRow counts from 0 and the grid from 1 below its heading, so index 4 becomes row 5.
  // Without a match GridRow is reset, but the grid keeps its scroll position and selection.
  g_.GridRow = found < 0 ? kNoRow : found + 1;
  if (found < 0) return;
  QtGrid grid(MSFlexGrid1, 1);
  grid.SetTopRow(g_.GridRow);
  SelectTableRow(grid, g_, nullptr, false);
}

void frmDisplaySoil::cmdCancel_Click() { close(); }

frmDisplaySoil* ShowDisplaySoil() {
  static QPointer<frmDisplaySoil> form;
  // Deleting the hidden form at once empties the QPointer, so the next test builds a new form that
  // reads the file again.
  if (form && !form->isVisible()) delete form.data();  // closed, waiting for its deletion
  if (!form) {
    form = new frmDisplaySoil;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->Form_Load();
  }
  ShowFormTopLeft(form);
  return form;
}

}  // namespace syl

#include "moc_frmDisplaySoil.cpp"
