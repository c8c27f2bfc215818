// From the click on a section's row of the main window's section list to its entry window shown
// and painted, for an input file of 200,000 lines that one section fills. Each kind of section
// that can fill such a file is measured on a file of its own, laid out with as many records as
// its lines allow, since the windows' lists and grids grow with the records:
//
//   Reach       160,000 reaches, one in four with a split-flow line
//   Storm       199,996 storm lines, 10,000 rain gages
//   SubArea     199,996 sub-areas, one line each
//   Xsect       199,996 cross sections, no rating rows
//   Struct      199,996 structures, no rating rows
//   RainDist    99,998 rain tables of five points
//   InpHyd      99,998 input hydrographs of five flows
//   UnitHyd     one unit hydrograph of about a million ratios
//
// The file is opened into the session's section files as the File menu does; each timed round
// clicks the row (press and release on the list's viewport), then runs the event loop until the
// window has been shown and painted. Closing the window is not timed. Every round is one
// repetition (ten unless --benchmark_repetitions says otherwise), so the mean, median, spread and
// extremes reported are over single opens. The first round of each kind is the first open after
// the file was opened: the window's records then take memory the process has never used, which
// the system must first hand over page by page; later rounds reuse it. Run with
//   --benchmark_repetitions=1 --benchmark_filter=^Storm
// under a profiler that collects ClickRowUntilPainted alone to see one open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controller/InputFile.h"
#include "app/frmMain.h"
#include "sections/network/CrossSection.h"
#include "sections/network/Reach.h"
#include "sections/network/Structure.h"
#include "sections/storms/DimHyd.h"
#include "sections/storms/InpHyd.h"
#include "sections/storms/RainDist.h"
#include "sections/storms/Storm.h"
#include "sections/watershed/SubArea.h"
#include "support/BenchSupport.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/FileOps.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Session.h"

namespace {

using namespace syl;

constexpr int kFileLines = 200000;
// The version line, the blank line after it, the section header and the blank line after the
// section.
constexpr int kBodyLines = kFileLines - 4;

std::string Name(const char* prefix, int i) {
  std::string name(prefix);
  name += std::to_string(i);
  return name;
}

// Writes the section's file (header and body lines) through its own writer.
using SectionWriter = std::function<bool(const std::string& path)>;

bool WriteReaches(const std::string& path) {
  RecordStore s;
  s.Reset(kReachFields, 1);
  // Three reaches of one line for each reach of two (record and split flow): 5 lines every 4.
  const int reaches = kBodyLines / 5 * 4;
  for (int i = 0; i < reaches; ++i) {
    const int k = s.AddRecord();
    s.SetField(ReachField::Identifier, k, Name("R", i));
    s.SetField(ReachField::Receiving, k, Name("R", i + 1));
    s.SetField(ReachField::CrossSection, k, Name("XS", i % 5000));
    s.SetField(ReachField::ChannelLength, k, "1200.");
    s.SetField(ReachField::ValleyLength, k, "1100.");
    if (i % 4 == 3) {
      s.SetField(ReachField::SplitReach, k, Name("SR", i));
      s.SetField(ReachField::SplitCrossSection, k, Name("SX", i % 5000));
      s.SetField(ReachField::StartSplitFlow, k, "1.5");
    }
  }
  return WriteReachSection(path, s);
}

bool WriteStorms(const std::string& path) {
  std::vector<StormRecord> storms(kBodyLines);
  for (int i = 0; i < kBodyLines; ++i) {
    StormRecord& s = storms[static_cast<size_t>(i)];
    s.field(StormField::Storm) = Name("S", i / 20);
    s.field(StormField::RainGage) = Name("G", i % 10000);
    s.field(StormField::StartTime) = "0";
    s.field(StormField::Rainfall) = "5.5";
    s.field(StormField::RainTable) = i % 10 == 0 ? "II" : Name("T", i);
    s.field(StormField::Antecedent) = "2";
    s.field(StormField::Rain2yr) = "3.1";
  }
  return WriteStormSection(path, storms);
}

bool WriteSubAreas(const std::string& path) {
  SubAreaTable t;
  for (int i = 0; i < kBodyLines; ++i) {
    const int k = t.Append(Name("SA", i));
    t.SetField(SubAreaField::Reach, k, Name("R", i % 5000));
    t.SetField(SubAreaField::RainGage, k, Name("G", i % 97));
    t.SetField(SubAreaField::DrainageArea, k, "0.25");
    t.SetField(SubAreaField::CurveNumber, k, "75");
  }
  return t.Write(path);
}

// Records of one line each, named `prefix` and a number, with their second field set.
bool WriteRecordLines(const std::string& path, int fields, int columns, const char* prefix,
                      bool (*write)(const std::string&, const RecordStore&)) {
  RecordStore s;
  s.Reset(fields, columns);
  for (int i = 0; i < kBodyLines; ++i) {
    const int k = s.AddRecord();
    s.SetField(1, k, Name(prefix, i));
    s.SetField(2, k, "100.5");
  }
  return write(path, s);
}

bool WriteCrossSections(const std::string& path) {
  return WriteRecordLines(path, kCrossSectionFields, kCrossSectionColumns, "XS", WriteCrossSectionSection);
}

bool WriteStructures(const std::string& path) {
  return WriteRecordLines(path, kStructureFields, kStructureColumns, "ST", WriteStructureSection);
}

// Records of a record line and one value line of five values each.
template <typename Fill>
bool WriteSeriesRecords(const std::string& path, int fields, Fill fill,
                        bool (*write)(const std::string&, const RecordStore&)) {
  RecordStore s;
  s.Reset(fields, 1);
  for (int i = 0; i < kBodyLines / 2; ++i) {
    const int k = s.AddRecord();
    fill(s, k, i);
    for (const char* v : {"0.", ".25", ".5", ".75", "0."}) s.AppendEntry(k, {v});
  }
  return write(path, s);
}

bool WriteRainTables(const std::string& path) {
  return WriteSeriesRecords(
      path, kRainFields,
      [](RecordStore& s, int k, int i) {
        s.SetField(RainField::Identifier, k, Name("D", i));
        s.SetField(RainField::TimeIncrement, k, "0.1");
      },
      WriteRainDistSection);
}

bool WriteInputHydrographs(const std::string& path) {
  return WriteSeriesRecords(
      path, kHydFields,
      [](RecordStore& s, int k, int i) {
        s.SetField(HydField::Identifier, k, Name("H", i));
        s.SetField(HydField::Reach, k, Name("R", i % 5000));
        s.SetField(HydField::Storm, k, Name("S", i % 7));
        s.SetField(HydField::TimeIncrement, k, "0.1");
        s.SetField(HydField::DrainageArea, k, "1.5");
      },
      WriteInpHydSection);
}

bool WriteUnitHydrographCurve(const std::string& path) {
  std::vector<std::string> ratios;
  ratios.reserve(static_cast<size_t>(kBodyLines) * 5);
  char text[16];
  for (int i = 0; i < kBodyLines * 5 - 1; ++i) {
    std::snprintf(text, sizeof text, "%.4f", (i % 1000) / 1000.0);
    ratios.emplace_back(text);
  }
  return syl::WriteUnitHydrograph(path, "Long", ratios);
}

// The editor: a profile and shared-data folder of its own, the main window started and shown.
struct Editor : bench::ScratchFolder {
  Editor() : ScratchFolder("sylvanor-open-bench") {
    const std::string common = folder + "common";
    MakeFolder(folder + "profile");
    std::error_code ec;
    std::filesystem::create_directories(common, ec);
    std::filesystem::copy(SYLVANOR_SHARE_DIR, common,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          ec);
    setenv("USERPROFILE", (folder + "profile").c_str(), 1);
    setenv("HOME", (folder + "profile").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder + "profile").c_str(), 1);
    setenv("SYLVANOR_COMMON_APPDATA", common.c_str(), 1);
    session() = Session{};
    main = std::make_unique<frmMain>();
    if (!main->Form_Load()) std::abort();
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get())) std::abort();
  }

  // Opens an input file of the header lines and the section file `body` (its header included),
  // as the File menu does.
  void open(const std::string& body, int section) {
    const std::string input = folder + "basin.inp";
    {
      LineWriter out(input);
      out.line("Sylvanor: Version 3.30                  0         0         0.01      0         ,");
      out.line("");
      LineReader in(body);
      std::string line;
      while (in.next(line)) out.line(line);
      out.line("");
      out.close();
    }
    main->BeginFileCommand();
    session().InputFileName = input;
    OpenInputFile(session(), [](const std::string&, const std::string&) {});
    main->Form_Activate();
    main->EndFileCommand();
    QApplication::processEvents();
    lines = bench::CountLines(input);
    records = bench::CountLines(session().TempFile[section]);
  }

  std::unique_ptr<frmMain> main;
  int section = 0;  // the section the opened file holds
  std::int64_t lines = 0, records = 0;
};

Editor& TheEditor() {
  static Editor editor;
  return editor;
}

// Counts the paint events of windows other than the main window.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* main) : main_(main) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() != main_)
      painted = true;
    return false;
  }

 private:
  QWidget* main_;
};

QWidget* OpenWindow(QWidget* main) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != main && w->isVisible() && qobject_cast<EntryWindow*>(w)) return w;
  return nullptr;
}

void CloseWindows(QWidget* main) {
  while (QWidget* w = OpenWindow(main)) static_cast<EntryWindow*>(w)->cmdCancel_Click();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The timed round, kept out of line so that a profiler can collect it alone: the click on the
// row, then the event loop until a window other than the main window has painted. Seconds, or
// -1 when nothing painted within 20 s.
[[gnu::noinline]] double ClickRowUntilPainted(QWidget* main, QListWidget* list, QPoint at) {
  PaintWatch watch(main);
  QElapsedTimer clock;
  clock.start();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  while (!watch.painted && clock.elapsed() < 20000) QApplication::processEvents();
  QApplication::processEvents();
  return watch.painted ? static_cast<double>(clock.nsecsElapsed()) / 1e9 : -1;
}

void ClickAndShow(benchmark::State& state, int section, const SectionWriter& write) {
  Editor& e = TheEditor();
  CloseWindows(e.main.get());
  if (e.section != section) {
    const std::string body = e.folder + "section.tmp";
    if (!write(body)) {
      state.SkipWithError("the section could not be written");
      return;
    }
    e.open(body, section);
    e.section = section;
  }
  QListWidget* list = e.main->CurrentLst;
  QListWidgetItem* row = list->item(section - 1);
  if (!row) {
    state.SkipWithError("the section list has no such row");
    return;
  }
  const QPoint at = list->visualItemRect(row).center();
  for (auto _ : state) {
    const double seconds = ClickRowUntilPainted(e.main.get(), list, at);
    state.SetIterationTime(seconds);
    if (seconds < 0 || !OpenWindow(e.main.get())) {
      state.SkipWithError("no window was shown");
      break;
    }
    CloseWindows(e.main.get());
  }
  state.counters["lines"] = static_cast<double>(e.lines);
  state.counters["sectionLines"] = static_cast<double>(e.records);
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void Register(const char* name, int section, SectionWriter write) {
  benchmark::RegisterBenchmark(name, [section, write](benchmark::State& state) { ClickAndShow(state, section, write); })
      ->UseManualTime()
      ->Iterations(1)
      ->ComputeStatistics("min", Min)
      ->ComputeStatistics("max", Max)
      ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool kRegistered = [] {
  Register("Reach", kReach, WriteReaches);
  Register("Storm", kStorm, WriteStorms);
  Register("SubArea", kSubArea, WriteSubAreas);
  Register("Xsect", kXsect, WriteCrossSections);
  Register("Struct", kStruct, WriteStructures);
  Register("RainDist", kRainDist, WriteRainTables);
  Register("InpHyd", kInpHyd, WriteInputHydrographs);
  Register("UnitHyd", kUnitHyd, WriteUnitHydrographCurve);
  return true;
}();

}  // namespace

// Ten repetitions unless the command line asks for another number.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  static char repetitions[] = "--benchmark_repetitions=10";
  if (std::none_of(args.begin(), args.end(), [](const char* a) {
        return std::string(a).rfind("--benchmark_repetitions", 0) == 0;
      }))
    args.insert(args.begin() + 1, repetitions);
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);
  return syl::bench::RunWithWindows(n, args.data());
}
