/*
 * Carries a dam-design section from its file to the boxes and back through kept_, the record of
 * the lines as read. Form_Load fills the fields through loadFields and then makes kept_ by
 * comparing the lines read with what sectionLines builds from those fields. Activation refreshes
 * the units and may put a newly taken rainfall into kept_. acceptQuestion and addSectionFiles both
 * weigh kept_ against the current sectionLines, so the question and the write rest on the same two
 * inputs. The session supplies the units and the other section's file path.
 */
#include "sections/damdesign/DamDesignWindow.h"

#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "platform/Text.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/SectionList.h"
#include "toolkit/Session.h"

namespace syl {

DamDesignWindow::DamDesignWindow(const char* name, int section, const RainfallPlace& ownPlace, int otherSection,
                                 const RainfallPlace& otherPlace, const char* caption, const char* helpCode,
                                 QWidget* parent)
    : EntryWindow(name, section, caption, helpCode, parent),
      ownPlace_(ownPlace),
      otherSection_(otherSection),
      otherPlace_(otherPlace),
      title_(kSectionTitles[section]) {
  if (title_.ends_with(':')) title_.pop_back();  // the header's colon
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setHelpOnActivation();
}

// The order matters: the units come before loadFields because the window's checks use them, and
// kept_ comes last because sectionLines can only be built from filled fields.
void DamDesignWindow::Form_Load() {
  loadFrame();
  showUnits();
  const std::vector<std::string> lines = ReadSectionLines(sectionFile(), std::numeric_limits<int>::max());
  loadFields({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(lines.size(), 4))});
  kept_ = KeepDamDesignLines(lines, sectionLines());
}

void DamDesignWindow::addSectionFiles(const std::string& file, const std::string* rainfall,
                                      FilesReplacedTogether& files) {
  files.add(file, LinesToWrite(kept_.get(), sectionLines()));
  if (!rainfall || !otherMarked()) return;
  const WritingSection other(otherSection_);
  // When no lines come back, only the window's own section is added to the set.
  if (std::optional<std::vector<std::string>> lines = LinesWithRainfall(otherFile(), otherPlace_, *rainfall))
    files.add(otherFile(), std::move(*lines));
}

std::string DamDesignWindow::acceptQuestion() { return DamDesignTextLeftOut(kept_.get(), sectionLines(), title_); }

void DamDesignWindow::activated() {
  showUnits();  // they may have changed in the identifier window meanwhile
  // The rainfall taken is no change of the user's: a section kept as read keeps it in its place.
  if (const std::optional<std::string> taken = takeOtherRainfall()) kept_ = KeepTakenRainfall(kept_, ownPlace_, *taken);
}

void DamDesignWindow::showUnits() {
  const UnitLabelSet& units = session().UnitLabels;
  for (auto& [i, unit] : lblInUnit) unit->setText(ToQ(units.DepthUnit));
  setFieldUnits(units);
}

bool DamDesignWindow::otherMarked() const { return SectionMarked(otherSection_); }

const std::string& DamDesignWindow::otherFile() const { return session().TempFile[otherSection_]; }

std::string DamDesignWindow::otherRainfallRefusal(const std::string& rainfall) const {
  if (!otherMarked()) return {};
  const WritingSection other(otherSection_);
  return RainfallRefusal(otherFile(), otherPlace_, rainfall);
}

// The description box has only a minimum width and may grow with the window, while a field box
// stays fixed at ten digits.
QLineEdit* DamDesignWindow::addFieldBox(int index) {
  QLineEdit* box = addEntryBox(txtInp, index, index == 0 ? kDamDescriptionLength : kDamFieldWidth);
  if (index == 0)
    box->setMinimumWidth(DigitsWidth(this, 60, 24));
  else
    box->setFixedWidth(DigitsWidth(this, 10));
  return box;
}

QLabel* DamDesignWindow::addDepthUnit(int index) { return addUnitLabel(index, "mm  "); }

QLabel* DamDesignWindow::columnHead(const char* text) {
  auto* l = new QLabel(text, this);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

void DamDesignWindow::finishColumns(QVBoxLayout* outer, QVBoxLayout* left, QVBoxLayout* right) {
  // The stretch below each column takes up the spare height, so columns of unequal length both
  // start at the top.
  left->addStretch();
  right->addStretch();
  auto* body = new QHBoxLayout;
  body->setSpacing(16);
  body->addLayout(left);
  body->addLayout(right);
  outer->addLayout(body);

  txtHelp = MakeHelpBox(this, 110);
  outer->addLayout(helpAndButtons(txtHelp, "No Changes     (Close)", "Accept Changes     (Close)"));

  router().route(txtInp, {.KeyPress = [this](int i, int& key) { txtInp_KeyPress(i, key); },
                          .LostFocus = [this](int i) { txtInp_LostFocus(i); }});
  finishFrame();
}

void DamDesignWindow::showEvent(QShowEvent* e) {
  EntryWindow::showEvent(e);
  Form_Activate();
}

}  // namespace syl

#include "moc_DamDesignWindow.cpp"
