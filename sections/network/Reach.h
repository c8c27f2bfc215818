// The STREAM REACH section: one ReachRecord line a reach, each followed by its BaseFlowLine,
// SplitFlowLine and ReachLossLine when it has them, and the checks of the reach window.
#pragma once
#include <iterator>
#include <string>

#include "toolkit/FieldCheck.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"

namespace syl {

// The 20 fields a reach holds in the record store, by number.
namespace ReachField {
enum : int {
  Identifier = 1,
  Receiving = 2,
  CrossSection = 3,
  Structure = 4,
  ChannelLength = 5,
  ValleyLength = 6,
  BaseFlow = 7,
  PeakCode = 8,            // column 71
  HydrographCode = 9,      // column 72
  PeakSummaryCode = 10,    // column 73
  FourthCode = 11,         // column 74
  HydrographFileCode = 12, // column 75
  SixthCode = 13,          // column 76
  SplitReach = 14,
  SplitCrossSection = 15,
  StartSplitFlow = 16,
  EndSplitFlow = 17,
  SplitDrainageArea = 18,
  LossConductivity = 19,
  LossStorage = 20,
};
}

// The limits of the reach's numbers: the channel and valley lengths, the base and split flows,
// and the split flow's fraction of the drainage area (a blank one is refused only on a reach
// with a split flow, a rule between boxes that CheckReachField adds).
inline constexpr FieldLimits kReachLengthLimits =
    RangeLimits({{1.0, 100000.0}, {0.3048, 30480.0}}, {{10.0, 50000.0}, {3.048, 15240.0}});
inline constexpr FieldLimits kReachFlowLimits{.kind = CheckKind::Minimum, .hard = Same(0.0)};
inline constexpr FieldLimits kSplitAreaLimits = RangeLimits(Same(0.00001, 1.0));

// Every field of a reach: its box in the reach window (code field g + 7 is code group g), how it
// is entered, its line and columns, its limits and its unit. The record line holds the
// identifiers, the lengths and six one-column output codes (groups 3, 4 and 6 unseen); the BASE
// FLOW, SPLIT FLOW and REACH LOSS lines the rest, the reach loss in boxes the user never sees.
// The identifier columns that the identifier lists read too are named in SectionColumns.h.
inline constexpr FieldSpec kReachFieldTable[] = {
    // field, box, kind, line, columns, limits, unit, shown
    {ReachField::Identifier, 1, FieldKind::Identifier, {}, ReachCols::Identifier},
    {ReachField::Receiving, 2, FieldKind::Identifier, {}, ReachCols::Receiving},
    {ReachField::CrossSection, 3, FieldKind::Identifier, {}, ReachCols::CrossSection},
    {ReachField::Structure, 4, FieldKind::Identifier, {}, ReachCols::Structure},
    {ReachField::ChannelLength, 5, FieldKind::Real, {}, {51, 60}, &kReachLengthLimits, &UnitLabelSet::LengthUnit},
    {ReachField::ValleyLength, 6, FieldKind::Real, {}, {61, 70}, &kReachLengthLimits, &UnitLabelSet::LengthUnit},
    {ReachField::BaseFlow, 7, FieldKind::Real, kBaseFlowKeyword, {31, 40}, &kReachFlowLimits,
     &UnitLabelSet::UnitPeakUnit},
    {ReachField::PeakCode, 1, FieldKind::Code, {}, {71, 71}},
    {ReachField::HydrographCode, 2, FieldKind::Code, {}, {72, 72}},
    {ReachField::PeakSummaryCode, 3, FieldKind::Code, {}, {73, 73}, nullptr, nullptr, false},
    {ReachField::FourthCode, 4, FieldKind::Code, {}, {74, 74}, nullptr, nullptr, false},
    {ReachField::HydrographFileCode, 5, FieldKind::Code, {}, {75, 75}},
    {ReachField::SixthCode, 6, FieldKind::Code, {}, {76, 76}, nullptr, nullptr, false},
    {ReachField::SplitReach, 14, FieldKind::Identifier, kSplitFlowKeyword, SplitFlowCols::Reach},
    {ReachField::SplitCrossSection, 15, FieldKind::Identifier, kSplitFlowKeyword, SplitFlowCols::CrossSection},
    {ReachField::StartSplitFlow, 16, FieldKind::Real, kSplitFlowKeyword, {51, 60}, &kReachFlowLimits,
     &UnitLabelSet::FlowUnit},
    {ReachField::EndSplitFlow, 17, FieldKind::Real, kSplitFlowKeyword, {61, 70}, &kReachFlowLimits,
     &UnitLabelSet::FlowUnit},
    {ReachField::SplitDrainageArea, 18, FieldKind::Real, kSplitFlowKeyword, {71, 80}, &kSplitAreaLimits},
    {ReachField::LossConductivity, 19, FieldKind::Real, kReachLossKeyword, {31, 40}, nullptr, nullptr, false},
    {ReachField::LossStorage, 20, FieldKind::Real, kReachLossKeyword, {41, 50}, nullptr, nullptr, false},
};
static_assert(FieldsInOrder(kReachFieldTable), "the reach's fields are 1, 2, ... and keep to their columns");
constexpr int kReachFields = static_cast<int>(std::size(kReachFieldTable));

constexpr const char* kReachHeader = "STREAM REACH:";

// Reads the section into the store, which is reset to 20 fields. The first line is the
// header, whatever it holds. A main line starts a reach; "BASE FLOW", "SPLIT FLOW" and
// "REACH LOSS" lines fill the last reach (a later one of a kind overwrites an earlier one);
// other lines, blank ones included, are passed over. A missing or empty file gives no reach.
void ReadReachSection(const std::string& path, RecordStore& store);

// The record lines of reach k.
std::string ReachRecordLine(const RecordStore& store, int k);  // 76 characters
std::string BaseFlowLine(const RecordStore& store, int k);     // 40 characters
std::string SplitFlowLine(const RecordStore& store, int k);    // 80 characters
std::string ReachLossLine(const RecordStore& store, int k);    // 50 characters
bool HasBaseFlow(const RecordStore& store, int k);
bool HasSplitFlow(const RecordStore& store, int k);
bool HasReachLoss(const RecordStore& store, int k);

// Rewrites the section file: the header, every reach with a name and its sub-record lines,
// and one empty line; an empty file when no reach is written. False when the file could not
// be written.
bool WriteReachSection(const std::string& path, const RecordStore& store);

// What the reach window knows when it checks an entry.
struct ReachCheckContext {
  bool englishUnits = true;
  // A reach had been chosen and none is current now (after a delete, an empty name or "OUTLET").
  bool noReach = false;
  std::string splitReach;         // box 14
  std::string splitCrossSection;  // box 15
  std::string startSplitFlow;     // box 16
  std::string endSplitFlow;       // box 17
};

// The limits of field 1-20 on their own (its row of kReachFieldTable); fields without a check
// accept anything.
const FieldLimits& ReachLimits(int field);

// The check of an entry of field 1-18: its limits, and on top the rules between boxes: without
// a reach only the reach box may hold text, a split flow names a cross section or gives start
// and end flows, not both, and a split flow (any of boxes 14-17 holding text) needs its
// fraction of the drainage area, which a reach without one leaves blank. Red refused, yellow
// outside the usual range, cyan accepted (an accepted blank included).
FieldCheck CheckReachField(int field, const std::string& text, const ReachCheckContext& ctx);
// The colour of CheckReachField, for the reach window.
int ReachEntryColour(int field, const std::string& text, const ReachCheckContext& ctx);

}  // namespace syl
