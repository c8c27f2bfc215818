// Text of a section that no record owns: what its header line holds after the title, and the
// lines before its first record. Each section's writer keeps them as read whenever it writes a
// record, changed or not; a section written without any record has no place for them, and its
// window's question names them first. One case a section.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controller/GlobalOutput.h"
#include "controller/Verification.h"
#include "sections/damdesign/DamDesign.h"
#include "sections/damdesign/Psh.h"
#include "sections/damdesign/Sdh.h"
#include "sections/network/CrossSection.h"
#include "sections/network/Reach.h"
#include "sections/network/Structure.h"
#include "sections/storms/InpHyd.h"
#include "sections/storms/RainDist.h"
#include "sections/storms/Storm.h"
#include "sections/watershed/SubArea.h"
#include "support/SectionText.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/RatingSection.h"
#include "toolkit/SectionLead.h"

using namespace syl;
using syltest::CrLfBytes;

namespace {

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
// A header line as its writer writes it, with a note after the title's columns.
std::string WithNote(std::string header) {
  // The resize pads a short header and cuts a long one to 40 columns, so after the two blanks the
  // note starts at column 43 in every section.
  header.resize(40, ' ');
  return header + "  my basin, rev 3";
}
// The text starts at column 21 and leaves columns 11 to 20 blank, where the records below have
// their identifier or first value, so the line does not start a record.
const std::string kBefore = Blanks(20) + "comment before the first record";

// The lines of a file whose every line ends with CR LF.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  // Each step moves past the two characters of the line end: in "a\r\nb\r\n" the ends are found at
  // 1 and 4, giving "a" and "b". Text after the last CR LF would be dropped.
  for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(bytes.substr(at, end - at));
  return lines;
}

// What a window does to its section before it writes it.
enum class Edit { None, Change, Empty };

// A section: its lines (the header, then its records) and the lines before its first record,
// and how its window reads it, edits it, writes it and asks before the write.
struct LeadCase {
  const char* name;
  std::vector<std::string> lines;
  // Not part of `lines`: the test inserts these after the header once the section has been through
  // its writer.
  std::vector<std::string> before;
  // Reads the file afresh, applies the edit and writes over the same file, returning the writer's
  // result. The file must therefore hold the section before each call.
  std::function<bool(const std::string& file, Edit edit)> write;
  // Also reads the file itself and applies the edit, but writes nothing. An empty answer means
  // that no text would be lost.
  std::function<std::string(const std::string& file, Edit edit)> question;
  const char* what;  // how the question names the section's records
  const char* text;  // the text it names
};

// A section read into a RecordStore: a change sets a field of record 1, emptying blanks every
// record's identifier (such a record is not written).
template <class Read, class Write, class Ask>
LeadCase StoreCase(const char* name, std::vector<std::string> lines, std::vector<std::string> before, Read read,
                   Write write, Ask ask, int field, const char* value, const char* what, const char* text) {
  // Both functions of the case go through this lambda, so the question is asked about the same
  // edited store that the write would use. The edit comes after the read, and a change needs at
  // least one record in the file.
  auto edited = [read, field, value](const std::string& file, RecordStore& s, Edit edit) {
    read(file, s);
    if (edit == Edit::Change) s.SetField(field, 1, value);
    if (edit == Edit::Empty)
      for (int k = 1; k <= s.RecCount(); ++k) s.SetField(1, k, "");
  };
  // The closures capture by value because they are kept in the returned case and run long after
  // this function's parameters are gone. Each call makes its own store, so an edit never carries
  // over into the next call.
  return {name, std::move(lines), std::move(before),
          [=](const std::string& file, Edit edit) {
            RecordStore s;
            edited(file, s, edit);
            return write(file, s);
          },
          [=](const std::string& file, Edit edit) {
            RecordStore s;
            edited(file, s, edit);
            return ask(s);
          },
          what, text};
}

// A section of one record read with its kept lines and lead: `read` reads and edits it.
template <class Read, class Write, class Ask>
LeadCase OneRecordCase(const char* name, std::vector<std::string> lines, Read read, Write write, Ask ask,
                       const char* what) {
  // The list of lines before the first record is empty here, so the header's note is all the text
  // the question has to name.
  return {name, std::move(lines), {},
          [=](const std::string& f, Edit edit) {
            std::shared_ptr<const KeptRecord> kept;
            SectionLead lead;
            // The read fills `kept` and `lead` through its reference parameters, so it needs a
            // statement of its own before kept.get(). Inside one call the order in which arguments
            // are evaluated is not fixed, and the pointer could be taken while it is still null.
            const auto value = read(f, edit, kept, lead);
            return write(f, value, kept.get(), &lead);
          },
          [=](const std::string& f, Edit edit) {
            std::shared_ptr<const KeptRecord> kept;
            SectionLead lead;
            const auto value = read(f, edit, kept, lead);
            return ask(kept.get(), value, &lead);
          },
          what, "my basin, rev 3"};
}

// A dam-design section, as its window reads and writes it: the form's lines with the header
// line's text kept; emptying it is a form with nothing entered.
template <class Form>
LeadCase DamDesignCase(const char* name, const char* header, int description, const char* title) {
  // Reads the section into a form, applies the edit and returns the lines to write. The file must
  // have at least its header line, because the first line is read without a check.
  auto built = [description](const std::string& f, Edit edit, std::shared_ptr<const KeptRecord>& kept,
                             SectionLead& lead) {
    Form form;
    const std::vector<std::string> lines = ReadSectionLines(f, 100);
    lead.ReadHeader(lines.front());
    // The form gets at most the first four lines, and the minimum keeps the range inside a shorter
    // section such as the two lines used here.
    form.Load({lines.begin(), lines.begin() + std::min<size_t>(lines.size(), 4)});
    // The lines as read are kept together with what the unedited form makes of them, so this has
    // to come before the edit. After it, the form's lines would already carry the change.
    kept = KeepDamDesignLines(lines, lead.WithHeaderLine(form.SectionLines()));
    if (edit == Edit::Change) form.SetText(description, "Lower dam");
    if (edit == Edit::Empty) form = Form{};
    return lead.WithHeaderLine(form.SectionLines());
  };
  return {name,
          {header, Blanks(10) + "Upper Creek dam"},
          {},
          [built](const std::string& f, Edit edit) {
            std::shared_ptr<const KeptRecord> kept;
            SectionLead lead;
            const std::vector<std::string> lines = built(f, edit, kept, lead);
            return WriteLines(f, LinesToWrite(kept.get(), lines));
          },
          [built, title](const std::string& f, Edit edit) {
            std::shared_ptr<const KeptRecord> kept;
            SectionLead lead;
            const std::vector<std::string> lines = built(f, edit, kept, lead);
            return DamDesignTextLeftOut(kept.get(), lines, title, &lead);
          },
          "",
          "my basin, rev 3"};
}

// Builds one case for each section. Record lines start their fields at column 11 and data rows at
// column 21, which is what `record` and `row` pad to. The expected text is the header's note
// followed by the lines before the first record, joined with single blanks.
std::vector<LeadCase> Cases() {
  const std::string record = Blanks(10);
  const std::string row = Blanks(20) + "100.      0.        0.";
  std::vector<LeadCase> cases;
  cases.push_back(StoreCase("reach",
                            {"STREAM REACH:", record + "R1        OUTLET    XS1                 1200."},
                            {kBefore, Blanks(20) + "BASE FLOW 5."}, ReadReachSection, WriteReachSection, ReachTextLeftOutQuestion,
                            ReachField::ChannelLength, "1300.", "reaches",
                            "my basin, rev 3 comment before the first record BASE FLOW 5."));
  // The line before the first record is itself a data row, with no cross section above it to
  // belong to. Its runs of blanks are squeezed in the question, so "100.      0.        0." is
  // named as "100. 0. 0.".
  cases.push_back(StoreCase(
      "cross section", {"STREAM CROSS SECTION:", record + "XS1       105.                98.", row}, {row},
      ReadCrossSectionSection, WriteCrossSectionSection,
      [](const RecordStore& s) { return RatingTextLeftOutQuestion(CrossSectionLayout(), s, "cross section", "cross sections"); },
      CrossSectionField::Bankfull, "106.", "cross sections", "my basin, rev 3 100. 0. 0."));
  cases.push_back(StoreCase(
      "structure", {"STRUCTURE RATING:", record + "DAM1      100.", row}, {kBefore},
      ReadStructureSection, WriteStructureSection,
      [](const RecordStore& s) { return RatingTextLeftOutQuestion(StructureLayout(), s, "structure", "structures"); },
      StructureField::StartElevation, "101.", "structures", "my basin, rev 3 comment before the first record"));
  cases.push_back(StoreCase("input hydrograph",
                            {"INPUT HYDROGRAPH:", record + "H1        R1        S1        0.        .5        1.        0.",
                             Blanks(20) + "0.        150.      0."},
                            {kBefore}, ReadInpHydSection, WriteInpHydSection, InputHydrographTextLeftOut, HydField::StartTime,
                            "1.", "input hydrographs", "my basin, rev 3 comment before the first record"));
  cases.push_back(StoreCase("rain table",
                            {"RAINFALL DISTRIBUTION:", record + "Mine                .1",
                             Blanks(20) + "0.        .5        1."},
                            {Blanks(20) + "0.        .5"}, ReadRainDistSection, WriteRainDistSection, RainTableTextLeftOut, RainField::TimeIncrement,
                            ".2", "rain tables", "my basin, rev 3 0. .5"));

  // The table holds the section's lead itself, so nothing is handed from the read to the write.
  // Removing record 1 empties it, as the section has just one sub-area.
  auto subAreas = [](const std::string& f, Edit edit, SubAreaTable& t) {
    t.Read(f);
    if (edit == Edit::Change) t.SetField(SubAreaField::CurveNumber, 1, "76.");
    if (edit == Edit::Empty) t.RemoveRecord(1);
  };
  cases.push_back({"sub-area",
                   {"SUB-AREA:", record + "SA1       R1        G1        1.5       75."},
                   {Blanks(20) + "LAND AREA Lawn"},
                   [subAreas](const std::string& f, Edit edit) {
                     SubAreaTable t;
                     subAreas(f, edit, t);
                     return t.Write(f);
                   },
                   [subAreas](const std::string& f, Edit edit) {
                     SubAreaTable t;
                     subAreas(f, edit, t);
                     return t.TextLeftOutQuestion();
                   },
                   "sub-areas", "my basin, rev 3 LAND AREA Lawn"});

  // The fields of each line are copied into strings that the rows own, while the kept lines and
  // the lead go to the caller's objects. A change edits the first row, so the section must have
  // one.
  auto storms = [](const std::string& f, Edit edit, KeptByLines& kept, SectionLead& lead) {
    std::vector<StormRecord> rows;
    ForEachStormLine(f, [&](const StormFields& fields) {
      StormRecord& r = rows.emplace_back();
      for (size_t i = 0; i < fields.size(); ++i) r.cells[i] = std::string(fields[i]);
    }, &kept, &lead);
    if (edit == Edit::Change) rows.front().field(StormField::Rainfall) = "6.";
    if (edit == Edit::Empty) rows.clear();
    return rows;
  };
  cases.push_back({"storm",
                   {"STORM ANALYSIS:", record + "S1        G1        0.        5.        Type II   2"},
                   {},
                   [storms](const std::string& f, Edit edit) {
                     KeptByLines kept;
                     SectionLead lead;
                     return WriteStormSection(f, storms(f, edit, kept, lead), &kept, &lead);
                   },
                   [storms](const std::string& f, Edit edit) {
                     KeptByLines kept;
                     SectionLead lead;
                     return StormTextLeftOut(storms(f, edit, kept, lead), kept, &lead);
                   },
                   "storms", "my basin, rev 3"});

  // The options have no record list to clear, so emptying the section means going back to a
  // default GlobalOutput, which the writer must then treat as no record at all.
  cases.push_back(OneRecordCase(
      "global output", {"GLOBAL OUTPUT:", record + "2         .1        .5        YY"},
      [](const std::string& f, Edit edit, std::shared_ptr<const KeptRecord>& kept, SectionLead& lead) {
        GlobalOutput g = ReadGlobalOutput(f, &kept, &lead);
        if (edit == Edit::Change) g.precision = "3";
        if (edit == Edit::Empty) g = GlobalOutput{};
        return g;
      },
      [](const std::string& f, const GlobalOutput& g, const KeptRecord* kept, const SectionLead* lead) {
        return WriteGlobalOutput(f, g, kept, lead);
      },
      [](const KeptRecord* kept, const GlobalOutput& g, const SectionLead* lead) {
        return GlobalOutputTextLeftOut(kept, g, lead);
      },
      "global output options"));
  cases.push_back(OneRecordCase(
      "verification", {"VERIFICATION:", record + "DATA PREP Y"},
      [](const std::string& f, Edit edit, std::shared_ptr<const KeptRecord>& kept, SectionLead& lead) {
        VerificationFlags v = ReadVerification(f, &kept, &lead);
        if (edit == Edit::Change) v.flag[2] = true;
        if (edit == Edit::Empty) v = VerificationFlags{};
        return v;
      },
      [](const std::string& f, const VerificationFlags& v, const KeptRecord* kept, const SectionLead* lead) {
        return WriteVerification(f, v, kept, lead);
      },
      [](const KeptRecord* kept, const VerificationFlags& v, const SectionLead* lead) {
        return VerificationTextLeftOut(kept, v, lead);
      },
      "verification options"));

  cases.push_back(DamDesignCase<PshForm>("principal spillway", kPshHeader, PshField::Description,
                                         "Principal Spillway Data"));
  // The helper leaves this text empty; for the dam-design sections the question names the form's
  // title followed by "fields".
  cases.back().what = "Principal Spillway Data fields";
  cases.push_back(DamDesignCase<SdhForm>("stability freeboard", kSdhHeader, SdhField::Description,
                                         "Stability Freeboard Data"));
  cases.back().what = "Stability Freeboard Data fields";
  return cases;
}

}  // namespace

// Each section goes through three rounds from the same bytes: untouched, with a record changed,
// and emptied. The question is asked before the write in each round, because both read the same
// file and the write replaces it.
TEST(SectionLead, TextNoRecordOwnsIsWrittenWithTheRecordsOrNamedBeforeTheSectionGoes) {
  syltest::TempFolder dir;
  for (const LeadCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string file = dir / "section.tmp";
    // The section as its writer writes it, then given a note after the header's title and the
    // lines before its first record.
    WriteFileBytes(file, CrLfBytes(c.lines));
    // This first write puts the typed lines into the writer's own layout. Without it the untouched
    // round could differ in padding alone, and comparing bytes would say nothing about the lead.
    ASSERT_TRUE(c.write(file, Edit::None));
    std::vector<std::string> lines = LinesOf(ReadFileBytes(file));
    ASSERT_FALSE(lines.empty());
    lines.front() = WithNote(lines.front());
    lines.insert(lines.begin() + 1, c.before.begin(), c.before.end());
    const std::string bytes = CrLfBytes(lines);
    // The lead is the header and the inserted lines, so one more than `before` holds: three lines
    // for the reach section, and the header alone for the storms.
    const std::string lead = CrLfBytes({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(c.before.size() + 1)});

    WriteFileBytes(file, bytes);
    EXPECT_EQ("", c.question(file, Edit::None));
    ASSERT_TRUE(c.write(file, Edit::None));
    EXPECT_EQ(bytes, ReadFileBytes(file)) << "written untouched";

    WriteFileBytes(file, bytes);
    EXPECT_EQ("", c.question(file, Edit::Change)) << "nothing is left out";
    ASSERT_TRUE(c.write(file, Edit::Change));
    const std::string changed = ReadFileBytes(file);
    EXPECT_NE(bytes, changed);
    // Only the start of the file is compared, since the records after the lead are meant to
    // differ.
    EXPECT_EQ(lead, changed.substr(0, lead.size())) << "a record changed";

    WriteFileBytes(file, bytes);
    EXPECT_EQ(std::string("The text outside the ") + c.what + " (" + c.text + ") will not be written.\rAccept without it?",
              c.question(file, Edit::Empty));
    ASSERT_TRUE(c.write(file, Edit::Empty));
    // Not even the header stays: a section without a record is an empty file.
    EXPECT_EQ("", ReadFileBytes(file)) << "written without any record";
  }
}

TEST(SectionLead, TheHeaderKeepsOnlyTextAfterTheTitlesColumns) {
  SectionLead lead;
  // The title's 13 characters and 27 blanks fill the 40 columns that belong to the title, so the
  // blanks and tab after them are what is tested as text.
  lead.ReadHeader("STREAM REACH:" + Blanks(27) + "   \t ");
  EXPECT_TRUE(lead.Empty()) << "blanks after the title are no text";
  EXPECT_EQ("STREAM REACH:", lead.HeaderLine("STREAM REACH:"));
  // A title padded past column 40 (the rain tables' 50) gives its place to the text as read.
  lead.ReadHeader("RAINFALL DISTRIBUTION:" + Blanks(28) + "x");
  // The title is 22 characters and the 28 blanks bring it to 50, so the x stands in column 51. It
  // must come back there once, without the padding being added a second time. The second
  // ReadHeader also replaces what the first one found.
  EXPECT_EQ("RAINFALL DISTRIBUTION:" + Blanks(28) + "x", lead.HeaderLine("RAINFALL DISTRIBUTION:" + Blanks(28)));
  for (bool written : {true, false}) {
    LeftOutQuestion question;
    // When the section is written the lead adds nothing and the question stays empty; otherwise
    // its text is named without the blanks that stood before it.
    lead.LeftOut(written, "rain tables", question);
    EXPECT_EQ(written ? "" : "The text outside the rain tables (x) will not be written.\rAccept without it?",
              question.Ask());
  }
}
