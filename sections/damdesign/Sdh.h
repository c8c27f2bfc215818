// The Stability Freeboard Data section (four positional lines) and the rules of its entry
// window: the standard rain-table names and how a combo's text becomes the name written, the
// limits of every field in both unit systems, the design class that decides which rainfall
// frame is in use, the model of the window's fields (SdhForm), and line 4 of the principal
// spillway section, which its Accept keeps in step (as it does the rain tables of the RAINFALL
// DISTRIBUTION section, through SettleRainTables).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "sections/damdesign/DamDesign.h"
#include "sections/storms/RainDist.h"
#include "toolkit/Sections.h"

namespace syl {

// The entry boxes (txtInp), by index.
namespace SdhField {
enum : int {
  Description = 0,
  P100Rain6Hr = 1,
  P100Rain12Hr = 2,
  P100Rain24Hr = 3,
  PmpRain6Hr = 4,
  PmpRain12Hr = 5,
  PmpRain24Hr = 6,
  StabilityRainfall = 7,
  FreeboardRainfall = 8,
  StabilityArealCorrection = 9,
  FreeboardArealCorrection = 10,
  Rain2yr24hr = 11,
};
}
// The list boxes (cmbInp), by index.
namespace SdhCombo {
enum : int { DesignClass = 1, StabilityTable = 2, FreeboardTable = 3 };
}
constexpr int kSdhFields = 12;
constexpr int kSdhCombos = 4;  // 1-3 used
// What a box takes as typed: the description 60 characters; the number boxes and the design
// class their ten columns.
constexpr int kSdhEntryLength = kDamFieldWidth;
constexpr int kSdhDescriptionLength = kDamDescriptionLength;

// Its writers write the header as the title stands, in capitals and small letters.
constexpr const char* kSdhHeader = kSectionTitles[kSDH];
constexpr const char* kOtherDesignClass = "Other";
constexpr const char* kSdhDefaultArealCorrection = "1.0";
// The design classes the design-class list offers.
inline constexpr std::array<const char*, 6> kDesignClasses{"Low1", "Low2", "Low3", "Sig", "High", "Other"};

// The text a rain-table combo shows at Accept: the shown name of the first row whose
// alternative name is exactly `text`, else `text` unchanged.
std::string ShownRainTableName(const std::string& text);
// The name written for a combo's text: the written name of the first row whose shown or
// alternative name is exactly `text`, else the trimmed text as it stands (the combos take no
// more than the columns hold as typed; Accept refuses a longer name, see AcceptRefusal).
std::string WrittenRainTableName(const std::string& text);

// The limits of fields 1-11 (field 0 has none). Depth limits are in inches and divided by
// 0.03937 for millimetres (at two decimals); the areal correction factors are the same in both
// systems.
const FieldLimits& SdhLimits(int field);
FieldCheck CheckSdhField(int field, std::string_view text, bool englishUnits);

// The frames the design class puts in use (exact text; an empty class uses neither).
struct DesignFrames {
  bool p100Pmp;         // fields 1-6
  bool designRainfall;  // fields 7-8
};
DesignFrames DesignClassFrames(const std::string& designClass);

// A control of the window the focus can move to.
struct SdhControl {
  bool combo;
  int index;
  bool operator==(const SdhControl&) const = default;
};

// The window's fields and the rules between them; the window shows this state.
class SdhForm {
 public:
  explicit SdhForm(bool englishUnits = true) : english_(englishUnits) { Clear(); }
  void setUnits(bool englishUnits) { english_ = englishUnits; }

  // Opening: the defaults, then the section's lines as ReadSectionLines gives them, then the
  // design-class rule and the check of each box that is not blank.
  void Load(const std::vector<std::string>& lines);

  // Typing or picking: the text only (no rule runs).
  void SetText(int field, const std::string& text) { text_[field] = text; }
  void SetComboText(int combo, const std::string& text) { combo_[combo] = text; }

  // The design-class rule: enables the frames, clears those not in use and colours the combos.
  void SetDesignClassFrames();
  // Checks and colours box i.
  void CheckEntry(int i);
  // Enter or Tab in a box or a combo: the control the focus moves to.
  SdhControl NextAfter(SdhControl from) const;
  // Leaving box i by any means: the control the focus moves to (only after fields 6 and 8).
  std::optional<SdhControl> MoveAfterLeaving(int i) const;
  // Activation: the principal spillway's 2-year rainfall replaces field 11 when it differs
  // from the value last taken from there (the first time always). True when it was set.
  bool TakeSpillwayRainfall(const std::string& rainfall);

  // Accept.
  bool AnythingEntered() const;
  // Turns an alternative rain-table name in the combos into its shown name.
  void ShowAlternativeNames();
  // The section's four lines; none when nothing is entered.
  std::vector<std::string> SectionLines() const;
  // What Accept says instead of writing: a rain table whose written name is wider than its
  // columns (a name of the list typed on), named with its value; or a line 4 that the open would
  // lose (lines 2 and 3 blank), naming the description or the design class to fill. Empty when
  // the lines can be written.
  std::string AcceptRefusal() const;

  const std::string& text(int field) const { return text_[field]; }
  const std::string& comboText(int combo) const { return combo_[combo]; }
  int colour(int field) const { return colour_[field]; }
  int comboColour(int combo) const { return comboColour_[combo]; }
  const DesignFrames& frames() const { return frames_; }
  bool available(int field) const;

 private:
  void Clear();
  void ColourCombos();
  bool Blank(int field) const;

  std::array<std::string, kSdhFields> text_{};
  std::array<int, kSdhFields> colour_{};
  std::array<std::string, kSdhCombos> combo_{};
  std::array<int, kSdhCombos> comboColour_{};
  DesignFrames frames_{false, false};
  bool english_;
  RainfallTaken rainfallTaken_;
};

}  // namespace syl
