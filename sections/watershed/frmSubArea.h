// The sub-area window: one sub-area of the SUB-AREA section at a time, with its receiving
// reach, rain gage, drainage area, curve number, time of concentration, output codes and
// curve-number adjustment, and the buttons that open its three detail windows (land uses, time
// of concentration by the velocity method and by the lag method).
//
// The detail windows are registered by their own code:
//     frmSubArea::RegisterDetailWindow(SubAreaDetail::Lag, [](frmSubArea& owner) -> QWidget* {
//       auto* w = new frmTcLag(owner);  // works on SubAreaData().CurrentSubArea
//       ShowFormTopLeft(w);
//       return w;
//     });
// Its procedures are the record-window base's steps over the sub-area's field table: ShowSubArea
// is showRecord (and recordShown, the buttons brought up to date), StoreSubArea storeRecord,
// CheckSubAreaEntry checkEntry, AdvanceSubAreaFocus the base's Enter (EnterStyle::CheckThenMove)
// with nextBox; the event handlers keep their names there.
//
// A detail window finds its sub-area by SubAreaData().CurrentSubArea.handle, reads boxes 4, 5,
// 50 and 51 through BoxText, and may set box 6 through SetTimeOfConcentration. Its close()
// must leave without writing (its own Cancel): this window closes the detail windows it opened
// that way when it closes itself. While the window a button opened is shown, a second press
// brings it forward as it stands. Until a detail window is registered its button opens nothing.
#pragma once
#include <QPointer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "sections/watershed/SubAreaRules.h"
#include "toolkit/RecordWindow.h"

namespace syl {

class frmSubArea : public RecordWindow {
  Q_OBJECT
 public:
  // Opens a detail window for `owner` and returns it (shown), or nullptr.
  using DetailOpener = std::function<QWidget*(frmSubArea& owner)>;
  // Registers the opener of a detail window; an empty one removes it.
  static void RegisterDetailWindow(SubAreaDetail which, DetailOpener opener);
  // Registers the land-use window's "Return to Sub-Area", run unseen before the lag window opens
  // while "Land Use Details" is shown: it brings the land-use rows and the current sub-area's
  // weighted curve number and land-use area up to date and writes the section. It answers false
  // when the section could not be written; the lag window then does not open.
  static void RegisterLandUseReturn(std::function<bool(frmSubArea& owner)> finish);

  explicit frmSubArea(QWidget* parent = nullptr);
  ~frmSubArea() override;

  // For the detail windows: the text of a box as it stands (4, 5, 6, 50, 51; 1-3 the combos'
  // accepted names), and setting box 6.
  std::string BoxText(int box) const { return entryText(box); }
  void SetTimeOfConcentration(const std::string& text);

  void UpdateSubAreaButtons();

  // The current sub-area, named in the identifier combo, whose boxes are shown; 0 for none.
  int CurrentSubArea() const { return current_ > 0 ? current_ : 0; }
  int DisplayedSubArea() const { return CurrentSubArea(); }

  ControlArray<QPushButton> cmdSub;    // 0 "Land Use Details", 1 "Tc Velocity", 2 "Tc Lag"

  void cmdSub_Click(int index);

 protected:
  // Reads "~SubArea.tmp" into the sub-area table and fills the lists.
  void loadSection() override;
  // Checks box `box` and paints it (CheckSubAreaBox); an accepted entry goes into the current
  // sub-area at once.
  bool checkEntry(int box) override;
  bool writeRecords(const std::string& file) override;
  std::string acceptQuestion() override;
  // Enter passes over the boxes the rules hide (see the .cpp).
  int nextBox(int box) const override;
  void listBoxEntered(int index) override;
  void recordShown(int k) override;
  void recordChosen() override;
  void recordDeleted() override;

  void activated() override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void buildControls();
  void OpenDetail(SubAreaDetail which);
  // Closes the open detail windows, which leave without writing.
  void CloseDetails();

  std::vector<QPointer<QWidget>> details_;
  std::array<QPointer<QWidget>, 3> shownDetail_;  // the last window of each kind opened
  SubAreaButtons shown_;
  // An empty section starts with its first, still unmade, sub-area current: entries are taken
  // but have nowhere to go until an identifier makes it.
  bool emptySlot_ = false;
};

}  // namespace syl
