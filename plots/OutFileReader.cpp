#include "plots/OutFileReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "toolkit/PathOps.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

// The text of columns start .. start + length - 1 (from 1), cut at the end of the line.
std::string_view Mid(std::string_view line, size_t start, size_t length) {
  if (start - 1 >= line.size()) return {};
  return line.substr(start - 1, length);
}

std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

bool IsBlankText(std::string_view s) { return TrimView(s).empty(); }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// Text lines of a file, read in large blocks. A line ends at LF; a CR before it is dropped; a
// last line without its LF still counts.
class LineSource {
 public:
  ~LineSource() { close(); }

  bool open(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return false;
    buf_.resize(kBlock);
    return true;
  }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  // True when every line has been read.
  bool eof() {
    if (pos_ < end_) return false;
    return !fill();
  }

  // The next line into `line`; false, leaving `line` as it was, when every line has been read.
  // The line stays valid until the next call of next() or eof() that reads on.
  bool next(std::string_view& line) {
    for (;;) {
      const char* start = buf_.data() + pos_;
      if (const void* nl = std::memchr(start, '\n', end_ - pos_)) {
        size_t len = static_cast<const char*>(nl) - start;
        pos_ += len + 1;
        if (len > 0 && start[len - 1] == '\r') --len;
        line = std::string_view(start, len);
        return true;
      }
      if (!fill()) {
        if (pos_ == end_) return false;
        size_t len = end_ - pos_;
        const char* s = buf_.data() + pos_;
        pos_ = end_;
        if (len > 0 && s[len - 1] == '\r') --len;
        line = std::string_view(s, len);
        return true;
      }
    }
  }

 private:
  static constexpr size_t kBlock = 64 * 1024;

  // Keeps the unread bytes and reads more after them; false when nothing more could be read.
  bool fill() {
    if (fd_ < 0 || done_) return false;
    if (pos_ > 0) {
      std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
      end_ -= pos_;
      pos_ = 0;
    }
    if (end_ == buf_.size()) buf_.resize(buf_.size() * 2);  // a line longer than the block
    ssize_t n;
    do n = ::read(fd_, buf_.data() + end_, buf_.size() - end_);
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
      done_ = true;
      return false;
    }
    end_ += static_cast<size_t>(n);
    return true;
  }

  int fd_ = -1;
  std::vector<char> buf_;
  size_t pos_ = 0, end_ = 0;
  bool done_ = false;
};

constexpr std::string_view kQuickReturnNote =
    "There is Quick Return Flow at this sub-area or reach not included in printed";
constexpr std::string_view kLocationPeakFlow = "------------ Peak Flow ------------";
constexpr std::string_view kPeakFlowByStorm = "----------- Peak Flow by Storm -----------";
constexpr std::string_view kDurationStage = "Flow Duration @ stage above base elev.";
constexpr std::string_view kDurationPeak = "Flow Duration @ selected Peak Flow %";

// Each marker is first told by one character, so that most lines cost no comparison.
bool IsPeakFlowByStorm(std::string_view l) { return l.size() > 75 && l[34] == '-' && Mid(l, 35, 42) == kPeakFlowByStorm; }
bool IsDurationMarker(std::string_view l) {
  return l.size() > 77 && l[42] == 'F' && (Mid(l, 43, 38) == kDurationStage || Mid(l, 43, 36) == kDurationPeak);
}
bool IsLocationPeakFlow(std::string_view l) { return l.size() > 78 && l[44] == '-' && Mid(l, 45, 35) == kLocationPeakFlow; }
bool IsEndMarker(std::string_view l) { return IsDurationMarker(l) || IsPeakFlowByStorm(l); }

constexpr size_t npos = std::string_view::npos;

// The column (from 0) of the first character that is not a blank; npos for a blank line.
size_t FirstNonBlank(std::string_view l) {
  if (!l.empty() && l[0] != ' ') return 0;
  size_t i = 0;
  // Eight columns at a time across the leading blanks.
  constexpr uint64_t kBlanks = 0x2020202020202020ull;
  for (uint64_t word; i + 8 <= l.size(); i += 8) {
    std::memcpy(&word, l.data() + i, 8);
    if (word != kBlanks) break;
  }
  for (; i < l.size(); ++i)
    if (l[i] != ' ') return i;
  return npos;
}

// "Line" alone: the heading of a location's hydrograph.
bool IsHeading(std::string_view l, size_t first) {
  return first != npos && l[first] == 'L' && TrimView(Mid(l, 1, 80)) == "Line";
}

bool IsPageHeader(std::string_view l) {
  return l.size() > 39 && l[0] == 'S' && Mid(l, 1, 8) == "Sylvanor" && Mid(l, 37, 4) == "Page";
}

class Reader {
 public:
  Reader(int plotType, const std::string& units, std::vector<PlotSelectionRow>& selection, PlotTable& x, PlotTable& y)
      : type_(plotType), sel_(selection), x_(x), y_(y) {
    const std::string_view u = TrimView(units);
    perArea_ = u == "csm" || u == "m^3/sec/sq km";
    const size_t n = sel_.size();
    matched_.assign(n + 1, false);
    for (const PlotSelectionRow& r : sel_) {
      locationUpper_.push_back(ToUpper(r.Location));
      keyUpper_.push_back(ToUpper(r.LocationKey));
    }
  }

  bool open(const std::string& path) { return src_.open(path) && !src_.eof(); }

  bool run() {
    SkipLines(3);
    if (HydrographScan() && type_ == kPlotPeakFlow) PeakFlowScan();
    src_.close();
    return found_;
  }

 private:
  // Reads `count` lines without looking at them; the current line is the last of them.
  void SkipLines(int count) {
    for (int i = 0; i < count; ++i) src_.next(line_);
    first_ = FirstNonBlank(line_);
  }

  // Makes the next line that matters the current line: page headers and "There is" notes are
  // passed over with the lines that belong to them, and so are blank lines.
  void ReadDataLine() {
    for (;;) {
      src_.next(line_);
      first_ = FirstNonBlank(line_);
      if (first_ == 0 && IsPageHeader(line_)) {
        SkipLines(3);
        if (first_ != npos) SkipLines(1);
      }
      for (int note = 0; note < 2; ++note) {
        if (first_ != npos && line_[first_] == 'T' && line_.compare(first_, 8, "There is") == 0) {
          SkipLines(2);
          if (first_ != npos) SkipLines(1);
        }
      }
      if (first_ != npos || src_.eof()) return;
    }
  }
  bool blank() const { return first_ == npos; }

  PlotSelectionRow& row(int series) { return sel_[static_cast<size_t>(series) - 1]; }
  int rows() const { return static_cast<int>(sel_.size()); }

  // Grows both tables, at least doubling them, so that point `count` exists.
  void Reach(int count) {
    if (count <= y_.PointBound() && count <= x_.PointBound()) return;
    const int bound = std::max(count, 2 * std::max(y_.PointBound(), 1));
    x_.GrowPoints(bound);
    y_.GrowPoints(bound);
  }

  // The hydrograph scan; true when it stopped at an end marker, false at the end of the file.
  bool HydrographScan() {
    for (;;) {
      if (src_.eof()) return false;
      ReadDataLine();
      // Storm header.
      if (type_ != kPlotPeakFlow && line_.size() > 44 && std::strchr("STORM", line_[44])) {
        const std::string_view word = TrimView(Mid(line_, 41, 9));
        const std::string_view damWord = TrimView(Mid(line_, 44, 9));
        if (word == "STORM" || damWord == "STORM PSH" || damWord == "STORM SDH" || damWord == "STORM FBH") {
          inStorm_ = false;
          flowValues_ = false;
          const std::string_view alternate = TrimView(Mid(line_, 31, 10));
          const std::string_view storm = TrimView(Mid(line_, 50, 10));
          for (int i = 1; i <= rows(); ++i) {
            matched_[i] = EqualIgnoringCase(TrimView(row(i).Alternate), alternate) &&
                          EqualIgnoringCase(TrimView(row(i).Storm), storm);
            if (matched_[i]) inStorm_ = true;
          }
        }
      }
      if (IsEndMarker(line_)) return true;
      if (IsLocationPeakFlow(line_)) {
        SkipLines(4);
        series_ = 0;
        count_ = 0;
        span_ = 1;
      }
      if (!blank() && line_[first_] == 'T' && TrimView(Mid(line_, 1, 80)) == kQuickReturnNote)
        SkipLines(3);
      if (IsHeading(line_, first_)) {
        ReadDataLine();
        if (series_ > 0) {
          if (Mid(line_, 27, 12) == "Flow Values ") {
            flowValues_ = true;
            std::string_view inc = Mid(line_, 59, 10);
            if (size_t h = inc.rfind('h'); h != std::string_view::npos) inc = inc.substr(0, h + 1);
            row(series_).TimeStep = FormatGeneral(LeadingNumber(inc));
          }
          SkipLines(3);
        }
      }
      if (series_ > 0 && flowValues_ && !blank() && LeadingNumber(row(series_).TimeStep) > 0) {
        FlowLine();
      } else if (inStorm_ && !blank()) {
        LocationLine();
      }
    }
  }

  void FlowLine() {
    PlotSelectionRow& r = row(series_);
    const std::string_view time = Mid(line_, 1, 10);
    if (Trim(r.StartTime).empty()) {
      r.StartTime = std::string(time);
    } else {
      lineTime_ = static_cast<float>(LeadingNumber(time));
      span_ += 7;
    }
    for (int f = 0; f < 7; ++f) {
      const std::string_view field = Mid(line_, 11 + 10 * f, 10);
      if (IsBlankText(field)) break;
      ++count_;
      Reach(count_);
      // A flow that cannot be read keeps its place, so the later flows keep their times.
      const std::optional<double> flow = ParseNumber(field);
      y_.Cell(series_, count_) = flow ? static_cast<float>(*flow) : kMissingValue;
      r.PointCount = std::to_string(count_);
    }
    if (count_ > 0) found_ = true;
    if (span_ > 7) {
      const double whole = static_cast<double>(static_cast<long long>(span_ / 7));
      // The step is kept as the single-precision value the printed times give.
      r.TimeStep = FormatGeneral(static_cast<float>((lineTime_ - LeadingNumber(r.StartTime)) / (7 * whole)), 7);
    }
  }

  void LocationLine() {
    flowValues_ = false;
    series_ = 0;
    count_ = 0;
    const std::string_view location = TrimView(Mid(line_, 1, 10));
    const std::string_view key = TrimView(Mid(line_, 21, 10));
    for (int i = 1; i <= rows(); ++i) {
      if (matched_[i] && EqualIgnoringCase(location, locationUpper_[i - 1]) &&
          EqualIgnoringCase(key, keyUpper_[i - 1])) {
        series_ = i;
        // Each series measures its time step from its own printed times.
        if (span_ > 1) span_ = 1;
        break;
      }
    }
  }

  enum class Kind { Other, SubArea, Reach, Outlet };
  Kind KindOf(int series) {
    if (series < 1 || series > rows()) return Kind::Other;
    const std::string k = ToUpper(Trim(row(series).Location));
    if (k == "SUBAREA") return Kind::SubArea;
    if (k == "REACH") return Kind::Reach;
    if (k == "OUTLET") return Kind::Outlet;
    return Kind::Other;
  }

  void ConvertPerArea(int series, int point) {
    if (!perArea_) return;
    const float area = x_.At(series, point);
    y_.Cell(series, point) = area > 0 ? y_.At(series, point) / area : 0.0f;
  }

  void PeakFlowScan() {
    int series = 1, stormColumn = 0, count = 0;
    bool downstreamSeen = false;
    const std::string_view storm = TrimView(row(1).Storm);
    const std::string_view alternate = TrimView(row(1).Alternate);
    for (;;) {
      if (!blank()) {
        if (IsDurationMarker(line_)) return;
        if (IsPeakFlowByStorm(line_)) {
          ReadDataLine();
          stormColumn = 0;
          for (int k = 1; k <= 5; ++k)
            if (EqualIgnoringCase(TrimView(Mid(line_, 10 * k + 22, 10)), storm)) stormColumn = k;
          SkipLines(3);
        }
        const std::string_view location = TrimView(Mid(line_, 1, 10));
        const float peak = static_cast<float>(LeadingNumber(Mid(line_, 10 * stormColumn + 21, 10)));
        const float area = static_cast<float>(LeadingNumber(Mid(line_, 11, 10)));
        if (stormColumn > 0 && !line_.empty()) {
          if (EqualIgnoringCase(location, "OUTLET")) {
            if (KindOf(series) == Kind::Reach) row(series).PointCount = std::to_string(count);
            if (series < rows()) ++series;
            if (KindOf(series) != Kind::Outlet) return;
            row(series).PointCount = "1";
            x_.Cell(series, 1) = area;
            y_.Cell(series, 1) = peak;
            ConvertPerArea(series, 1);
            found_ = true;  // the outlet's point is stored data like any other
            return;
          }
          if (EqualIgnoringCase(location, "DOWNSTREAM")) {
            if (KindOf(series) == Kind::SubArea && !downstreamSeen) {
              // The row before was the first reach's upstream end, not a sub-area. A table that
              // begins with the DOWNSTREAM row has no such row: nothing moves.
              const bool upstreamRow = count > 0;
              row(series).PointCount = std::to_string(upstreamRow ? count - 1 : 0);
              if (series < rows()) {
                ++series;
                if (KindOf(series) == Kind::Reach && upstreamRow) {
                  x_.Cell(series, 1) = x_.At(series - 1, count);
                  y_.Cell(series, 1) = y_.At(series - 1, count);
                  count = 1;
                }
              }
            }
            downstreamSeen = true;
          }
          if (series > 0) {
            const Kind kind = KindOf(series);
            if (count == 0 || (kind == Kind::SubArea && !downstreamSeen) || (kind == Kind::Reach && downstreamSeen)) {
              ++count;
              row(series).PointCount = std::to_string(count);
              Reach(count);
            }
            if (kind == Kind::Reach && EqualIgnoringCase(location, "DOWNSTREAM"))
              x_.Cell(series, count) = x_.At(series, count - 1);
          }
        }
        if (series > 0 && stormColumn > 0) {
          if (!IsBlankText(Mid(line_, 11, 10))) x_.Cell(series, count) = area;
          if (EqualIgnoringCase(TrimView(Mid(line_, 21, 10)), alternate)) {
            y_.Cell(series, count) = peak;
            ConvertPerArea(series, count);
          }
        }
        if (LeadingNumber(row(series).PointCount) > 0) found_ = true;
      }
      if (src_.eof()) return;
      ReadDataLine();
    }
  }

  int type_;
  std::vector<PlotSelectionRow>& sel_;
  PlotTable& x_;
  PlotTable& y_;
  bool perArea_ = false;
  std::vector<std::string> locationUpper_, keyUpper_;

  LineSource src_;
  std::string_view line_;  // the current line, in the source's block
  size_t first_ = npos;  // the column (from 0) of its first character that is not a blank
  bool found_ = false;
  std::vector<char> matched_;  // by selection row, from 1
  bool inStorm_ = false;
  bool flowValues_ = false;
  int series_ = 0;
  int count_ = 0;
  float span_ = 0;
  float lineTime_ = 0;
};

}  // namespace

bool ReadOutFile(const std::string& inputFileName, int plotType, const std::string& peakFlowUnits,
                 std::vector<PlotSelectionRow>& selection, PlotTable& plotX, PlotTable& plotY) {
  if (selection.empty() || Trim(inputFileName).empty()) return false;
  Reader reader(plotType, peakFlowUnits, selection, plotX, plotY);
  if (!reader.open(FileBase(inputFileName) + "out")) return false;
  return reader.run();
}

bool ReadOutFile(PlotRequest& r) {
  return ReadOutFile(r.InputFileName, r.PlotType, r.PeakFlowUnits, r.Selection, r.PlotX, r.PlotY);
}

}  // namespace syl
