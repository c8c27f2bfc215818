#include "sections/network/Reach.h"

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

constexpr int kWidth = 10;

bool Blank(const std::string& s) { return Trim(s).empty(); }

void AddIdentifier(std::string& line, const std::string& text) { AddField(line, text, kWidth, false); }
void AddReal(std::string& line, const std::string& text) { AddField(line, text, kWidth, true); }

std::string SubRecordStart(const char* keyword) {
  std::string line;
  AddField(line, "", 20, false);
  AddField(line, keyword, kWidth, false);
  return line;
}

}  // namespace

void ReadReachSection(const std::string& path, RecordStore& store) {
  store.Reset(kReachFields, 1);
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      int k = store.AddRecord();
      store.Field(ReachField::Identifier, k) = ColumnValue(line, ReachCols::Identifier);
      store.Field(ReachField::Receiving, k) = ColumnValue(line, ReachCols::Receiving);
      store.Field(ReachField::CrossSection, k) = ColumnValue(line, ReachCols::CrossSection);
      store.Field(ReachField::Structure, k) = ColumnValue(line, ReachCols::Structure);
      store.Field(ReachField::ChannelLength, k) = ColumnValue(line, ReachCols::ChannelLength);
      store.Field(ReachField::ValleyLength, k) = ColumnValue(line, ReachCols::ValleyLength);
      for (int i = 0; i < ReachCols::CodeCount; ++i) {
        int col = ReachCols::FirstCode + i;
        store.Field(ReachField::PeakCode + i, k) = ColumnValue(line, Columns{col, col});
      }
      return;
    }
    int k = store.RecCount();
    if (k == 0) return;  // a sub-record line before the first reach
    std::string keyword = SubRecordKeyword(line);
    if (keyword == kBaseFlowKeyword) {
      store.Field(ReachField::BaseFlow, k) = ColumnValue(line, BaseFlowCols::Flow);
    } else if (keyword == kSplitFlowKeyword) {
      store.Field(ReachField::SplitReach, k) = ColumnValue(line, SplitFlowCols::Reach);
      store.Field(ReachField::SplitCrossSection, k) = ColumnValue(line, SplitFlowCols::CrossSection);
      store.Field(ReachField::StartSplitFlow, k) = ColumnValue(line, SplitFlowCols::StartFlow);
      store.Field(ReachField::EndSplitFlow, k) = ColumnValue(line, SplitFlowCols::EndFlow);
      store.Field(ReachField::SplitDrainageArea, k) = ColumnValue(line, SplitFlowCols::DrainageArea);
    } else if (keyword == kReachLossKeyword) {
      // Kept as they stand: the window cannot show them, the writer trims them.
      store.Field(ReachField::LossConductivity, k) = ColumnText(line, ReachLossCols::Conductivity);
      store.Field(ReachField::LossStorage, k) = ColumnText(line, ReachLossCols::Storage);
    }
  });
}

std::string ReachRecordLine(const RecordStore& s, int k) {
  std::string line;
  AddField(line, "", kWidth, false);
  for (int f = ReachField::Identifier; f <= ReachField::Structure; ++f) AddIdentifier(line, s.Field(f, k));
  AddReal(line, s.Field(ReachField::ChannelLength, k));
  AddReal(line, s.Field(ReachField::ValleyLength, k));
  for (int f = ReachField::PeakCode; f <= ReachField::SixthCode; ++f) AddField(line, Trim(s.Field(f, k)), 1, false);
  return line;
}

std::string BaseFlowLine(const RecordStore& s, int k) {
  std::string line = SubRecordStart("BASE FLOW ");
  AddReal(line, s.Field(ReachField::BaseFlow, k));
  return line;
}

std::string SplitFlowLine(const RecordStore& s, int k) {
  std::string line = SubRecordStart(kSplitFlowKeyword);
  AddIdentifier(line, Trim(s.Field(ReachField::SplitReach, k)));
  AddIdentifier(line, Trim(s.Field(ReachField::SplitCrossSection, k)));
  for (int f = ReachField::StartSplitFlow; f <= ReachField::SplitDrainageArea; ++f) AddReal(line, s.Field(f, k));
  return line;
}

std::string ReachLossLine(const RecordStore& s, int k) {
  std::string line = SubRecordStart(kReachLossKeyword);
  AddReal(line, s.Field(ReachField::LossConductivity, k));
  AddReal(line, s.Field(ReachField::LossStorage, k));
  return line;
}

bool HasBaseFlow(const RecordStore& s, int k) { return !Blank(s.Field(ReachField::BaseFlow, k)); }

bool HasSplitFlow(const RecordStore& s, int k) {
  for (int f = ReachField::SplitReach; f <= ReachField::SplitDrainageArea; ++f)
    if (!Blank(s.Field(f, k))) return true;
  return false;
}

bool HasReachLoss(const RecordStore& s, int k) {
  return !Blank(s.Field(ReachField::LossConductivity, k)) || !Blank(s.Field(ReachField::LossStorage, k));
}

bool WriteReachSection(const std::string& path, const RecordStore& s) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  bool any = false;
  for (int k = 1; k <= s.RecCount(); ++k) {
    // A reach without a name counts as deleted.
    if (Blank(s.Field(ReachField::Identifier, k))) continue;
    if (!any) {
      std::string header;
      AddField(header, kReachHeader, 40, false);
      out.line(header);
      any = true;
    }
    out.line(ReachRecordLine(s, k));
    if (HasBaseFlow(s, k)) out.line(BaseFlowLine(s, k));
    if (HasSplitFlow(s, k)) out.line(SplitFlowLine(s, k));
    if (HasReachLoss(s, k)) out.line(ReachLossLine(s, k));
  }
  if (any) out.line("");
  return out.commit();
}

const FieldLimits& ReachLimits(int field) {
  static constexpr FieldLimits kNone{};
  static constexpr FieldLimits kLength =
      RangeLimits({{1.0, 100000.0}, {0.3048, 30480.0}}, {{10.0, 50000.0}, {3.048, 15240.0}});
  static constexpr FieldLimits kFlow{.kind = CheckKind::Minimum, .hard = Same(0.0)};
  static constexpr FieldLimits kDrainageArea{
      .kind = CheckKind::Range, .hard = Same(0.00001, 1.0), .blankAccepted = false};
  switch (field) {
    case ReachField::ChannelLength:
    case ReachField::ValleyLength:
      return kLength;
    case ReachField::BaseFlow:
    case ReachField::StartSplitFlow:
    case ReachField::EndSplitFlow:
      return kFlow;
    case ReachField::SplitDrainageArea:
      return kDrainageArea;
    default:
      return kNone;
  }
}

FieldCheck CheckReachField(int field, const std::string& text, const ReachCheckContext& ctx) {
  const bool blank = Blank(text);
  // Without a reach only the reach box may hold text.
  if (field != ReachField::Identifier && ctx.noReach && !blank) return Refused();
  // A split flow goes either to a cross section or by its start and end flows, not both.
  if (!blank && (field == ReachField::StartSplitFlow || field == ReachField::EndSplitFlow) &&
      !Blank(ctx.splitCrossSection))
    return Refused();
  if (!blank && field == ReachField::SplitCrossSection &&
      (!Blank(ctx.startSplitFlow) || !Blank(ctx.endSplitFlow)))
    return Refused();
  return CheckField(ReachLimits(field), text, ctx.englishUnits);
}

int ReachEntryColour(int field, const std::string& text, const ReachCheckContext& ctx) {
  return CheckReachField(field, text, ctx).colour;
}

}  // namespace syl
