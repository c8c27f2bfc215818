// The base of the two dam-design windows (principal spillway, stability/freeboard). Each edits a
// four-line section in boxes txtInp (0 the description, the others ten-column fields) beside
// depth units, and keeps its 2-year 24-hour rainfall in step with the other section: it takes
// the other's whenever it comes to the front (Form_Activate runs when shown and when activated)
// and writes its own into the other at Accept, both only while the section list marks the
// other section as holding data.
//
// The base holds the steps that are the same: the load and the activation, the units, the
// boxes' routing and the frame's two columns, help box and closing buttons. A window adds its
// controls and the hooks below.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sections/damdesign/DamDesign.h"
#include "toolkit/EntryWindow.h"

class QLineEdit;
class QShowEvent;

namespace syl {

struct UnitLabelSet;

class DamDesignWindow : public EntryWindow {
  Q_OBJECT
 public:
  // `otherSection`: the section whose 2-year 24-hour rainfall the window keeps in step, at
  // `otherPlace` of its file; the window's own is at `ownPlace` of its section's file.
  DamDesignWindow(const char* name, int section, const RainfallPlace& ownPlace, int otherSection,
                  const RainfallPlace& otherPlace, const char* caption, const char* helpCode,
                  QWidget* parent = nullptr);

  // Reads the section's temporary file through the window's field rules (loadFields).
  void Form_Load() override;

  // A key in a box, and a box losing the focus.
  virtual void txtInp_KeyPress(int index, int& keyAscii) = 0;
  virtual void txtInp_LostFocus(int index) = 0;

  ControlArray<QLineEdit> txtInp;  // 0 the description, then the window's fields

 protected:
  // What each window supplies:
  // the units of its checks, and any unit caption besides the depth units (lblInUnit);
  virtual void setFieldUnits(const UnitLabelSet& units) = 0;
  // at load: its lists, then its fields from the section's lines, shown;
  virtual void loadFields(const std::vector<std::string>& lines) = 0;
  // at activation: the other section's 2-year rainfall taken (otherMarked, otherFile), the
  // value the field took when it did;
  virtual std::optional<std::string> takeOtherRainfall() = 0;
  // and the section's lines as its fields build them now (none when nothing is entered).
  virtual std::vector<std::string> sectionLines() = 0;

  // Accept's files, written together (writeTogether): the section's `file`, its lines as read
  // when they held text outside the fields (or values the window sets aside) and the fields build
  // them as they did when read (KeptLines.h), else sectionLines(); and, while the other section
  // is marked and a `rainfall` is given, the other's file with that 2-year rainfall, as typed,
  // in its place.
  void addSectionFiles(const std::string& file, const std::string* rainfall, FilesReplacedTogether& files);
  // Accept's question before a write that leaves such text out.
  std::string acceptQuestion() override;

  // Whether the section list marks the other section, and its temporary file.
  bool otherMarked() const;
  const std::string& otherFile() const;
  // Accept's refusal for the other section, while it is marked: the message when that rainfall
  // would stand where the open of the file loses it (RainfallRefusal), else empty.
  std::string otherRainfallRefusal(const std::string& rainfall) const;

  // Building the frame:
  // box `index`: the description (60 characters, wide) or a field (ten characters and digits);
  QLineEdit* addFieldBox(int index);
  // a depth unit caption, and a heading centred over a column of boxes;
  QLabel* addDepthUnit(int index);
  QLabel* columnHead(const char* text);
  // and last, the two columns side by side under the header, the help box and the closing
  // buttons below them, the boxes routed to their handlers, and the window's fixed size.
  void finishColumns(QVBoxLayout* outer, QVBoxLayout* left, QVBoxLayout* right);

  // Activation, also when shown: the help code made current, the units, and the 2-year 24-hour
  // rainfall of the other section (takeOtherRainfall).
  void activated() override;
  void showEvent(QShowEvent* e) override;

 private:
  // The depth unit in every unit caption, then the window's units.
  void showUnits();

  RainfallPlace ownPlace_;
  int otherSection_;
  RainfallPlace otherPlace_;
  std::string title_;  // the section's title, as questions name it
  // The section's lines as read, when they held text outside its fields (or values the window
  // sets aside), with the other's rainfall taken since in its place.
  std::shared_ptr<const KeptRecord> kept_;
};

}  // namespace syl
