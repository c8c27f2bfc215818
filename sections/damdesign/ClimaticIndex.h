// The climatic-index station table ("Korvel_CI.txt" in the program folder) and the rules of the
// look-up that picks a station by state, county and station name.
//
// The file: a header line, then one station a line as four TAB-separated fields (state, county,
// station, climatic index), taken exactly as they stand; lines blank after trimming are passed
// over. A state or county is listed once per run of equal consecutive records, so a state's
// records stand together and, within it, a county's.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace syl {

constexpr const char* kStationFileName = "Korvel_CI.txt";
constexpr const char* kNotFound = "Not Found";

struct StationRecord {
  std::string state, county, station, climaticIndex;
};

// The text before the first TAB of `line`, which loses that text and the TAB; the whole line
// (which becomes empty) when it holds no TAB.
std::string TrimToTab(std::string& line);

// Reads the station records in file order; false when the file cannot be opened or read.
bool ReadStationFile(const std::string& path, std::vector<StationRecord>& records);

// The look-up's three lists and their texts. The change operations act only when a text
// differs from the last one acted on; filling a list selects its first entry, which counts
// as a change of that list's text.
class StationLookup {
 public:
  explicit StationLookup(std::vector<StationRecord> records = {});

  // Opening: the first state, its first county and that county's first station.
  void Open();
  void stateChanged(const std::string& text);
  void countyChanged(const std::string& text);
  void stationChanged(const std::string& text);

  const std::vector<std::string>& states() const { return states_; }
  const std::vector<std::string>& counties() const { return counties_; }
  const std::vector<std::string>& stations() const { return stations_; }
  const std::string& stateText() const { return stateText_; }
  const std::string& countyText() const { return countyText_; }
  const std::string& stationText() const { return stationText_; }
  // The index of the station shown, or "Not Found".
  const std::string& output() const { return output_; }
  // OK hands over only an index that fits the 10-column field.
  bool okEnabled() const;

 private:
  void loadStateCombo();
  void loadCountyCombo();
  void loadStationCombo();
  void displayCI();

  std::vector<StationRecord> records_;
  std::vector<std::string> states_, counties_, stations_;
  std::string stateText_, countyText_, stationText_;
  std::string lastState_, lastCounty_, lastStation_;
  std::string output_ = kNotFound;
  bool found_ = false;
};

}  // namespace syl
