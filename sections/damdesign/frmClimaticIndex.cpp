/*
 * Shows three linked combos over a station look-up whose state lies in lookup_. Each pick or
 * released key hands the combo's current text to lookup_, and Show then copies the lists, texts,
 * result and OK state back into the controls. Form_Load has to succeed before the dialog is shown,
 * since it reads the stations and makes the first choice.
 */
#include "sections/damdesign/frmClimaticIndex.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "toolkit/Session.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "sections/damdesign/frmPSH.h"
#include "toolkit/EntryWindow.h"

namespace syl {

namespace {

void ShowList(QComboBox* combo, const std::vector<std::string>& items, const std::string& text) {
  QStringList list;
  for (const std::string& s : items) list << ToQ(s);
  QStringList shown;
  for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
  // Show may run in the middle of typing, so the combo is touched only where it differs, and its
  // signals are held back meanwhile.
  const QSignalBlocker block(combo);
  // Clearing also empties the edit text, which the next step puts back.
  if (shown != list) {
    combo->clear();
    combo->addItems(list);
  }
  if (combo->currentText() != ToQ(text)) {
    // The current item follows the text when the list has it; otherwise only the edit text is
    // replaced.
    const int at = combo->findText(ToQ(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0) combo->setCurrentIndex(at);
    combo->setEditText(ToQ(text));
  }
}

}  // namespace

frmClimaticIndex::frmClimaticIndex(frmPSH* psh) : PshDialog(psh, "frmClimaticIndex", "Climatic Index") {
  QGridLayout* g = grid();
  const int comboWidth = fontMetrics().horizontalAdvance("0") * 28;
  auto addCombo = [&](int row, const char* caption, const char* name) {
    g->addWidget(new QLabel(caption, this), row, 0);
    QComboBox* c = MakeEntryCombo(this, name);
    c->setMinimumWidth(comboWidth);
    c->installEventFilter(this);
    // A key release may arrive at the combo or at its inner line edit, so both are watched.
    c->lineEdit()->installEventFilter(this);
    g->addWidget(c, row, 1);
    return c;
  };
  stateCombo = addCombo(0, "State:", "stateCombo");
  countyCombo = addCombo(1, "County:", "countyCombo");
  stationCombo = addCombo(2, "Station:", "stationCombo");
  g->addWidget(new QLabel("Climatic Index:", this), 3, 0);
  outputText = new QLabel(this);
  outputText->setObjectName("outputText");
  outputText->setFrameShape(QFrame::Box);
  outputText->setAutoFillBackground(true);
  QPalette p = outputText->palette();
  p.setColor(QPalette::Window, Qt::white);
  outputText->setPalette(p);
  outputText->setMinimumWidth(fontMetrics().horizontalAdvance("0") * 14);
  g->addWidget(outputText, 3, 1, Qt::AlignLeft);
  addOkButton();

  // activated comes from the user's choice only, so the changes Show makes do not come back here.
  connect(stateCombo, &QComboBox::activated, this, [this] { stateChanged(); });
  connect(countyCombo, &QComboBox::activated, this, [this] { countyChanged(); });
  connect(stationCombo, &QComboBox::activated, this, [this] { stationChanged(); });
}

bool frmClimaticIndex::Form_Load() {
  const std::string path = session().AppDir + kStationFileName;
  std::vector<StationRecord> records;
  if (!ReadStationFile(path, records)) {
    MsgBox("Unable to read file: " + path, MsgButtons::OK, MsgIcon::Warning, "Climatic Index");
    return false;
  }
  lookup_ = StationLookup(std::move(records));
  lookup_.Open();
  Show();
  // After Show, so that the fixed size allows for the filled lists.
  setFixedSize(sizeHint());
  return true;
}

void frmClimaticIndex::Show() {
  ShowList(stateCombo, lookup_.states(), lookup_.stateText());
  ShowList(countyCombo, lookup_.counties(), lookup_.countyText());
  ShowList(stationCombo, lookup_.stations(), lookup_.stationText());
  outputText->setText(ToQ(lookup_.output()));
  cmdOK->setEnabled(lookup_.okEnabled());
}

void frmClimaticIndex::stateChanged() {
  lookup_.stateChanged(FromQ(stateCombo->currentText()));
  Show();
}

void frmClimaticIndex::countyChanged() {
  lookup_.countyChanged(FromQ(countyCombo->currentText()));
  Show();
}

void frmClimaticIndex::stationChanged() {
  lookup_.stationChanged(FromQ(stationCombo->currentText()));
  Show();
}

// Every key released in a combo's text is a possible change of that text.
bool frmClimaticIndex::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    if (watched == stateCombo || watched == stateCombo->lineEdit()) stateChanged();
    if (watched == countyCombo || watched == countyCombo->lineEdit()) countyChanged();
    if (watched == stationCombo || watched == stationCombo->lineEdit()) stationChanged();
  }
  // The key is only observed and goes on to its normal handling.
  return QDialog::eventFilter(watched, event);
}

void frmClimaticIndex::cmdOK_Click() {
  if (!lookup_.okEnabled()) return;
  // A copy, taken before handBack closes the dialog that owns lookup_.
  const std::string index = lookup_.output();
  handBack([&index](frmPSH& psh) { psh.LookedUp(index); });
}

}  // namespace syl
