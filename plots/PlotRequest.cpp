/*
 * Builds the self-contained request that a plot works from. NewPlotRequest fills in what comes
 * from the session, and RecordPlotRequest starts from that and adds one record's fields and entry
 * rows, copied as text without conversion.
 */
#include "plots/PlotRequest.h"

#include "toolkit/Session.h"
#include "toolkit/RecordStore.h"

namespace syl {

PlotRequest NewPlotRequest(int plotType, const Session& session) {
  PlotRequest r;
  r.PlotType = plotType;
  r.InputFileName = session.InputFileName;
  const UnitLabelSet& u = session.UnitLabels;
  r.FlowUnit = u.FlowUnit;
  r.VolumeUnit = u.VolumeUnit;
  r.SmallAreaUnit = u.SmallAreaUnit;
  r.LengthUnit = u.LengthUnit;
  r.OutFlowUnit = u.OutFlowUnit;
  r.OutAreaUnit = u.OutAreaUnit;
  return r;
}

PlotRequest RecordPlotRequest(int plotType, const RecordStore& store, int record, const Session& session) {
  PlotRequest r = NewPlotRequest(plotType, session);
  // A record number outside the store still returns a usable request, with the session's texts but
  // no entries.
  if (record < 1 || record > store.RecCount()) return r;
  // A field number beyond the store's last field gives an empty text.
  auto field = [&](int f) { return std::string(f <= store.Fields() ? store.Field(f, record) : std::string_view()); };
  switch (plotType) {
    case kPlotInputHydrograph:
      r.Identifier = field(1);
      r.StartTime = field(4);
      r.TimeIncrement = field(5);
      break;
    case kPlotRainfallDistribution:
      r.Identifier = field(1);
      r.TimeIncrement = field(2);
      break;
    case kPlotStructureRating:
    case kPlotCrossSection:
      r.Identifier = field(1);
      break;
    default:
      break;
  }
  const int first = store.RecFirstRow(record);
  const int last = store.RecLastRow(record);
  if (first < 1) return r;
  for (int e = first; e <= last; ++e) {
    std::vector<std::string> row;
    // Store columns count from 1 but the row from 0, so column c ends up at row[c - 1].
    for (int c = 1; c <= store.Columns(); ++c) row.push_back(store.EntryAt(c, e));
    r.Entries.push_back(std::move(row));
  }
  return r;
}

}  // namespace syl
