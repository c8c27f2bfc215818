// The stream reach window: the reaches of the STREAM REACH section with their receiving
// reach, cross section, structure, lengths, output codes, base flow and split flow.
//
// Its procedures are the record-window base's steps over the reach's field table: ShowReach is
// showRecord (and recordShown, the share painted red), StoreReach storeRecord, ClearReachBoxes
// emptyBoxes of a new reach's fields, CheckReachEntry checkEntry, MoveToNextReachField the
// base's Enter (EnterStyle::MoveThenCheck); the event handlers keep their names there.
#pragma once
#include <string>

#include "sections/network/Reach.h"
#include "toolkit/RecordWindow.h"

class QFrame;

namespace syl {

class frmReaches : public RecordWindow {
  Q_OBJECT
 public:
  explicit frmReaches(QWidget* parent = nullptr);

  // The reach the boxes show: a reach number, kNoReach, or kNotChosen before the first choice.
  static constexpr int kNoReach = kNoRecord;
  int CurrentReach() const { return CurrentRecord(); }
  const RecordStore& Reaches() const { return reaches_; }

  // Paints the share of the drainage area red while it has no split flow, which leaves it out of
  // the file; a share painted so takes its own check's colour once a split flow is given again.
  void PaintShare(const ReachCheckContext& ctx);

  // The boxes by field number (kReachFieldTable; those of the reach loss are never shown), and
  // the frames of code groups 1, 2, 3 (hidden) and 5.
  ControlArray<QFrame> fraCode;

 protected:
  // Reads "~Reach.tmp" into the window's own record store and fills the lists.
  void loadSection() override;
  // Checks box `box` and paints it: the reach's rules (ReachEntryColour), and the share's colour
  // whenever a split-flow box changes.
  bool checkEntry(int box) override;
  bool writeRecords(const std::string& file) override;
  // A name typed into a box that shares its list with another joins both.
  void nameEntered(int index, const std::string& name) override;
  // A share the file holds without a split flow is shown red: Accept leaves it out.
  void recordShown(int k) override;
  // An empty name or the outlet chooses no reach: the box is emptied.
  void recordChosen() override;
  // Accept asks before it leaves out a share of the drainage area that has no split flow.
  std::string acceptQuestion() override;

 private:
  void buildControls();
  // What a check knows of the boxes shown.
  ReachCheckContext CheckContext() const;

  RecordStore reaches_;
};

}  // namespace syl
