// The STORM ANALYSIS section: any file reads without a crash, and a section read, written and
// read again holds the same storm lines, every field as read (whole numbers with the point the
// start time, rainfall and 2-year rainfall fields add); the storm window's Accept, which finds the
// lines it kept as read by the lines its rows build, keeps or names the text no field takes
// (KeptText.h).
#include "KeptText.h"
#include "sections/storms/Storm.h"

using namespace sylfuzz;

namespace {

namespace StormField = syl::StormField;

bool IsReal(int f) { return f == StormField::StartTime || f == StormField::Rainfall || f == StormField::Rain2yr; }

// The storm window's rows, the lines it kept and the header's text after the title.
struct StormRows {
  std::vector<syl::StormRecord> storms;
  syl::KeptByLines kept;
  syl::SectionLead lead;
};

std::vector<syl::RecordLines> RowLines(const std::vector<syl::StormRecord>& storms) {
  std::vector<syl::RecordLines> lines;
  for (const syl::StormRecord& s : storms)
    if (!s.blank()) lines.push_back({syl::StormLine(s)});
  return lines;
}

// The rows whose lines are written as kept lines were read, in order.
std::vector<std::size_t> KeptRows(const StormRows& rows) {
  std::vector<std::size_t> kept;
  const std::vector<const syl::KeptRecord*> match = rows.kept.Match(RowLines(rows.storms));
  std::size_t line = 0;
  for (std::size_t i = 0; i < rows.storms.size(); ++i)
    if (!rows.storms[i].blank() && match[line++]) kept.push_back(i);
  return kept;
}

const KeptSection<StormRows>& Section() {
  static const KeptSection<StormRows> s = [] {
    KeptSection<StormRows> section;
    section.file = "~Storm.tmp";
    section.title = syl::kStormHeader;
    section.read = [](const std::string& path) {
      StormRows rows;
      syl::ForEachStormLine(
          path,
          [&](const syl::StormFields& fields) {
            syl::StormRecord& s = rows.storms.emplace_back();
            for (std::size_t i = 0; i < fields.size(); ++i) s.cells[i] = std::string(fields[i]);
          },
          &rows.kept, &rows.lead);
      return rows;
    };
    section.write = [](const std::string& path, const StormRows& rows) {
      return syl::WriteStormSection(path, rows.storms, &rows.kept, &rows.lead);
    };
    section.question = [](const StormRows& rows) { return syl::StormTextLeftOut(rows.storms, rows.kept, &rows.lead); };
    section.built = [](const StormRows& rows) {
      syl::RecordLines lines;
      for (syl::RecordLines& l : RowLines(rows.storms)) lines.push_back(std::move(l.front()));
      return lines;
    };
    section.kept = [](const StormRows& rows) {
      std::vector<const syl::KeptRecord*> kept;
      for (const syl::KeptRecord* r : rows.kept.Match(RowLines(rows.storms)))
        if (r) kept.push_back(r);
      return kept;
    };
    section.typeOver = [](StormRows& rows, std::size_t which, std::uint32_t pick) {
      const int f = 1 + static_cast<int>(pick % syl::kStormFields);
      rows.storms[KeptRows(rows)[which]].field(f) =
          TypedValue(IsReal(f) ? syl::FieldKind::Real : syl::FieldKind::Identifier, 10, pick / syl::kStormFields);
    };
    return section;
  }();
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto write = [](const std::string& path, const std::vector<syl::StormRecord>& storms) {
    return syl::WriteStormSection(path, storms);
  };
  auto [first, second] = ReadWriteRead(Bytes(data, size), "~Storm.tmp", syl::ReadStormSection, write);
  std::size_t k = 0;
  for (const syl::StormRecord& storm : first) {
    if (storm.blank()) continue;
    FUZZ_CHECK(k < second.size());
    for (int f = 1; f <= syl::kStormFields; ++f) FUZZ_CHECK(SameWritten(storm.field(f), second[k].field(f), IsReal(f)));
    ++k;
  }
  FUZZ_CHECK(k == second.size());
  for (const syl::StormRecord& storm : first) syl::AntecedentOption(storm.field(StormField::Antecedent));
  CheckKeptText(Bytes(data, size), Section());
  return 0;
}
