// The time of concentration of a sub-area by the velocity method: the sum of the travel times
// of one sheet-flow segment, two shallow concentrated segments and two channel segments. This
// file holds the rules of the velocity-method window that are not about its controls: the
// sheet-flow surface table, the ranges of the entries in both unit systems, the flow formulas,
// the rounding of what the window shows, and the model of the window's boxes (TcForm) with its
// checks, recomputation and field order.
//
// The boxes are numbered by the sub-area fields they show (SubAreaField): 12-24 and 32-40 are
// entries, 25-29 and 41-43 results (41 the second channel's travel time, 42 and 43 the second
// shallow segment's velocity and travel time), 0 the 2-year 24-hour rainfall, 1 the identifier.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sections/watershed/SubArea.h"
#include "toolkit/FieldCheck.h"
#include "toolkit/IdentifierLists.h"

namespace syl {

namespace TcBox {
constexpr int Rainfall = 0;
constexpr int Identifier = 1;
constexpr int Channel2Time = 41;
constexpr int Shallow2Velocity = 42;
constexpr int Shallow2Time = 43;
}  // namespace TcBox
constexpr int kTcBoxes = 44;  // boxes 0-43

// A sheet-flow surface: its letter, its text in the surface list and its Manning n as shown.
struct SheetSurface {
  char letter;
  const char* listText;
  const char* n;
};
extern const std::array<SheetSurface, 10> SheetSurfaceTable;

// The entries of the surface lists, the blank entry " " first: the sheet list (field 15) or a
// shallow list (fields 18 and 34: " ", "Paved", "Unpaved").
const std::vector<std::string>& SurfaceListTexts(int field);
// The letters a surface list's entries 1, 2, ... stand for: "ABCDEFGHIJ" or "PU".
std::string_view SurfaceLetters(int field);
bool IsSurfaceField(int field);

// The ranges of entry field `field` (12-14, 16, 17, 19-24, 32, 33, 35-40): the hard range
// refuses, the usual range colours yellow; lengths in ft or m, areas in sq ft or sq m,
// velocities in ft/sec or m/sec.
const FieldLimits& TcLimits(int field);
// The verdict and colour of a non-blank entry of field `field`, the surfaces included (a
// surface is judged by its first character: A-J for the sheet, P or U for a shallow segment).
FieldCheck CheckTcField(int field, std::string_view text, bool englishUnits);

// Metres in a foot, and inches in a millimetre.
constexpr double kMetresPerFoot = 0.3048;

// The flow formulas, on lengths in ft, the rainfall in inches, velocities in ft/sec and times
// in hours; metric entries (m, mm, sq m, m/sec) are converted to those units first and the
// velocities given back in m/sec. Results that are not finite numbers are passed on as such.
// Sheet flow: Tt = 0.007 (n L)^0.8 / (P2^0.5 s^0.4).
double SheetTravelTime(double n, double length, double slope, double rain2yr, bool englishUnits);
// Shallow concentrated flow, 'P' paved (20.3282 s^0.5) or 'U' unpaved (16.1345 s^0.5).
double ShallowVelocity(char surface, double slope, bool englishUnits);
// Channel flow by Manning's equation: V = 1.49 r^(2/3) s^0.5 / n, r = end area / wetted perimeter.
double ChannelVelocity(double slope, double n, double endArea, double wettedPerimeter, bool englishUnits);
// The travel time in hours over `length` at `velocity` (the same length unit).
double TravelTime(double length, double velocity);

// Rounds to 3 decimal places, halves to the even digit.
double RoundTo3(double x);
// A velocity or travel time as the window shows it: rounded to 3 decimals, as the shortest text
// of the rounded value (0.3, 1.613); empty for a value that is not a finite number or whose
// text would not fit its box.
std::string ResultText(double x);
// The time of concentration: the sum as text of up to 15 significant digits, not rounded;
// empty when that text would not fit its box.
std::string TotalText(double sum);

// The boxes of the velocity-method window and the rules between them. The window shows this
// state: each box's text and colour, and the entry each surface list selects.
class TcForm {
 public:
  explicit TcForm(bool englishUnits = true) : english_(englishUnits) {}

  // The working copy of the sub-area: its identifier and fields 12-40, a surface field as its
  // list text (a blank one as the blank entry " ", an unknown letter as it stands).
  void Load(const SubArea& subArea);
  // ShowTcData: the working copy into the boxes, the rainfall of the sub-area's rain gage from
  // the rain-gage table (kept when the table is empty), the lists' entries, then every segment
  // and the total recomputed.
  void ShowTcData(std::string_view rainGage, const std::vector<RainGage>& gages);
  // Activation: the principal spillway and then the stability/freeboard rainfall, each when
  // given, replace box 0; field 12 is checked again (so the sheet segment and the total are
  // recomputed) and box 12 painted white.
  void TakeDamDesignRainfall(const std::optional<std::string>& principal,
                             const std::optional<std::string>& stability);
  // The rainfall box is shown (the value of box 0 above 0), else the missing label.
  bool RainfallShown() const;

  // Typing into a box, and the entry the user chose in a surface list (-1 none).
  void SetText(int box, std::string text) { text_[static_cast<size_t>(box)] = std::move(text); }
  void ChooseListEntry(int field, int entry) { list_[ListSlot(field)] = entry; }
  // Leaving a surface list: its box takes the chosen entry's text, then the field is checked.
  void LeaveList(int field);

  // CheckTcEntry: checks field k, colours it, empties what depends on it and recomputes; false
  // when the entry was refused.
  bool CheckTcEntry(int k);
  // ComputeTravelTimes: recomputes the segment that holds field k, then the total.
  void ComputeTravelTimes(int k);
  // The field that Tab or Enter in field k moves to.
  int NextField(int k) const;
  // "Delete Tc Details": boxes 2-43 emptied and the lists on their blank entries; the rainfall
  // and the identifier stay, nothing is recomputed.
  void DeleteDetails();

  // Accept: fields 12-29 and 32-40 of the sub-area take the boxes' texts, a surface cut to its
  // first character.
  void StoreInto(SubArea& subArea) const;

  const std::string& text(int box) const { return text_[static_cast<size_t>(box)]; }
  int colour(int box) const { return colour_[static_cast<size_t>(box)]; }
  int listEntry(int field) const { return list_[ListSlot(field)]; }

 private:
  static size_t ListSlot(int field) { return field == 15 ? 0 : field == 18 ? 1 : 2; }
  bool Blank(int box) const;
  double Value(int box) const;
  void ComputeSheet();
  void ComputeShallow(int length, int slope, int surface, int velocity, int time);
  void ComputeChannel(int first, bool velocityField);
  void ComputeTotal();
  // The results of field k's segment: the travel time, and the velocity unless k is the
  // channel velocity itself.
  void EmptySegmentResults(int k);

  std::array<std::string, kTcBoxes> text_{};
  std::array<int, kTcBoxes> colour_ = [] {
    std::array<int, kTcBoxes> c{};
    c.fill(Colour::White);
    return c;
  }();
  std::array<int, 3> list_{0, 0, 0};
  bool english_;
};

}  // namespace syl
