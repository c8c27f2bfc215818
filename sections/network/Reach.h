// The STREAM REACH section: one ReachRecord line a reach, each followed by its BaseFlowLine,
// SplitFlowLine and ReachLossLine when it has them, and the checks of the reach window.
#pragma once
#include <string>

#include "toolkit/FieldCheck.h"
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
constexpr int kReachFields = 20;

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
  std::string splitCrossSection;  // box 15
  std::string startSplitFlow;     // box 16
  std::string endSplitFlow;       // box 17
};

// The limits of field 1-20 on their own (lengths, flows, the drainage-area fraction); fields
// without a check accept anything.
const FieldLimits& ReachLimits(int field);

// The check of an entry of field 1-18: its limits, and on top the rules between boxes: without
// a reach only the reach box may hold text, and a split flow names a cross section or gives
// start and end flows, not both. Red refused, yellow outside the usual range, cyan accepted
// (an accepted blank included).
FieldCheck CheckReachField(int field, const std::string& text, const ReachCheckContext& ctx);
// The colour of CheckReachField, for the reach window.
int ReachEntryColour(int field, const std::string& text, const ReachCheckContext& ctx);

}  // namespace syl
