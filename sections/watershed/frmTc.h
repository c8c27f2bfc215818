// The velocity-method time-of-concentration window of one sub-area: a sheet-flow segment, two
// shallow concentrated segments and two channel segments, each with its velocity and travel
// time, and their sum. The sub-area window opens it with "Tc Velocity" for the sub-area it
// shows; Accept puts the segment fields back into that sub-area (found again by its handle) and
// into the SUB-AREA section file as it stands, and hands the total to the sub-area window's
// time-of-concentration box while that window still shows the sub-area. The rules live in TcForm
// (TcVelocity.h); the grid's rows are the segments (kTcSegments), its columns kTcColumns, and its
// boxes the fields of the segments' lines (kSubAreaLines) and their results.
#pragma once
#include <QPointer>
#include <string>

#include "sections/watershed/TcVelocity.h"
#include "toolkit/EntryWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace syl {

class frmSubArea;

class frmTc : public EntryWindow {
  Q_OBJECT
 public:
  explicit frmTc(frmSubArea* owner = nullptr, QWidget* parent = nullptr);

  // Finds the sub-area handed over (SubAreaData().CurrentSubArea) and shows it.
  void Form_Load() override;

  // Event handlers, by the control's index.
  void txtInp_KeyPress(int index, int& keyAscii);
  void cmbInp_KeyPress(int index, int& keyAscii);
  void cmbInp_GotFocus(int index);
  void cmbInp_LostFocus(int index);
  void cmdDelCur_Click();
  void lblHeader_MouseDown() override;
  void lblInput_MouseDown(int index) override;

  // Tab and Enter: check the field and move the focus on.
  void TcEntryKeyPress(int& index, int& keyAscii);
  const TcForm& form() const { return form_; }

  ControlArray<QLineEdit> txtInp;  // 0 rainfall, the segments' fields and results, 29 the total
  ControlArray<QComboBox> cmbInp;  // the surfaces: 15 sheet, 18 and 34 shallow
  QLabel* lblRainfall = nullptr;   // "2-Yr Rainfall"
  QLabel* lblMissing = nullptr;    // "2-Yr Rainfall for Sheet Flow is missing"
  QPushButton* cmdDelCur = nullptr;

 protected:
  bool acceptWrites() const override { return handle_ != 0; }
  // The text of a sub-area's lines that the write would leave out (MergedDetailsTextLeftOut).
  std::string acceptQuestion() override;
  bool writeSection(const std::string& file) override;
  // Activation (also when shown, since the offscreen platform may send none): the dam-design
  // sections' 2-year rainfall taken.
  void activated() override;
  void showEvent(QShowEvent* e) override;

 private:
  void buildControls();
  // The boxes, lists and rainfall label as the form holds them.
  void Show();
  void ShowRainfallBox();

  TcForm form_;
  QPointer<frmSubArea> owner_;
  SubAreaHandle handle_ = 0;
  bool showing_ = false;  // Show() is setting the controls: their change signals are not the user's
};

// Registers the window as the sub-area window's "Tc Velocity".
void RegisterTcWindow();

}  // namespace syl
