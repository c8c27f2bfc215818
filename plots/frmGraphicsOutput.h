// "Graphics Output": the choice of what to plot from the model's printed-page file after a run.
// Hydrographs at one location for one storm, at one location for several storms or for one
// storm at several locations; or the peak flow of one storm against drainage area at the
// sub-areas, the reaches and the outlet. Display reads the printed-page file into an output plot
// request and shows it in the plot window; the window writes no file.
#pragma once
#include <QWidget>
#include <string>

#include "plots/PlotRequest.h"
#include "plots/frmIO_Plots.h"
#include "toolkit/ControlArray.h"
#include "toolkit/ControlRouter.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace syl {



class frmGraphicsOutput : public QWidget {
  Q_OBJECT
 public:
  explicit frmGraphicsOutput(QWidget* parent = nullptr);
  ~frmGraphicsOutput() override;

  // The window's load: caption, help code, the storm, sub-area and reach lists.
  void Form_Load();

  void opt1_Click(int index);
  void Opt2_Click(int index);
  void cmbInp_Click(int index);
  void cmbInp_LostFocus(int index);
  void cmbInp_KeyPress(int index, int& keyAscii);
  void cmbInp_DblClick(int index);
  void Chk7_Click();
  void Opt6_Click(int index);
  void List1_Click(QListWidgetItem* item);
  void CmdPlot_Click();
  void lblInput_MouseDown(int index);
  void CheckDisplayReady();
  // Mode 1 adds text to the multiple list, -1 removes it; ok is false when an addition is refused.
  void UpdateMultipleList(int mode, const std::string& text, bool& ok);

  // The request the last Display built, with what the printed-page reader put in it.
  const PlotRequest& LastRequest() const { return request_; }
  frmIO_Plots* PlotWindow() const { return frmIO_Plots::OutputPlot(); }

  // The multiple choice: 1 None, 2 Storm, 4 Location.
  int MultipleChoice() const;

  QLabel* lblHeader = nullptr;
  ControlArray<QLabel> lblInput;  // 0-3, 5-7
  ControlArray<QLabel> FrameLabel;  // 3, 4
  ControlArray<QRadioButton> opt1;  // 1 Hydrograph, 2 Peak Flow
  ControlArray<QRadioButton> Opt2;  // 1 None, 2 Storm, 4 Location
  ControlArray<QRadioButton> Opt3;  // 1 cfs, 2 csm
  ControlArray<QCheckBox> Chk4;     // 1 Sub-Area, 2 Reach, 3 Outlet
  ControlArray<QComboBox> cmbInp;   // 3 storm, 5 sub-area, 6 reach
  ControlArray<QRadioButton> Opt6;  // 1 Upstream, 2 Downstream
  QCheckBox* Chk7 = nullptr;
  QListWidget* List1 = nullptr;
  QLabel* ListLabel = nullptr;
  QTextEdit* txtHelp = nullptr;
  QPushButton* CmdPlot = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  void Leave(int index);
  void ShowReachEnds();
  void UnsetReachEnds();
  void ClearBox(int index);
  bool Chosen(int index) const;
  std::string BoxText(int index) const;
  void ShowList(bool shown);

  QGroupBox* fraKind = nullptr;
  QGroupBox* fraMultiple = nullptr;
  QGroupBox* fraUnits = nullptr;
  QGroupBox* fraLocations = nullptr;
  QGroupBox* fraReachEnd = nullptr;
  QWidget* rowStorm = nullptr;
  QWidget* rowSubArea = nullptr;
  QWidget* rowReach = nullptr;
  QWidget* rowOutlet = nullptr;
  ControlRouter router_;
  PlotRequest request_;
};

}  // namespace syl
