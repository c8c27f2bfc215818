#include "sections/network/Reach.h"

#include <array>

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

constexpr int kWidth = 10;

void AddIdentifier(std::string& line, std::string_view text) { AddField(line, text, kWidth, false); }
void AddReal(std::string& line, std::string_view text) { AddField(line, text, kWidth, true); }

std::string SubRecordStart(const char* keyword) {
  std::string line;
  AddField(line, "", 20, false);
  AddField(line, keyword, kWidth, false);
  return line;
}

}  // namespace

void ReadReachSection(const std::string& path, RecordStore& store) {
  store.Reset(kReachFields, 1);
  // A reach's fields are gathered from its line and sub-record lines, then stored at once.
  std::array<std::string, kReachFields + 1> fields;
  bool pending = false;
  auto finish = [&] {
    if (pending) store.AddRecord(fields);
    pending = false;
  };
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      finish();
      for (std::string& f : fields) f.clear();
      pending = true;
      fields[ReachField::Identifier] = ColumnValue(line, ReachCols::Identifier);
      fields[ReachField::Receiving] = ColumnValue(line, ReachCols::Receiving);
      fields[ReachField::CrossSection] = ColumnValue(line, ReachCols::CrossSection);
      fields[ReachField::Structure] = ColumnValue(line, ReachCols::Structure);
      fields[ReachField::ChannelLength] = ColumnValue(line, ReachCols::ChannelLength);
      fields[ReachField::ValleyLength] = ColumnValue(line, ReachCols::ValleyLength);
      for (int i = 0; i < ReachCols::CodeCount; ++i) {
        int col = ReachCols::FirstCode + i;
        fields[static_cast<size_t>(ReachField::PeakCode + i)] = ColumnValue(line, Columns{col, col});
      }
      return;
    }
    if (!pending) return;  // a sub-record line before the first reach
    std::string keyword = SubRecordKeyword(line);
    if (keyword == kBaseFlowKeyword) {
      fields[ReachField::BaseFlow] = ColumnValue(line, BaseFlowCols::Flow);
    } else if (keyword == kSplitFlowKeyword) {
      fields[ReachField::SplitReach] = ColumnValue(line, SplitFlowCols::Reach);
      fields[ReachField::SplitCrossSection] = ColumnValue(line, SplitFlowCols::CrossSection);
      fields[ReachField::StartSplitFlow] = ColumnValue(line, SplitFlowCols::StartFlow);
      fields[ReachField::EndSplitFlow] = ColumnValue(line, SplitFlowCols::EndFlow);
      fields[ReachField::SplitDrainageArea] = ColumnValue(line, SplitFlowCols::DrainageArea);
    } else if (keyword == kReachLossKeyword) {
      // Kept as they stand: the window cannot show them, the writer trims them.
      fields[ReachField::LossConductivity] = ColumnText(line, ReachLossCols::Conductivity);
      fields[ReachField::LossStorage] = ColumnText(line, ReachLossCols::Storage);
    }
  });
  finish();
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

bool HasBaseFlow(const RecordStore& s, int k) { return !IsBlankText(s.Field(ReachField::BaseFlow, k)); }

bool HasSplitFlow(const RecordStore& s, int k) {
  for (int f = ReachField::SplitReach; f <= ReachField::SplitDrainageArea; ++f)
    if (!IsBlankText(s.Field(f, k))) return true;
  return false;
}

bool HasReachLoss(const RecordStore& s, int k) {
  return !IsBlankText(s.Field(ReachField::LossConductivity, k)) || !IsBlankText(s.Field(ReachField::LossStorage, k));
}

bool WriteReachSection(const std::string& path, const RecordStore& s) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  bool any = false;
  for (int k = 1; k <= s.RecCount(); ++k) {
    // A reach without a name counts as deleted.
    if (IsBlankText(s.Field(ReachField::Identifier, k))) continue;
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
  const bool blank = IsBlankText(text);
  // Without a reach only the reach box may hold text.
  if (field != ReachField::Identifier && ctx.noReach && !blank) return Refused();
  // A split flow goes either to a cross section or by its start and end flows, not both.
  if (!blank && (field == ReachField::StartSplitFlow || field == ReachField::EndSplitFlow) &&
      !IsBlankText(ctx.splitCrossSection))
    return Refused();
  if (!blank && field == ReachField::SplitCrossSection &&
      (!IsBlankText(ctx.startSplitFlow) || !IsBlankText(ctx.endSplitFlow)))
    return Refused();
  return CheckField(ReachLimits(field), text, ctx.englishUnits);
}

int ReachEntryColour(int field, const std::string& text, const ReachCheckContext& ctx) {
  return CheckReachField(field, text, ctx).colour;
}

}  // namespace syl
