// The STREAM REACH section: one ReachRecord line a reach, each followed by its BaseFlowLine,
// SplitFlowLine and ReachLossLine when it has them, and the checks of the reach window.
#pragma once
#include <iterator>
#include <string>

#include "toolkit/FieldCheck.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Sections.h"

namespace syl {

// The fields a reach holds in the record store, by number.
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
// and the split flow's fraction of the drainage area (which belongs to a split flow, a rule
// between boxes that CheckReachField adds).
inline constexpr FieldLimits kReachLengthLimits =
    RangeLimits({{1.0, 100000.0}, {0.3048, 30480.0}}, {{10.0, 50000.0}, {3.048, 15240.0}});
inline constexpr FieldLimits kReachFlowLimits{.kind = CheckKind::Minimum, .hard = Same(0.0)};
inline constexpr FieldLimits kSplitAreaLimits = RangeLimits(Same(0.00001, 1.0));

// Every field of a reach: its box in the reach window, how it is entered, its line and columns,
// its limits and its unit. A field a box shows has its own number as the box's (and as its
// caption's, unit label's and help entry's, "RC <field>"); an output code's box is its code
// group. The table's order is the window's: its boxes' rows top to bottom (the split flow's in
// the right column), and Enter and Tab go through them in that order. The record line holds the
// identifiers, the lengths and one-column output codes (some unseen); the BASE FLOW, SPLIT FLOW
// and REACH LOSS lines the rest, the reach loss in boxes the user never sees. The identifier
// columns that the identifier lists read too are named in SectionColumns.h.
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
static_assert(FieldsInOrder(kReachFieldTable, FieldNumbering::OnceEach),
              "the reach's fields are 1, 2, ... each once and keep to their columns");
static_assert(BoxesAreFields(kReachFieldTable),
              "a reach field's box has the field's number; a code field's is a code group no other code field has");
static_assert(FieldsWithinTheirLines(kReachFieldTable),
              "a reach field stands in columns 11-80 of the record line or 31-80 of a sub-record line");
constexpr int kReachFields = static_cast<int>(std::size(kReachFieldTable));
// The boxes of the reach window the user types or chooses in, in the order Enter and Tab go
// through them: the table's.
inline constexpr auto kReachEntryBoxes =
    FieldSubset(kReachFieldTable, [](const FieldSpec& f) { return f.shown && f.kind != FieldKind::Code; });

constexpr const char* kReachHeader = SectionHeader(kReach);

// Reads the section into the store, which is reset to the reach's fields. The first line is the
// header, whatever it holds. A main line starts a reach; "BASE FLOW", "SPLIT FLOW" and
// "REACH LOSS" lines fill the last reach (a later one of a kind overwrites an earlier one);
// other lines, blank ones included, are passed over. The lines of a reach that hold text outside
// its fields (past its last column, a line of another keyword) are kept as read (KeptLines.h).
// A missing or empty file gives no reach.
void ReadReachSection(const std::string& path, RecordStore& store);

// The record lines of reach k, each as long as its last field's columns reach.
std::string ReachRecordLine(const RecordStore& store, int k);
std::string BaseFlowLine(const RecordStore& store, int k);
std::string SplitFlowLine(const RecordStore& store, int k);
std::string ReachLossLine(const RecordStore& store, int k);
// Whether reach k has the line: a field of it holds text. The split flow's share of the drainage
// area alone is no split flow: a reach has one when it names a split-flow reach or cross
// section, or gives a starting or ending split flow.
bool HasBaseFlow(const RecordStore& store, int k);
bool HasSplitFlow(const RecordStore& store, int k);
bool HasReachLoss(const RecordStore& store, int k);
// Whether reach k holds a share of the drainage area that the writer leaves out: a share
// without a split flow.
bool ShareLeftOut(const RecordStore& store, int k);
// The question Accept asks before a write that would leave such shares out: it names each named
// reach with its share (the first 20, then ", ...") and asks whether to write without them.
// Empty when every share is written.
std::string SharesLeftOutQuestion(const RecordStore& store);

// Accept's question before a write that leaves out the text that reaches' lines held outside
// their fields as read (a reach that was changed is written from its fields): the reaches and
// their text; empty when every reach keeps its text or held none.
std::string ReachTextLeftOutQuestion(const RecordStore& store);
// The reach window's Accept question: the shares, then the text, a write leaves out.
std::string ReachAcceptQuestion(const RecordStore& store);

// Rewrites the section file: the header, every reach with a name and its sub-record lines (a
// reach that kept its lines and builds them as it did when read: those lines as read),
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

// The limits of a field on their own (its row of kReachFieldTable); fields without a check
// accept anything.
const FieldLimits& ReachLimits(int field);

// The check of an entry of a field the window shows: its limits, and on top the rules between
// boxes: without a reach only the reach box may hold text, a split flow names a cross section or
// gives start and end flows, not both, and the fraction of the drainage area belongs to a split
// flow: a reach with one (a split-flow reach, cross section, starting or ending flow holding
// text) needs it, a reach without one leaves it blank. Red refused, yellow outside the usual
// range, cyan accepted (an accepted blank included).
FieldCheck CheckReachField(int field, const std::string& text, const ReachCheckContext& ctx);
// The colour of CheckReachField, for the reach window.
int ReachEntryColour(int field, const std::string& text, const ReachCheckContext& ctx);
// Whether the share of the drainage area `share`, beside the split-flow boxes of `ctx`, is one
// the writer would leave out: a share with no split flow.
bool ShareWithoutSplitFlow(const std::string& share, const ReachCheckContext& ctx);

}  // namespace syl
