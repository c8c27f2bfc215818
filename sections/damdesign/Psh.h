// The Principal Spillway Data section (four positional lines) and the rules of its entry
// window: the limits of every field in both unit systems, the climatic index computed from
// annual precipitation and temperature, the quick return flow computed from the index, the
// channel loss factor computed from the index and the drainage area, and the model of the
// window's fields (PshForm) that keeps the dependent values in step while the user types.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sections/damdesign/DamDesign.h"
#include "toolkit/FieldCheck.h"
#include "toolkit/Sections.h"

namespace syl {

// The fields of the window, by the number the checks, the keys and the columns use.
namespace PshField {
enum : int {
  Description = 0,
  AnnualPrecipitation = 1,
  AnnualTemperature = 2,
  ClimaticIndex = 3,
  QuickReturnFlow = 4,
  ChannelLossFactor = 5,
  Rain2yr24hr = 6,
  Precipitation1Day = 7,
  Precipitation10Day = 8,
  Precipitation100yr10Day = 9,
  Runoff10Day = 10,
  RunoffRatio = 11,
  ArealCorrection1Day = 12,
  ArealCorrection10Day = 13,
};
}
constexpr int kPshFields = 14;
// What a box takes as typed: the description 60 characters, every other field its 10 columns.
constexpr int kPshEntryLength = kDamFieldWidth;
constexpr int kPshDescriptionLength = kDamDescriptionLength;

// Its writers write the header as the title stands, in capitals and small letters.
constexpr const char* kPshHeader = kSectionTitles[kPSH];
constexpr const char* kIndexCaption = "Climatic Index (Ci):";
constexpr const char* kComputedIndexCaption = "Climatic Index (Ci):        (calculated)";
constexpr const char* kQrfCaption = "Quick Return Flow (QRF):";
constexpr const char* kComputedQrfCaption = "Quick Return Flow (QRF):          (calculated)";
constexpr const char* kCalculatedMark = "(calculated)";
constexpr const char* kDefaultArealCorrection = "1.0";

// Square kilometres to square miles.
constexpr double kSqMiPerSqKm = 0.3859;

// The limits of field 1-13 (field 0 has none): hard limits refuse (red), typical limits
// colour an accepted value outside them yellow; metric depths are the inch limits divided by
// 0.03937, metric temperatures the Fahrenheit limits converted to Celsius, both at two decimals.
const FieldLimits& PshLimits(int field);
// The verdict and colour of field `field` (a blank field is white).
FieldCheck CheckPshField(int field, std::string_view text, bool englishUnits);

// A computed value as the fields show it: rounded to 2 decimals, halves to even, as plain
// decimal text without trailing zeros (8.98, 1.2, 27). Nothing for a value that is not finite
// or whose text would not fit a 10-column field.
double RoundTo2(double x);
std::optional<std::string> TwoDecimalText(double x);

// The climatic index 100 P / T^2 from the texts of annual precipitation and temperature (whole
// texts read as numbers; millimetres and degrees Celsius turned into inches and degrees
// Fahrenheit first), as two-decimal text; empty when that text would not fit the field.
// Nothing when a text is not a number or T is 0.
std::optional<std::string> ClimaticIndexText(std::string_view precipitation, std::string_view temperature,
                                             bool metric);

// The quick return flow of a climatic index above 1, rounded to 2 decimals.
double ComputeQuickReturnFlow(double climaticIndex);

// The channel loss factor computed from a climatic index and a drainage area: both texts
// as the dialog shows them, the area in `areaUnit`. The area is rounded to 2 decimals first.
struct ChannelLoss {
  std::string factor;        // two-decimal text
  std::string drainageArea;  // the rounded area, two-decimal text
};
std::optional<ChannelLoss> ComputeChannelLoss(std::string_view climaticIndex, std::string_view drainageArea,
                                             const std::string& areaUnit);

// The drainage-area label of the window: "( DA = 12.5 sq mi )".
std::string DrainageAreaLabel(const std::string& area, const std::string& areaUnit);

// The 2-year 24-hour rainfall the stability/freeboard section carries in columns 71-80 of its
// line 4, trimmed; nothing when the file has no such line or those columns are blank.
std::optional<std::string> StabilityRainfall(const std::string& path);
// The same of the principal spillway section: columns 61-70 of its line 4.
std::optional<std::string> PrincipalSpillwayRainfall(const std::string& path);


// The window's fields and the rules between them. Every change of a field's text, typed or
// made by a rule or a dialog, goes through SetText, which runs the dependent-value rules;
// setting the text a field already holds is no change. The window shows this state.
class PshForm {
 public:
  PshForm(bool englishUnits = true, std::string areaUnit = "sq mi");

  // The unit system of the checks and the area unit of the drainage-area label.
  void setUnits(bool englishUnits, const std::string& areaUnit);

  // Opening: the defaults, then the section's lines (as ReadSectionLines gives them) set
  // through the rules as typing would, then the colours.
  void Load(const std::vector<std::string>& lines);

  // The window's events.
  void SetText(int field, const std::string& text);
  void Choose(int opt);  // 1 index from P and T, 2 index entered, 4 precipitation, 5 runoff
  void DataEntered(int field);
  void LostFocus(int field);
  // Enter or Tab in `field`: checks it and returns the field the focus moves to.
  int EnterOrTab(int field);
  // Activation: the stability/freeboard rainfall replaces field 6 when it differs from the
  // value last taken from there (the first time always), so a value typed meanwhile survives
  // the window coming back to the front. True when field 6 was set.
  bool TakeStabilityRainfall(const std::string& rainfall);
  // "Calculate" applies only while the index is not above 1.
  bool CanCalculate() const { return !IndexAboveOne(); }
  // The channel loss factor dialog's result: field 5, the calculated mark and the drainage area.
  void SetComputedChannelLoss(const ChannelLoss& result);

  // Accept: whether anything is entered, and the section's lines (none when nothing is).
  bool AnythingEntered() const;
  std::vector<std::string> SectionLines() const;
  // What Accept says instead of writing a line 4 that the open would lose (lines 2 and 3 blank):
  // the description or the areal correction factors to fill. Empty when the lines can be written.
  std::string AcceptRefusal() const;

  // The state the window shows.
  const std::string& text(int field) const { return text_[field]; }
  bool enabled(int field) const { return enabled_[field]; }
  int colour(int field) const { return colour_[field]; }
  bool indexComputed() const { return indexComputed_; }  // Opt 1, else Opt 2
  bool runoffBasis() const { return runoff_; }           // Opt 5, else Opt 4
  const std::string& indexCaption() const { return indexCaption_; }
  const std::string& qrfCaption() const { return qrfCaption_; }
  const std::string& computedIndex() const { return computedIndex_; }
  const std::string& calculatedMark() const { return mark_; }
  const std::string& drainageAreaLabel() const { return daLabel_; }
  const std::string& drainageArea() const { return da_; }
  // The index is above 1: field 3 is not blank and its leading number exceeds 1.
  bool IndexAboveOne() const;

 private:
  void Change(int field);
  void CalcClimaticIndex();
  void ClearDrainageArea();
  bool Blank(int field) const;

  std::array<std::string, kPshFields> text_{};
  std::array<bool, kPshFields> enabled_{};
  std::array<int, kPshFields> colour_{};
  bool indexComputed_ = false;
  bool runoff_ = false;
  std::string indexCaption_ = kIndexCaption;
  std::string qrfCaption_ = kQrfCaption;
  std::string computedIndex_;
  std::string mark_;
  std::string daLabel_;
  std::string da_;
  bool english_;
  std::string areaUnit_;
  RainfallTaken rainfallTaken_;
};

}  // namespace syl
