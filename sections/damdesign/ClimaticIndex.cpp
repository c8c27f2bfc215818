/*
 * Reads a tab-separated station table and narrows it by state, county and station to one climatic
 * index. Each selection refills the lists below it from the same records and ends in a fresh
 * search, so the output follows the three current texts. The last texts acted on stop a repeated
 * selection from reloading anything.
 */
#include "sections/damdesign/ClimaticIndex.h"

#include "sections/damdesign/Psh.h"
#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"

namespace syl {

std::string TrimToTab(std::string& line) {
  const size_t tab = line.find('\t');
  std::string field;
  if (tab == std::string::npos) {
    field.swap(line);
  } else {
    field = line.substr(0, tab);
    line.erase(0, tab + 1);
  }
  return field;
}

bool ReadStationFile(const std::string& path, std::vector<StationRecord>& records) {
  records.clear();
  LineReader in(path);
  if (!in.isOpen()) return false;
  std::string line;
  // An empty file that reads without error counts as success with no records.
  if (!in.next(line)) return !in.failed();  // the header, whatever it holds
  while (in.next(line)) {
    if (Trim(line).empty()) continue;
    StationRecord r;
    // The order of these calls is the column order, as each one consumes its field; missing
    // trailing fields come out empty.
    r.state = TrimToTab(line);
    r.county = TrimToTab(line);
    r.station = TrimToTab(line);
    r.climaticIndex = TrimToTab(line);  // a further TAB ends it
    records.push_back(std::move(r));
  }
  return !in.failed();
}

StationLookup::StationLookup(std::vector<StationRecord> records) : records_(std::move(records)) {}

void StationLookup::Open() {
  loadStateCombo();
  lastState_ = stateText_;
  // On a reopen the first state may equal lastState_, which ends stateChanged early, so the lower
  // lists are reloaded here.
  loadCountyCombo();
  lastCounty_ = countyText_;
  loadStationCombo();
  lastStation_ = stationText_;
  displayCI();
}

void StationLookup::loadStateCombo() {
  states_.clear();
  stateText_.clear();
  std::string last;
  // Because `last` starts empty, a leading run of blank states is not listed.
  for (const StationRecord& r : records_)
    if (r.state != last) {
      states_.push_back(r.state);
      last = r.state;
    }
  if (!states_.empty()) stateChanged(states_.front());
}

void StationLookup::loadCountyCombo() {
  counties_.clear();
  countyText_.clear();
  std::string last;
  for (const StationRecord& r : records_)
    if (r.state == stateText_ && r.county != last) {
      counties_.push_back(r.county);
      last = r.county;
    }
  if (!counties_.empty()) countyChanged(counties_.front());
}

void StationLookup::loadStationCombo() {
  stations_.clear();
  stationText_.clear();
  for (const StationRecord& r : records_)
    if (r.state == stateText_ && r.county == countyText_) stations_.push_back(r.station);
  if (!stations_.empty() && !stations_.back().empty()) stationChanged(stations_.front());
}

void StationLookup::displayCI() {
  for (const StationRecord& r : records_)
    if (r.state == stateText_ && r.county == countyText_ && r.station == stationText_ && !r.climaticIndex.empty()) {
      output_ = r.climaticIndex;
      found_ = true;
      return;
    }
  output_ = kNotFound;
  found_ = false;
}

void StationLookup::stateChanged(const std::string& text) {
  stateText_ = text;
  if (text == lastState_) return;
  loadCountyCombo();
  // Needed even after loadCountyCombo: if the new state's first county has the old one's name,
  // countyChanged returns before refilling the stations.
  loadStationCombo();
  lastState_ = text;
  displayCI();
}

void StationLookup::countyChanged(const std::string& text) {
  countyText_ = text;
  if (text == lastCounty_) return;
  loadStationCombo();
  lastCounty_ = text;
  // Two counties can share a first station name, in which case stationChanged returns early and
  // only this call refreshes the index.
  displayCI();
}

void StationLookup::stationChanged(const std::string& text) {
  stationText_ = text;
  if (text == lastStation_) return;
  lastStation_ = text;
  displayCI();
}

// The length check matters because displayCI accepts an index of any length.
bool StationLookup::okEnabled() const {
  return found_ && output_.size() <= static_cast<size_t>(kPshEntryLength);
}

}  // namespace syl
