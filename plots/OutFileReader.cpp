#include "plots/OutFileReader.h"

#include <fcntl.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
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

// The bytes of an eight-byte word in the order of the text.
uint64_t FromLittleEndian(uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) return __builtin_bswap64(word);
  return word;
}

// Bit i set where byte i of the 64 at `p` is a line feed.
inline uint64_t LineFeeds(const char* p) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  uint64_t mask = 0;
  for (int k = 0; k < 4; ++k) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    mask |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)))) << (16 * k);
  }
  return mask;
#else
  uint64_t mask = 0;
  for (int i = 0; i < 64; ++i) mask |= static_cast<uint64_t>(p[i] == '\n') << i;
  return mask;
#endif
}

// Text lines of a file, read in large blocks. A line ends at LF; a CR before it is dropped; a
// last line without its LF still counts. Each block read is searched once for its line feeds,
// 64 bytes at a time, and their places are kept, so that taking a line costs a few
// instructions however long it is.
class LineSource {
 public:
  ~LineSource() { close(); }

  bool open(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return false;
    buf_.resize(kBlock + kChunk);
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
  [[gnu::always_inline]] bool next(std::string_view& line) {
    if (taken_ == found_) return nextAfterBlock(line);
    const char* start = buf_.data() + pos_;
    const size_t nl = feeds_[taken_++];
    size_t len = nl - pos_;
    pos_ = nl + 1;
    if (len > 0 && start[len - 1] == '\r') --len;
    line = std::string_view(start, len);
    return true;
  }

 private:
  static constexpr size_t kBlock = 64 * 1024;
  static constexpr size_t kChunk = 64;

  // The next line when the line feeds found so far are used up: reads on, or takes the last
  // line that has no line feed.
  [[gnu::noinline]] bool nextAfterBlock(std::string_view& line) {
    while (taken_ == found_)
      if (!fill()) {
        if (pos_ == end_) return false;
        size_t len = end_ - pos_;
        const char* s = buf_.data() + pos_;
        pos_ = end_;
        if (len > 0 && s[len - 1] == '\r') --len;
        line = std::string_view(s, len);
        return true;
      }
    return next(line);
  }

  // Keeps the unread bytes, which hold no line feed, and reads more after them; false when
  // nothing more could be read. The places of the line feeds read are kept in feeds_.
  bool fill() {
    if (fd_ < 0 || done_) return false;
    if (pos_ > 0) {
      std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
      end_ -= pos_;
      pos_ = 0;
    }
    if (end_ + kChunk == buf_.size()) buf_.resize((buf_.size() - kChunk) * 2 + kChunk);  // a line longer than the block
    ssize_t n;
    do n = ::read(fd_, buf_.data() + end_, buf_.size() - kChunk - end_);
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
      done_ = true;
      return false;
    }
    // The buffer holds kChunk bytes more than is read into it, so every chunk can be loaded;
    // what lies past the bytes read is left out of the last one.
    taken_ = found_ = 0;
    const size_t from = end_;
    end_ += static_cast<size_t>(n);
    if (feeds_.size() < buf_.size()) feeds_.resize(buf_.size());
    size_t* out = feeds_.data();
    for (size_t chunk = from; chunk < end_; chunk += kChunk) {
      uint64_t mask = LineFeeds(buf_.data() + chunk);
      if (end_ - chunk < kChunk) mask &= (uint64_t{1} << (end_ - chunk)) - 1;
      for (; mask != 0; mask &= mask - 1) out[found_++] = chunk + static_cast<size_t>(std::countr_zero(mask));
    }
    return true;
  }

  int fd_ = -1;
  std::vector<char> buf_;
  size_t pos_ = 0, end_ = 0;
  std::vector<size_t> feeds_;  // places of the line feeds of the last block read: found_ of them
  size_t found_ = 0;
  size_t taken_ = 0;  // how many of them ended a line taken
  bool done_ = false;
};

constexpr std::string_view kQuickReturnNote =
    "There is Quick Return Flow at this sub-area or reach not included in printed";
constexpr std::string_view kLocationPeakFlow = "------------ Peak Flow ------------";
constexpr std::string_view kPeakFlowByStorm = "----------- Peak Flow by Storm -----------";
constexpr std::string_view kDurationStage = "Flow Duration @ stage above base elev.";
constexpr std::string_view kDurationPeak = "Flow Duration @ selected Peak Flow %";

// Each marker is first told by one character, so that most lines cost no comparison.
inline bool IsPeakFlowByStorm(std::string_view l) {
  return l.size() > 75 && l[34] == '-' && Mid(l, 35, 42) == kPeakFlowByStorm;
}
inline bool IsDurationMarker(std::string_view l) {
  return l.size() > 77 && l[42] == 'F' && (Mid(l, 43, 38) == kDurationStage || Mid(l, 43, 36) == kDurationPeak);
}
inline bool IsLocationPeakFlow(std::string_view l) {
  return l.size() > 78 && l[44] == '-' && Mid(l, 45, 35) == kLocationPeakFlow;
}
inline bool IsEndMarker(std::string_view l) { return IsDurationMarker(l) || IsPeakFlowByStorm(l); }

// Column 45 of a storm header: every place of "STORM" in columns 41-49, and "STORM PSH" and
// its kin in 44-52, put one of these letters there.
inline bool MayBeStormHeader(std::string_view l) {
  if (l.size() <= 44) return false;
  // The letters M, O, R, S and T lie 0, 2, 5, 6 and 7 after M.
  const unsigned offset = static_cast<unsigned char>(l[44]) - unsigned{'M'};
  return offset < 8 && ((0xE5u >> offset) & 1u);
}

constexpr size_t npos = std::string_view::npos;

// The column (from 0) of the first character that is not a blank; npos for a blank line.
size_t FirstNonBlank(std::string_view l) {
  if (!l.empty() && l[0] != ' ') return 0;
  size_t i = 0;
  // Eight columns at a time: the lowest byte that differs from a blank is the first one.
  constexpr uint64_t kBlanks = 0x2020202020202020ull;
  for (uint64_t word; i + 8 <= l.size(); i += 8) {
    std::memcpy(&word, l.data() + i, 8);
    if (const uint64_t diff = FromLittleEndian(word) ^ kBlanks) return i + static_cast<size_t>(__builtin_ctzll(diff)) / 8;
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
    // Data is found only when a series asked for holds a point: a row that had points may give
    // them up again (the first reach's upstream row leaving the sub-areas).
    return std::any_of(sel_.begin(), sel_.end(),
                       [](const PlotSelectionRow& r) { return LeadingNumber(r.PointCount) > 0; });
  }

 private:
  // Reads `count` lines without looking at them; the current line is the last of them.
  void SkipLines(int count) {
    for (int i = 0; i < count; ++i) src_.next(line_);
    first_ = FirstNonBlank(line_);
  }

  // Makes the next line that matters the current line: page headers and "There is" notes are
  // passed over with the lines that belong to them, and so are blank lines.
  // The first line read is taken at once when it is none of these, as most lines are.
  void ReadDataLine() {
    src_.next(line_);
    first_ = FirstNonBlank(line_);
    if (first_ != npos && line_[first_] != 'T' && !(first_ == 0 && line_[0] == 'S')) return;
    FinishDataLine();
  }
  [[gnu::noinline]] void FinishDataLine() {
    for (;;) {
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
      src_.next(line_);
      first_ = FirstNonBlank(line_);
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
      if (type_ != kPlotPeakFlow && MayBeStormHeader(line_)) {
        const std::string_view word = TrimView(Mid(line_, 41, 9));
        const std::string_view damWord = TrimView(Mid(line_, 44, 9));
        if (word == "STORM" || damWord == "STORM PSH" || damWord == "STORM SDH" || damWord == "STORM FBH") {
          inStorm_ = false;
          flowValues_ = false;
          const std::string_view alternate = TrimView(Mid(line_, 31, 10));
          const std::string_view storm = TrimView(Mid(line_, 50, 10));
          matched_.clear();
          for (int i = 1; i <= rows(); ++i)
            if (EqualIgnoringCase(TrimView(row(i).Alternate), alternate) &&
                EqualIgnoringCase(TrimView(row(i).Storm), storm))
              matched_.push_back(i);
          inStorm_ = !matched_.empty();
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
    // Columns 1-10 trimmed: their leading blanks end where the line's first character is.
    const size_t end = std::min<size_t>(line_.size(), 10);
    size_t b = std::min(first_, end), e = end;
    while (e > b && line_[e - 1] == ' ') --e;
    const std::string_view location = line_.substr(b, e - b);
    for (int i : matched_) {
      if (EqualIgnoringCase(location, locationUpper_[i - 1]) &&
          EqualIgnoringCase(TrimView(Mid(line_, 21, 10)), keyUpper_[i - 1])) {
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
  std::vector<int> matched_;  // the selection rows that the current storm header matched, in order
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
