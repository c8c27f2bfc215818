// Text a record's lines hold outside its fields: a record read and written unchanged keeps its
// lines byte for byte, and a record changed is written from its fields, the text it loses named
// by the question its window asks first. One case a section, each with a comment past its last
// column and, where a section has them, a line its reader takes no field from.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controller/GlobalOutput.h"
#include "controller/Identifier.h"
#include "controller/Verification.h"
#include "sections/damdesign/DamDesign.h"
#include "sections/damdesign/Sdh.h"
#include "sections/network/CrossSection.h"
#include "sections/network/Reach.h"
#include "sections/storms/DimHyd.h"
#include "sections/storms/InpHyd.h"
#include "sections/storms/RainDist.h"
#include "sections/storms/Storm.h"
#include "sections/watershed/SubArea.h"
#include "support/SectionText.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/KeptLines.h"
#include "toolkit/RatingSection.h"
#include "toolkit/SectionLead.h"

using namespace syl;
using syltest::CrLfBytes;

namespace {

// Pads the title with blanks up to `width`, because the tests compare whole files and trailing
// blanks count as bytes. The resize would also cut a longer title; the longest one here,
// "DIMENSIONLESS UNIT HYDROGRAPH: rev 3", has 36 characters and fits the default 40.
std::string Header(const char* title, int width = 40) {
  std::string h = title;
  h.resize(static_cast<size_t>(width), ' ');
  return h;
}
// `n` must not be negative: the cast would turn it into a huge size and the string constructor
// would throw.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// A section: its lines, then how its window reads, writes and asks. `write(file, change)` reads
// the file, changes a field when `change`, and writes it; `question(file)` reads the file,
// changes that field and gives the window's question.
struct SectionCase {
  // Shown through SCOPED_TRACE when an expectation of this case fails.
  const char* name;
  // The section as the file holds it, one entry a line and without line ends; the tests turn it
  // into bytes with CrLfBytes.
  std::vector<std::string> lines;
  // Returns the writer's own result, which the tests assert. It reads the file afresh at each
  // call, so nothing is carried over from an earlier call except through the file.
  std::function<bool(const std::string& file, bool change)> write;
  std::function<std::string(const std::string& file)> question;
  // The text must stand in parentheses at the very end, since the first test cuts it out from the
  // last "(" to the last character. Cases that carry their whole question elsewhere leave it
  // empty.
  const char* named;  // what the question names: the record and its text
};

// Makes a case for a section held in a RecordStore out of its three functions. The field changed
// is always one of record 1, so the record under test has to be the first of the lines. `name`,
// `value` and `named` are kept as pointers, so they must be literals or outlive the case.
template <class Read, class Write, class Ask>
SectionCase StoreCase(const char* name, std::vector<std::string> lines, Read read, Write write, Ask ask, int field,
                      const char* value, const char* named) {
  // Both functions below share this step and copy it, as they are called long after StoreCase has
  // returned.
  auto readChanged = [read, field, value](const std::string& file, RecordStore& s, bool change) {
    // Reading comes first: it fills the store with the fields and the lines as read, and the
    // change is then made against those.
    read(file, s);
    if (change) s.SetField(field, 1, value);
  };
  return {name, std::move(lines),
          [=](const std::string& file, bool change) {
            // A new store for each call keeps the change made for a question out of a later write.
            RecordStore s;
            readChanged(file, s, change);
            return write(file, s);
          },
          [=](const std::string& file) {
            RecordStore s;
            readChanged(file, s, true);
            return ask(s);
          },
          named};
}

// The sub-area section, its curve number changed.
SectionCase SubAreaCase(const char* name, std::vector<std::string> lines, const char* named) {
  // Works as StoreCase does, but through SubAreaTable, which has its own Read, Write and question.
  // The curve number goes from 75. in the lines to "76.", so the lines given must hold another
  // value than 76.
  return {name, std::move(lines),
          [](const std::string& f, bool change) {
            SubAreaTable t;
            t.Read(f);
            if (change) t.SetField(SubAreaField::CurveNumber, 1, "76.");
            return t.Write(f);
          },
          [](const std::string& f) {
            // The question needs a table of its own with the change always made: an unchanged
            // sub-area is written as read and loses nothing to ask about.
            SubAreaTable t;
            t.Read(f);
            t.SetField(SubAreaField::CurveNumber, 1, "76.");
            return t.TextLeftOutQuestion();
          },
          named};
}

// Builds every case anew at each call. The functions in the cases outlive this one, so the local
// helpers they use are captured by value.
std::vector<SectionCase> Cases() {
  // A record's main line starts with ten blanks, so its first field begins in column 11.
  const std::string record = Blanks(10);
  std::vector<SectionCase> cases;
  // The record line takes 10 + 45 columns up to the end of "1200."; 25 blanks more bring it to
  // column 80, and the comment starts in column 81. BASE FLOW is a keyword with a field and is not
  // named, while OLD NOTE is none, so its whole line is text. The texts of both lines are joined
  // in line order, with the two blanks before "kept" shown as one.
  cases.push_back(StoreCase(
      "reach",
      {Header("STREAM REACH:"), record + "R1        OUTLET    XS1                 1200." + Blanks(25) + "comment here",
       Blanks(20) + "BASE FLOW 5.", Blanks(20) + "OLD NOTE  kept", ""},
      ReadReachSection, WriteReachSection, ReachTextLeftOutQuestion, ReachField::ChannelLength, "1300.",
      "reach R1 (comment here OLD NOTE kept)"));
  // A line of no keyword, its text in columns the record line's fields take.
  cases.push_back(StoreCase("reach, a line of no keyword",
                            {Header("STREAM REACH:"), record + "R1        OUTLET", Blanks(40) + "see note", ""},
                            ReadReachSection, WriteReachSection, ReachTextLeftOutQuestion, ReachField::ChannelLength,
                            "1300.", "reach R1 (see note)"));
  // "surveyed" stands in column 93 of a rating row (20 + 32 + 40 columns before it). The next line
  // holds nothing but an "x" in column 86, and its text is joined to that of the same cross
  // section. The layout is bound in these lambdas because the rating functions serve several
  // sections.
  cases.push_back(StoreCase(
      "cross section",
      {Header("STREAM CROSS SECTION:"), record + "XS1       105.                98.",
       Blanks(20) + "100.      0.        0.        0." + Blanks(40) + "surveyed", Blanks(85) + "x", ""},
      [](const std::string& f, RecordStore& s) { ReadRatingSection(f, CrossSectionLayout(), s); },
      [](const std::string& f, const RecordStore& s) { return WriteRatingSection(f, CrossSectionLayout(), s); },
      [](const RecordStore& s) { return RatingTextLeftOutQuestion(CrossSectionLayout(), s, "cross section", "cross sections"); },
      CrossSectionField::Bankfull, "106.", "cross section XS1 (surveyed x)"));
  // The text stands beside the flows and not on the record line: 20 + 22 + 48 columns put "gauged"
  // in column 91. It is still named under the hydrograph H1 that the flows belong to.
  cases.push_back(StoreCase(
      "input hydrograph",
      {Header("INPUT HYDROGRAPH:"), record + "H1        R1        S1        0.        .5        1.        0.",
       Blanks(20) + "0.        150.      0." + Blanks(48) + "gauged", ""},
      ReadInpHydSection, WriteInpHydSection, InputHydrographTextLeftOut, HydField::StartTime, "1.",
      "input hydrograph H1 (gauged)"));
  // The text lies well inside column 80: 10 + 22 + 18 columns put "own" in column 51. What counts
  // as outside therefore depends on the columns the section's fields take, not on a fixed right
  // edge. The header is padded to this section's own width.
  cases.push_back(StoreCase(
      "rain table",
      {Header("RAINFALL DISTRIBUTION:", kRainDistHeaderWidth), record + "Mine                .1" + Blanks(18) + "own",
       Blanks(20) + "0.        .5        1.", ""},
      ReadRainDistSection, WriteRainDistSection, RainTableTextLeftOut, RainField::TimeIncrement, ".2",
      "rain table Mine (own)"));

  // The comment stands in column 102 of the SHEET line, a line below the record line whose curve
  // number is changed. A change in one line of a sub-area thus puts the text on its other lines at
  // stake too.
  cases.push_back(SubAreaCase("sub-area",
                              {Header("SUB-AREA:"), record + "SA1       R1        G1        1.5       75.",
                               Blanks(20) + "SHEET     .15       100.      .01" + Blanks(48) + "walked", ""},
                              "sub-area SA1 (walked)"));
  // A surface is written as its first character: the rest of its columns is outside the fields.
  cases.push_back(SubAreaCase("sub-area, a surface of more than one character",
                              {Header("SUB-AREA:"), record + "SA1       R1        G1        1.5       75.",
                               Blanks(20) + "SHALLOW   500.      .01                 Unpaved  !", ""},
                              "sub-area SA1 (npaved !)"));

  // The storm window's rows are found by the lines they build, wherever the grid holds them.
  auto storms = [](const std::string& f, KeptByLines& kept, bool change) {
    // Reads the rows in file order while `kept` collects the lines with text outside their fields.
    // The caller owns `kept` and must hand the same object to the writer or the question
    // afterwards.
    std::vector<StormRecord> rows;
    ForEachStormLine(f, [&](const StormFields& fields) {
      // The reference stays good only until the next row is added, as growing the vector may move
      // its rows; each row is filled before that happens.
      StormRecord& r = rows.emplace_back();
      for (size_t i = 0; i < fields.size(); ++i) r.cells[i] = std::string(fields[i]);
    }, &kept);
    // Puts the rows in another order than the file's, so a lookup by position would find the wrong
    // storm's text. With the two storms of these cases, S1 ends up last and S2 first. There must
    // be at least one row.
    std::swap(rows.front(), rows.back());
    // After the swap the last row is S1, the storm with the text, so its rainfall goes from 5. to
    // 6. and its line no longer matches the one read.
    if (change) rows.back().field(StormField::Rainfall) = "6.";
    return rows;
  };
  // Both storm cases expect the same name and text, so these are fixed here; the lines given must
  // hold storm S1 G1 with the text "wet year".
  auto stormCase = [storms](const char* name, std::vector<std::string> lines) -> SectionCase {
    return {name, std::move(lines),
            [storms](const std::string& f, bool change) {
              KeptByLines kept;
              std::vector<StormRecord> rows = storms(f, kept, change);
              // Undoes the swap, since the section is written in the order of the rows and has to
              // come out in file order to match byte for byte. The question below leaves the rows
              // swapped on purpose.
              std::swap(rows.front(), rows.back());
              return WriteStormSection(f, rows, &kept);
            },
            [storms](const std::string& f) {
              KeptByLines kept;
              return StormTextLeftOut(storms(f, kept, true), kept);
            },
            "storm S1 G1 (wet year)"};
  };
  // The first line fills 10 + 51 + 19 = 80 columns, so "wet year" starts in column 81. S2 has no
  // text and is padded with blanks to column 80.
  cases.push_back(stormCase("storm", {Header("STORM ANALYSIS:"),
                                      record + "S1        G1        0.        5.        Type II   2" + Blanks(19) + "wet year",
                                      record + "S2        G1        0.        4." + Blanks(38)}));
  // A line holding text past column 80 alone belongs to the storm before it.
  cases.push_back(stormCase("storm, a line of text past column 80",
                            {Header("STORM ANALYSIS:"), record + "S1        G1        0.        5.        Type II   2",
                             Blanks(84) + "wet year", record + "S2        G1        0.        4." + Blanks(38)}));

  // The curve's name stands in the header line and its ratios in the lines below, so the writer
  // takes them as separate arguments, and the kept lines as a third. The change replaces the
  // second ratio, so a curve here needs at least two.
  auto unitHydrographCase = [](const char* name, std::vector<std::string> lines, const char* named) -> SectionCase {
    return {name, std::move(lines),
            [](const std::string& f, bool change) {
              UnitHydrographCurve c;
              ReadUnitHydrograph(f, c);
              // The ratios are copied out of the store, so changing one leaves the curve as read;
              // the writer compares the copy with the kept lines.
              std::vector<std::string> ratios = SeriesValues(c.store, 1);
              if (change) ratios[1] = ".6";
              return WriteUnitHydrograph(f, c.name, ratios, c.kept.get());
            },
            [](const std::string& f) {
              UnitHydrographCurve c;
              ReadUnitHydrograph(f, c);
              std::vector<std::string> ratios = SeriesValues(c.store, 1);
              ratios[1] = ".6";
              return UnitHydrographTextLeftOut(c.kept.get(), c.name, ratios);
            },
            named};
  };
  // The header is 40 + 3 + 37 = 80 columns wide, with the name in column 41. The five ratios take
  // ten columns each, 21 to 70, and the text starts in column 73, just past them.
  cases.push_back(unitHydrographCase(
      "dimensionless unit hydrograph",
      {Header("DIMENSIONLESS UNIT HYDROGRAPH:") + "UH1" + Blanks(37),
       Blanks(20) + "0.        .5        1.        .5        0." + Blanks(10) + "peak at 2"},
      "the dimensionless unit hydrograph UH1 (peak at 2)"));
  // Text between the header's title and the name is the user's too.
  cases.push_back(unitHydrographCase("dimensionless unit hydrograph, text between the title and the name",
                                     {Header("DIMENSIONLESS UNIT HYDROGRAPH: rev 3") + "UH1" + Blanks(37),
                                      Blanks(20) + "0.        .5        1.        .5        0."},
                                     "the dimensionless unit hydrograph UH1 (rev 3)"));

  // The record is parsed and built again before the text is added, so that its field part has
  // exactly the form the program itself builds. The comma of ",last run" belongs to the text and
  // is named with it.
  cases.push_back({"global output",
                   {Header("GLOBAL OUTPUT:"), GlobalOutputRecord(ParseGlobalOutputRecord(record + "2         .1        .5        YY")) +
                                                   "  ,last run"},
                   [](const std::string& f, bool change) {
                     // Filled by the reader through the pointer given to it. The writer and the
                     // question take it as a plain pointer, so it has to live until they return.
                     std::shared_ptr<const KeptRecord> kept;
                     GlobalOutput g = ReadGlobalOutput(f, &kept);
                     if (change) g.precision = "3";
                     return WriteGlobalOutput(f, g, kept.get());
                   },
                   [](const std::string& f) {
                     std::shared_ptr<const KeptRecord> kept;
                     GlobalOutput g = ReadGlobalOutput(f, &kept);
                     g.precision = "3";
                     return GlobalOutputTextLeftOut(kept.get(), g);
                   },
                   "the global output options (,last run)"});

  // The change sets the third flag, which none of these cases has set when read; setting a flag
  // that is already true would leave the options unchanged and no question to ask.
  auto verificationCase = [](const char* name, std::vector<std::string> lines, const char* named) -> SectionCase {
    return {name, std::move(lines),
            [](const std::string& f, bool change) {
              std::shared_ptr<const KeptRecord> kept;
              VerificationFlags v = ReadVerification(f, &kept);
              if (change) v.flag[2] = true;
              return WriteVerification(f, v, kept.get());
            },
            [](const std::string& f) {
              std::shared_ptr<const KeptRecord> kept;
              VerificationFlags v = ReadVerification(f, &kept);
              v.flag[2] = true;
              return VerificationTextLeftOut(kept.get(), v);
            },
            named};
  };
  // The flag "Y" stands in column 21; 59 blanks and then two more put "as asked" in column 83.
  cases.push_back(verificationCase("verification",
                                   {Header("VERIFICATION:"), record + "DATA PREP Y" + Blanks(59) + "  as asked", ""},
                                   "the verification options (as asked)"));
  // A later DATA PREP line replaces the one before, whose text is then outside the flags.
  cases.push_back(verificationCase("verification, a replaced line",
                                   {Header("VERIFICATION:"), record + "DATA PREP  X", record + "DATA PREP Y", ""},
                                   "the verification options (X)"));
  // A section of no flag at all builds no line: read untouched, it is written as read.
  cases.push_back(verificationCase("verification, no flag",
                                   {Header("VERIFICATION:"), record + "SOMETHING Y Y Y", ""},
                                   "the verification options (SOMETHING Y Y Y)"));

  // The identifier record's columns 23-40, between the version text and the unit codes.
  auto identifier = [](const std::string& f, bool change) {
    // Gives the kept record and the record built from the fields, with only the minimum value
    // changed. Everything else comes from the section as read, so a difference between the two can
    // come from that one field alone.
    const IdentifierSection sec = ReadIdentifierSection(f);
    auto build = [&](const std::string& minimum) {
      return BuildIdentifierRecord(sec.inputMetric, sec.outputMetric, minimum, sec.noScreenOutput, sec.place.state,
                                   sec.place.county);
    };
    // The kept record is paired with what the values as read build, never with the changed value.
    // Only then can the comparison with the second element of the pair show that something was
    // changed.
    const std::shared_ptr<const KeptRecord> kept = KeepIdentifierRecord(sec, [&] { return build(sec.minimumValue); });
    return std::make_pair(kept, build(change ? "2." : sec.minimumValue));
  };
  // "rev 3" sits in an 18-column gap: 4 blanks, 5 characters, 9 blanks. The comma that ends the
  // record is not named in the question, so unlike the one in the global output case it does not
  // count as the user's text.
  cases.push_back({"identifier record",
                   {std::string(kVersionText) + "    rev 3" + Blanks(9) + "0         0         1.        0         ,",
                    "Upper basin"},
                   [identifier](const std::string& f, bool change) {
                     const auto [kept, built] = identifier(f, change);
                     // The pair does not carry the two description lines, so the section is read a
                     // second time for them. Both reads have to come before the write, which
                     // replaces the file.
                     const IdentifierSection sec = ReadIdentifierSection(f);
                     return WriteIdentifierSection(f, IdentifierRecordToWrite(kept.get(), built),
                                                   sec.descriptionLines[0], sec.descriptionLines[1]);
                   },
                   [identifier](const std::string& f) {
                     const auto [kept, built] = identifier(f, true);
                     return IdentifierTextLeftOut(kept.get(), built);
                   },
                   "the identifier record (rev 3)"});

  // The dam-design windows build their lines from their form; the description line's text past
  // column 70 is outside it.
  auto sdh = [](const std::string& f, bool change, std::shared_ptr<const KeptRecord>& kept) {
    // Hands back the lines the form builds and fills `kept` on the way. The order matters: load,
    // keep, change, build.
    SdhForm form;
    const std::vector<std::string> lines = ReadSectionLines(f, 100);
    // The form is given the first four lines at most; the minimum keeps the end iterator inside a
    // shorter file.
    form.Load({lines.begin(), lines.begin() + std::min<size_t>(lines.size(), 4)});
    // The lines read are paired with the lines the untouched form builds. Taken after SetText, the
    // changed lines would pass for those of the section as read.
    kept = KeepDamDesignLines(lines, form.SectionLines());
    if (change) form.SetText(SdhField::Description, "Lower dam");
    return form.SectionLines();
  };
  // The description takes 15 characters and 45 blanks after the first 10 columns, so "rev 2"
  // starts in column 71, the first one past it. The last line holds "3.5" in the same column, and
  // the question does not name it: there the column belongs to a value of the form.
  cases.push_back({"stability freeboard",
                   {Header(kSdhHeader), record + "Upper Creek dam" + Blanks(45) + "rev 2",
                    record + "Other               Type II   1.        1.        5.        6.",
                    record + Blanks(60) + "3.5"},
                   [sdh](const std::string& f, bool change) {
                     std::shared_ptr<const KeptRecord> kept;
                     const std::vector<std::string> built = sdh(f, change, kept);
                     return WriteLines(f, LinesToWrite(kept.get(), built));
                   },
                   [sdh](const std::string& f) {
                     std::shared_ptr<const KeptRecord> kept;
                     const std::vector<std::string> built = sdh(f, true, kept);
                     return DamDesignTextLeftOut(kept.get(), built, kSdhRainfallPlace.title);
                   },
                   "the Stability Freeboard Data section (rev 2)"});
  return cases;
}

}  // namespace

// Each case goes through three passes over one file: written unchanged it must equal the bytes put
// there, changed it must give the exact question, and written changed it must no longer hold the
// text.
TEST(KeptLines, AnUnchangedRecordIsWrittenAsReadAChangedOneNamesWhatItLoses) {
  syltest::TempFolder dir;
  for (const SectionCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string file = dir / "section.tmp";
    const std::string bytes = CrLfBytes(c.lines);
    // The file is put back before every pass, so a pass does not depend on what the one before
    // left there.
    WriteFileBytes(file, bytes);
    ASSERT_TRUE(c.write(file, false));
    EXPECT_EQ(bytes, ReadFileBytes(file)) << "written unchanged";

    WriteFileBytes(file, bytes);
    // The "\r" in the question is the break between its statement and its closing line.
    EXPECT_EQ(std::string("The text outside the fields of ") + c.named + " will not be written.\rAccept without it?",
              c.question(file));
    WriteFileBytes(file, bytes);
    ASSERT_TRUE(c.write(file, true));
    const std::string changed = ReadFileBytes(file);
    // Makes sure the change reached the file; without it, the search below could not tell a
    // changed write from one that did nothing.
    EXPECT_NE(bytes, changed);
    const std::string named = c.named;
    // Cuts the text out of the parentheses. For "storm S1 G1 (wet year)" the "(" is at index 12
    // and the size is 22, so 22 - 12 - 2 = 8 characters from index 13 give "wet year".
    const std::string text = named.substr(named.rfind('(') + 1, named.size() - named.rfind('(') - 2);
    // Looks for the first word only ("wet"), because the question joins texts of several lines and
    // shortens runs of blanks, so the whole text need not occur in the file even where it was
    // kept. A text without a blank is searched whole.
    EXPECT_EQ(std::string::npos, changed.find(text.substr(0, text.find(' ')))) << changed;
  }
}

// A section of one record emptied (every code, value or flag cleared) is written empty: the
// text its record held outside the fields goes with it, and Accept names it first.
TEST(KeptLines, AOneRecordSectionEmptiedNamesItsText) {
  // The functions in the cases refer to `file` and `record` by reference, so both are declared
  // before the cases and outlive them.
  syltest::TempFolder dir;
  const std::string file = dir / "section.tmp";
  const std::string record(10, ' ');
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::function<std::string()> emptiedQuestion;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"global output",
       {Header("GLOBAL OUTPUT:"), record + "2         .1        .5        YY" + Blanks(30) + "  ,last run"},
       [&] {
         std::shared_ptr<const KeptRecord> kept;
         const GlobalOutput g = ReadGlobalOutput(file, &kept);
         // Shows that the options were read as entered; otherwise the empty ones passed next would
         // be no change, and the case would prove nothing about emptying.
         EXPECT_TRUE(g.entered());
         // A default-constructed GlobalOutput stands for the window with all its options cleared.
         return GlobalOutputTextLeftOut(kept.get(), GlobalOutput{});
       },
       "The text outside the fields of the global output options (,last run) will not be written.\rAccept without it?"},
      {"verification",
       {Header("VERIFICATION:"), record + "DATA PREP Y" + Blanks(59) + "  as asked", ""},
       [&] {
         std::shared_ptr<const KeptRecord> kept;
         // Only the kept lines matter here, so the flags read are dropped and the question is
         // asked against flags that are all clear.
         ReadVerification(file, &kept);
         return VerificationTextLeftOut(kept.get(), VerificationFlags{});
       },
       "The text outside the fields of the verification options (as asked) will not be written.\rAccept without "
       "it?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before the question, whose function reads this file.
    WriteFileBytes(file, CrLfBytes(c.lines));
    EXPECT_EQ(c.expected, c.emptiedQuestion());
  }
}

TEST(KeptLines, TextOutsideTheColumnsAndTheRecordsAQuestionNames) {
  // Column ranges count from 1 and include both ends. Here R1 starts in column 11 and "1." in
  // column 21, so both ranges together cover all that is not blank and nothing is left.
  EXPECT_EQ("", TextOutside("          R1        1.", {{11, 20}, {21, 30}}));
  // R1 takes columns 4 and 5. What is left has runs of several blanks, and each comes out as a
  // single one.
  EXPECT_EQ("a b c", TextOutside("a  R1  b      c", {{4, 5}}));
  // Pins the end of a range: column 5 is still covered and the "x" in column 6 is not.
  EXPECT_EQ("x", TextOutside("12345x", {{1, 5}}));
  // The range may end long before the line does. The blanks in front of the text are dropped and
  // the one inside it stays.
  EXPECT_EQ("comment here", TextOutside(std::string(80, ' ') + "    comment here", {{11, 80}}));

  // With 22 records the list is cut after the twentieth and "..." stands for R21 and R22. More
  // than one record also turns the noun into its plural, "reaches".
  LeftOutText left;
  for (int i = 1; i <= 22; ++i) left.add("R" + std::to_string(i), "c");
  LeftOutQuestion question;
  question.TextOutsideFields("reach", "reaches", left);
  const std::string many = question.Ask();
  // Position 0 means the question begins with this text; a mere match further on would not pass.
  EXPECT_EQ(0u, many.find("The text outside the fields of reaches R1 (c), R2 (c), "));
  EXPECT_NE(std::string::npos, many.find("R20 (c), ... will not be written.\rAccept without it?"));
}

// Accept's question words what goes in one step: each kind a statement on its line, then one
// question of the step asked; the user's text quoted shows a bare CR as a blank.
TEST(KeptLines, TheQuestionWordsEveryKindOfWhatGoes) {
  // `one` leads to the singular wording and `two` to the plural. The bare CR in `one` has to come
  // out as a blank, since "\r" is what parts the lines of the question itself.
  LeftOutText one, two;
  one.add("R1", "see\rnote");
  two.add("SA1", "x");
  two.add("SA2", "y");
  // `step` ends up as the first word of the closing line: "Save" gives "Save without it?". An
  // empty `asked` means there is nothing to ask.
  const struct {
    const char* name;
    std::function<void(LeftOutQuestion&)> add;
    const char* step;
    const char* asked;
  } cases[] = {
      {"nothing", [](LeftOutQuestion&) {}, "Accept", ""},
      {"text outside the fields", [&](LeftOutQuestion& q) { q.TextOutsideFields("reach", "reaches", one); }, "Accept",
       "The text outside the fields of reach R1 (see note) will not be written.\rAccept without it?"},
      {"values set aside", [&](LeftOutQuestion& q) { q.ValuesSetAside("sub-area", "sub-areas", two); }, "Accept",
       "The values set aside in sub-areas SA1 (x), SA2 (y) will not be written.\rAccept without them?"},
      {"text no record owns", [](LeftOutQuestion& q) { q.TextNoRecordOwns("reaches", "my\rbasin"); }, "Accept",
       "The text outside the reaches (my basin) will not be written.\rAccept without it?"},
      {"no text no record owns", [](LeftOutQuestion& q) { q.TextNoRecordOwns("reaches", ""); }, "Accept", ""},
      {"values a window does not show", [](LeftOutQuestion& q) { q.ValuesNotShown("Stability Freeboard Data", "3.1"); },
       "Accept",
       "The values of the Stability Freeboard Data section that the window does not show (3.1) will not be "
       "written.\rAccept without them?"},
      {"a section's own statement", [](LeftOutQuestion& q) { q.Add("One goes.", false); }, "Save",
       "One goes.\rSave without it?"},
      {"several", [&](LeftOutQuestion& q) {
         // Alone, this statement is asked about with "it", as the case before shows; with a second
         // statement beside it, the closing line says "them".
         q.Add("One goes.", false);
         // A kind with no text adds no statement and no empty line, so callers can add each kind
         // without testing it first.
         q.TextOutsideFields("reach", "reaches", LeftOutText());
         q.TextOutsideFields("reach", "reaches", one);
       },
       "Accept", "One goes.\rThe text outside the fields of reach R1 (see note) will not be written.\rAccept without them?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A question gathers statements as they are added, so each case needs a new one.
    LeftOutQuestion question;
    c.add(question);
    EXPECT_EQ(c.asked, question.Ask(c.step));
  }
}

// Accept's question when a write leaves out things of several kinds: each kind's statement on a
// line of its own, in the order the window names them, then one "Accept without them?".
TEST(KeptLines, AQuestionOfSeveralKindsNamesEachOnItsLineAndAsksOnce) {
  syltest::TempFolder dir;
  const std::string file = dir / "section.tmp";
  const std::string record = Blanks(10);
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::function<std::string()> ask;  // reads `file`, changes it as the case says, asks
    std::string asked;
  };
  const std::vector<Case> cases = {
      {"a reach's share without its split flow, and a reach's text",
       {Header("STREAM REACH:"), record + "R1        OUTLET    XS1                 1200." + Blanks(25) + "comment here", ""},
       [&] {
         // R1 loses its comment because its channel length changes. R2 is added with a drainage
         // share but no split flow. The section's own statement comes first and the text outside
         // the fields after it.
         RecordStore s;
         ReadReachSection(file, s);
         s.SetField(ReachField::ChannelLength, 1, "1300.");
         // AddRecord gives the number of the new record, which the fields below are set by.
         const int k = s.AddRecord();
         s.SetField(ReachField::Identifier, k, "R2");
         s.SetField(ReachField::SplitDrainageArea, k, "0.25");
         return ReachAcceptQuestion(s);
       },
       "The Split Flow Drainage Area of reach R2 (0.25) belongs to no split flow and will not be written.\r"
       "The text outside the fields of reach R1 (comment here) will not be written.\rAccept without them?"},
      {"a rating row without its key, and a cross section's text",
       {Header("STREAM CROSS SECTION:"), record + "XS1       105.                98.",
        Blanks(20) + "100.      0.        0.        0." + Blanks(40) + "surveyed", ""},
       [&] {
         // The row without its key is not in the file or the store: it is handed over separately,
         // as record number and text, and the record number 1 is what brings XS1 into the
         // statement.
         RecordStore s;
         ReadRatingSection(file, CrossSectionLayout(), s);
         s.SetField(CrossSectionField::Bankfull, 1, "106.");
         // The word "Elev" in the statement comes from these captions, so the question names a
         // column by the heading it is given.
         constexpr FieldCaption kHeadings[] = {{CrossSectionField::Elevation, "Elev"}};
         const UnshownRatingRow rows[] = {{1, "5."}};
         return RatingAcceptQuestion(CrossSectionLayout(), s, rows, kHeadings, "cross section", "cross sections");
       },
       "A rating row with a blank Elev is not shown in the grid and will not be written: XS1 (5.).\r"
       "The text outside the fields of cross section XS1 (surveyed) will not be written.\rAccept without them?"},
      {"a rain table's text, and a rain table of one value",
       {Header("RAINFALL DISTRIBUTION:", kRainDistHeaderWidth), record + "Mine                .1" + Blanks(18) + "own",
        Blanks(20) + "0.        .5        1.", record + "Short               .1", Blanks(20) + "0.", ""},
       [&] {
         RecordStore s;
         ReadRainDistSection(file, s);
         // Both tables have to change, as a table left as read is kept and not named. Mine has
         // three values and loses only its text, while Short has one and goes altogether, so each
         // gives a statement of a different kind.
         for (int k : {1, 2}) s.SetField(RainField::TimeIncrement, k, ".2");
         return RainTableTextLeftOut(s);
       },
       "The text outside the fields of rain table Mine (own) will not be written.\r"
       "The rain table Short has fewer than two values and will not be written.\rAccept without them?"},
      {"the storms deleted: a storm's text, and the text no storm owns",
       {Header("STORM ANALYSIS:") + "my basin",
        record + "S1        G1        0.        5.        Type II   2" + Blanks(19) + "wet year"},
       [&] {
         // The rows are ignored and an empty list is passed to the question, as if every storm had
         // been deleted. The reader still fills `kept` and `lead`, so the text of S1 and the text
         // after the header are both there to be named.
         KeptByLines kept;
         SectionLead lead;
         ForEachStormLine(file, [](const StormFields&) {}, &kept, &lead);
         return StormTextLeftOut({}, kept, &lead);
       },
       "The text outside the fields of storm S1 G1 (wet year) will not be written.\r"
       "The text outside the storms (my basin) will not be written.\rAccept without them?"},
      {"the global output options emptied: their text, and the text no option owns",
       {Header("GLOBAL OUTPUT:") + "my basin",
        GlobalOutputRecord(ParseGlobalOutputRecord(record + "2         .1        .5        YY")) + "  ,last run"},
       [&] {
         // `lead` takes the text after the header, "my basin" in column 41, apart from the text of
         // the record. The two are named in separate statements.
         std::shared_ptr<const KeptRecord> kept;
         SectionLead lead;
         ReadGlobalOutput(file, &kept, &lead);
         return GlobalOutputTextLeftOut(kept.get(), GlobalOutput{}, &lead);
       },
       "The text outside the fields of the global output options (,last run) will not be written.\r"
       "The text outside the global output options (my basin) will not be written.\rAccept without them?"},
      {"a dam-design section emptied: its text, and the text no field owns",
       {Header(kSdhHeader) + "my basin", record + "Upper Creek dam" + Blanks(45) + "rev 2"},
       [&] {
         // The header line is the first one read, so there must be at least one line before it is
         // handed to `lead`.
         const std::vector<std::string> lines = ReadSectionLines(file, 100);
         SectionLead lead;
         lead.ReadHeader(lines.front());
         SdhForm form;
         form.Load(lines);
         // The built lines are given the header as read, with its "my basin", before the
         // comparison. That keeps the header's text out of what the fields are said to lose, and
         // `lead` names it once in its own statement.
         const std::shared_ptr<const KeptRecord> kept = KeepDamDesignLines(lines, lead.WithHeaderLine(form.SectionLines()));
         // The empty list of built lines stands for a form with everything cleared.
         return DamDesignTextLeftOut(kept.get(), {}, kSdhRainfallPlace.title, &lead);
       },
       "The text outside the fields of the Stability Freeboard Data section (rev 2) will not be written.\r"
       "The text outside the Stability Freeboard Data fields (my basin) will not be written.\rAccept without them?"},
      {"values set aside in two sub-areas",
       {Header("SUB-AREA:"), record + "SA1       R1        G1        1.5       75.       2.",
        Blanks(20) + "SHEET     .15       100.      .01", record + "SA2       R1        G1        1.5       75.       3.",
        Blanks(20) + "SHEET     .15       100.      .01", ""},
       [&] {
         // Each sub-area holds a time in column 61 beside a SHEET segment. Both curve numbers are
         // changed because an unchanged sub-area would keep its time and stay out of the
         // statement.
         SubAreaTable t;
         t.Read(file);
         for (int i : {1, 2}) t.SetField(SubAreaField::CurveNumber, i, "76.");
         return t.TextLeftOutQuestion();
       },
       "The values set aside in sub-areas SA1 (time of concentration 2.), SA2 (time of concentration 3.) will not be "
       "written.\rAccept without them?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(file, CrLfBytes(c.lines));
    EXPECT_EQ(c.asked, c.ask());
  }
}

// The lines kept belong to the record and not to its number: taking a record out moves them down
// with the fields of those behind it.
TEST(KeptLines, KeptLinesFollowTheirRecordWhenAnotherIsRemoved) {
  syltest::TempFolder dir;
  const std::string file = dir / "reach.tmp";
  const std::string r = Blanks(10);
  WriteFileBytes(file, CrLfBytes({Header("STREAM REACH:"), r + "R1        OUTLET", r + "R2        R1" + Blanks(60) + "note",
                                  r + "R3        R2" + Blanks(60) + "other", ""}));
  RecordStore s;
  ReadReachSection(file, s);
  // A record without text outside its fields has no kept lines at all, so callers have to expect a
  // null pointer.
  EXPECT_EQ(nullptr, s.Kept(1));
  // R2 becomes record 1 and R3 record 2, each with its own note.
  s.RemoveRecord(1);
  ASSERT_NE(nullptr, s.Kept(1));
  EXPECT_EQ("note", s.Kept(1)->outside);
  ASSERT_NE(nullptr, s.Kept(2));
  EXPECT_EQ("other", s.Kept(2)->outside);
  s.RemoveRecord(1);
  EXPECT_EQ("other", s.Kept(1)->outside);
  // Only one record is left, and asking for the kept lines of number 2 gives null.
  EXPECT_EQ(nullptr, s.Kept(2));
  // R3 is written as read, though the reach R2 its line names has been removed: a removal
  // elsewhere does not count as a change to this record.
  ASSERT_TRUE(WriteReachSection(file, s));
  EXPECT_EQ(CrLfBytes({Header("STREAM REACH:"), r + "R3        R2" + Blanks(60) + "other", ""}), ReadFileBytes(file));
  // A record given back the text it had is written as read again.
  s.SetField(ReachField::Receiving, 1, "R9");
  EXPECT_NE("", ReachTextLeftOutQuestion(s));
  // The outcome rests on the fields as they are now and not on whether one was ever set: with "R2"
  // back in place there is nothing to lose.
  s.SetField(ReachField::Receiving, 1, "R2");
  EXPECT_EQ("", ReachTextLeftOutQuestion(s));
}

// A line's kind comes from the section's field table: a main line takes the record line's rows,
// a sub-record line of a keyword the table knows takes that keyword's rows and its columns, and
// any other line takes nothing.
TEST(KeptLines, ALineTakesTheRowsOfItsKindInTheFieldTable) {
  // The kinds returned below are pointers compared by address and held in the cases, so this
  // object has to outlive them.
  const KeywordLineKinds kinds(kReachFieldTable);
  const std::string record = Blanks(10) + "R1        OUTLET    XS1       ST1       1200.     900.      NN NNN";
  // The keyword is in lower case on purpose; it is still recognised.
  const std::string baseFlow = Blanks(20) + "base flow 5.";
  ASSERT_EQ(&kinds.RecordLine(), kinds.Of(record));
  ASSERT_NE(nullptr, kinds.Of(baseFlow));
  EXPECT_EQ(nullptr, kinds.Of(Blanks(40) + "see note"));
  EXPECT_EQ(nullptr, kinds.Of(Blanks(20) + "OLD NOTE  5."));

  // In the BASE FLOW case near the end, "1." starts in column 63, where the record line holds its
  // 900. field. It is outside all the same, as a line is measured by the columns of its own kind.
  // In the case with a tab, the tab counts as a blank and does not appear in the text.
  const struct {
    std::string line;
    const LineKind* kind;
    const char* outside;
  } cases[] = {
      {record, kinds.Of(record), ""},
      {record + "  x", kinds.Of(record), "x"},
      {Blanks(10) + "R1" + Blanks(8) + "OUTLET    XS1       ST1       1200.     900.      NN NNN  x", kinds.Of(record), "x"},
      {baseFlow, kinds.Of(baseFlow), ""},
      {baseFlow + Blanks(15) + "\tx", kinds.Of(baseFlow), "x"},
      {"y" + baseFlow.substr(1), kinds.Of(baseFlow), "y"},
      {Blanks(20) + "BASE FLOW 5." + Blanks(30) + "1.", kinds.Of(baseFlow), "1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The quick test and the text must agree: HoldsOutside is true exactly where Outside gives
    // something.
    EXPECT_EQ(*c.outside != '\0', c.kind->HoldsOutside(c.line));
    EXPECT_EQ(c.outside, c.kind->Outside(c.line));
  }

  // A later line of a kind a record holds once replaces the one before: the text beside that
  // one's keyword is outside.
  ReadRecordLines read;
  // Start begins a new record; its lines are then added in file order, each with its kind.
  read.Start();
  read.Add(record, kinds.Of(record));
  read.Add(baseFlow, kinds.Of(baseFlow));
  EXPECT_FALSE(read.HoldsOutside());
  read.Add(Blanks(20) + "BASE FLOW 6.", kinds.Of(baseFlow));
  ASSERT_TRUE(read.HoldsOutside());
  // BASE FLOW 6. took the place of the first such line, so its "5." is left over, without its
  // keyword. The built line passed in is a filler, as only the outside text is looked at.
  EXPECT_EQ("5.", read.Keep({"built"})->outside);
}

namespace {

// A record holding a value its writer sets aside (a series too short to write, a time of
// concentration beside velocity-method segments, a land use of area 0): read and written
// unchanged it keeps its lines byte for byte, with or without a comment beside; changed, the
// question names what goes, and the write leaves it out.
struct AsideCase {
  // Its `named` stays empty, because `asked` gives the whole question.
  SectionCase section;
  std::string asked;
  std::vector<std::string> changed;  // the file after a changed write; none: an empty file
};

// Most cases come in pairs, with and without a comment, to show whether the comment adds a
// statement of its own or goes along with the record it stands in.
std::vector<AsideCase> AsideCases() {
  const std::string record = Blanks(10);
  std::vector<AsideCase> cases;
  // With the note, "own" lands in column 51 of the rain table's line and in column 83 of the
  // hydrograph's. The question is the same both times: where the whole record goes, its text is
  // not named apart.
  for (const std::string note : {"", "  own"}) {
    const bool with = !note.empty();
    cases.push_back({StoreCase(with ? "rain table of one value, with a comment" : "rain table of one value",
                               {Header("RAINFALL DISTRIBUTION:", kRainDistHeaderWidth),
                                record + "Mine                .1" + (with ? Blanks(16) + note : ""), Blanks(20) + "0.", ""},
                               ReadRainDistSection, WriteRainDistSection, RainTableTextLeftOut, RainField::TimeIncrement,
                               ".2", ""),
                     "The rain table Mine has fewer than two values and will not be written.\rAccept without it?",
                     {}});
    // H2 as its writer writes it.
    const std::string h2 = record + "H2        R1        S1        0.        .5        1.        0." + Blanks(8);
    // Three flows of ten columns each, filled up to column 50.
    const std::string flows = Blanks(20) + "0.        150.      0." + Blanks(8);
    // The start time changed is that of H1, the first record, which has the one value 7. and is
    // dropped. H2 behind it must come through untouched.
    cases.push_back(
        {StoreCase(with ? "input hydrograph of one value before one of two, with a comment"
                        : "input hydrograph of one value before one of two",
                   {Header("INPUT HYDROGRAPH:"),
                    record + "H1        R1        S1        0.        .5        1.        0." + (with ? Blanks(8) + note : ""),
                    Blanks(20) + "7.", h2, flows, ""},
                   ReadInpHydSection, WriteInpHydSection, InputHydrographTextLeftOut, HydField::StartTime, "1.", ""),
         "The input hydrograph H1 has fewer than two values and will not be written.\rAccept without it?",
         {Header("INPUT HYDROGRAPH:"), h2, flows, ""}});
  }
  // These 50 columns end just before the curve number, so a case adds "75." in column 51 and,
  // where it has one, the time in column 61.
  const std::string sa = record + "SA1       R1        G1        1.5       ";
  const std::string sheet = Blanks(20) + "SHEET     .15       100.      .01";
  // The record line as a changed write leaves it: the new curve number, then blanks up to column
  // 75, with no time of concentration.
  const std::string changedRecord = sa + "76." + Blanks(22);
  // Ends in "\r" so that it can follow the statement about the text and be followed by the closing
  // line.
  const std::string tc = "The values set aside in sub-area SA1 (time of concentration 2.) will not be written.\r";
  cases.push_back({SubAreaCase("time of concentration beside a segment", {Header("SUB-AREA:"), sa + "75.       2.", sheet, ""}, ""),
                   tc + "Accept without them?", {Header("SUB-AREA:"), changedRecord, sheet + Blanks(17), ""}});
  // The comment stays out of the values set aside, since the SHEET line it stands on is itself
  // still written. The text is named first and the values after it.
  cases.push_back({SubAreaCase("time of concentration beside a segment, with a comment",
                               {Header("SUB-AREA:"), sa + "75.       2.", sheet + Blanks(48) + "walked", ""}, ""),
                   "The text outside the fields of sub-area SA1 (walked) will not be written.\r" + tc + "Accept without them?",
                   {Header("SUB-AREA:"), changedRecord, sheet + Blanks(17), ""}});
  // 29 blanks after "Meadow" and 30 after "Woods" put the "B" of both lines in column 66 and the
  // area in column 71.
  const std::string meadow = Blanks(20) + "LAND AREA Meadow" + Blanks(29) + "B    1.";
  const std::string woods = Blanks(20) + "LAND AREA Woods" + Blanks(30) + "B    0.";
  for (const std::string note : {"", "   old"}) {
    const bool with = !note.empty();
    // The line set aside is quoted whole, so its comment "old" is named twice: as text outside the
    // fields and as part of the values. The std::string in the middle is needed because two plain
    // literals picked by a condition cannot be added.
    cases.push_back({SubAreaCase(with ? "land use of area 0, with a comment" : "land use of area 0",
                                 {Header("SUB-AREA:"), sa + "75.", meadow, woods + (with ? Blanks(8) + note : ""), ""}, ""),
                     (with ? "The text outside the fields of sub-area SA1 (old) will not be written.\r" : "") +
                         std::string("The values set aside in sub-area SA1 (LAND AREA Woods B 0.") + (with ? " old" : "") +
                         ") will not be written.\rAccept without them?",
                     {Header("SUB-AREA:"), changedRecord, meadow + Blanks(8), ""}});
  }
  // Lag values the LAG TC line is not written with: a length or a slope alone (no line), contour
  // values beside a slope (the line holds the slope).
  const std::string lagTc = Blanks(20) + "LAG TC    ";
  struct LagCase {
    const char* name;
    std::string line;
    const char* named;
    std::string written;  // the LAG TC line after a changed write; empty: none
  };
  // The length stands in column 31, the slope in 41, the contour length in 51 and the contour
  // interval in 61. A line written with a slope ends at column 50, which drops the two contour
  // fields; a blank length before the slope stays blank.
  const LagCase lag[] = {
      {"watershed length alone", lagTc + "1200.", "watershed length 1200.", ""},
      {"watershed slope alone", lagTc + Blanks(10) + "5.", "watershed slope 5.", ""},
      {"contour values beside a slope", lagTc + "1200.     5.        5000.     10.",
       "contour length 5000., contour interval 10.", lagTc + "1200.     5.        "},
      {"contour values beside a slope without a length", lagTc + Blanks(10) + "5.        5000.",
       "contour length 5000.", lagTc + Blanks(10) + "5.        "},
  };
  for (const LagCase& c : lag) {
    std::vector<std::string> changed{Header("SUB-AREA:"), changedRecord, ""};
    // Index 2 lies between the record line and the empty line that ends the section, which is
    // where the LAG TC line belongs.
    if (!c.written.empty()) changed.insert(changed.begin() + 2, c.written);
    cases.push_back({SubAreaCase(c.name, {Header("SUB-AREA:"), sa + "75.", c.line, ""}, ""),
                     std::string("The values set aside in sub-area SA1 (") + c.named +
                         ") will not be written.\rAccept without them?",
                     changed});
  }
  // The text starts in column 76. The LAG TC line is not written at all, yet its comment is named
  // apart from the length, because the sub-area itself stays.
  cases.push_back({SubAreaCase("watershed length alone, with a comment",
                               {Header("SUB-AREA:"), sa + "75.", lagTc + "1200." + Blanks(40) + "own", ""}, ""),
                   "The text outside the fields of sub-area SA1 (own) will not be written.\r"
                   "The values set aside in sub-area SA1 (watershed length 1200.) will not be written.\rAccept without them?",
                   {Header("SUB-AREA:"), changedRecord, ""}});
  return cases;
}

}  // namespace

// Takes each case through two unchanged writes, the question and a changed write, all on one file.
// It is not put back in between, because the unchanged writes must leave it as it was.
TEST(KeptLines, AValueSetAsideIsKeptWhileUnchangedAndNamedBeforeItGoes) {
  syltest::TempFolder dir;
  for (const AsideCase& c : AsideCases()) {
    SCOPED_TRACE(c.section.name);
    const std::string file = dir / "section.tmp";
    const std::string bytes = CrLfBytes(c.section.lines);
    WriteFileBytes(file, bytes);
    ASSERT_TRUE(c.section.write(file, false));
    EXPECT_EQ(bytes, ReadFileBytes(file)) << "written unchanged";
    // Written as read, it stays so.
    ASSERT_TRUE(c.section.write(file, false));
    EXPECT_EQ(bytes, ReadFileBytes(file)) << "written unchanged twice";

    EXPECT_EQ(c.asked, c.section.question(file));
    ASSERT_TRUE(c.section.write(file, true));
    // Compares the whole file, so it also proves that what was not named is still there and in its
    // right columns.
    EXPECT_EQ(CrLfBytes(c.changed), ReadFileBytes(file));
  }
}

// The time a sub-area's record line holds beside velocity-method segments is not written, nor is
// the one the table holds in its place (the velocity method's, put in the sub-area window's hidden
// box): the sub-area, unchanged but for it, is written as read, without a question.
TEST(KeptLines, ATimeBesideSegmentsStaysAsReadWhateverTimeTheTableHolds) {
  syltest::TempFolder dir;
  const std::string file = dir / "section.tmp";
  const std::string sheet = Blanks(20) + "SHEET     .15       100.      .01";
  // Both notes are full strings so that the list has a single type; the second puts "walked" in
  // column 102.
  for (const std::string& note : {std::string(), Blanks(48) + "walked"}) {
    SCOPED_TRACE(note);
    const std::string bytes =
        CrLfBytes({Header("SUB-AREA:"), Blanks(10) + "SA1       R1        G1        1.5       75.       2.", sheet + note, ""});
    WriteFileBytes(file, bytes);
    SubAreaTable t;
    t.Read(file);
    // The file says 2. and the table now 0.75. Beside the SHEET segment neither is used, so this
    // must not count as a change, and "2." has to survive in the file.
    t.SetField(SubAreaField::Tc, 1, "0.75");
    EXPECT_EQ("", t.TextLeftOutQuestion());
    ASSERT_TRUE(t.Write(file));
    EXPECT_EQ(bytes, ReadFileBytes(file));
  }
}

TEST(KeptLines, ARecordTooShortTypedIsNamedUnlessReadSoAndUnchanged) {
  syltest::TempFolder dir;
  const std::string file = dir / "rain.tmp";
  WriteFileBytes(file, CrLfBytes({Header("RAINFALL DISTRIBUTION:", kRainDistHeaderWidth),
                                  Blanks(10) + "Mine                .1", Blanks(20) + "0.", ""}));
  RecordStore s;
  ReadRainDistSection(file, s);
  // Mine has a single value as well, but it is as read and will be written back, so there is
  // nothing to ask.
  EXPECT_EQ("", RainTableTextLeftOut(s));
  // A name, a time increment and the first 0, as the window starts a table.
  const std::vector<std::string> typed{"", "Typed", ".5"}, other{"", "Other", ""}, gone{"", "Gone", ""},
      stepped{"", "Stepped", ".5"};
  // Mine is record 1, so the four tables added become records 2 to 5, the numbers used for their
  // values and in `starts` below.
  s.AddRecord(typed);
  s.AppendEntry(2, {"0."});
  s.AddRecord(other);
  s.AppendEntry(3, {"1."});
  s.AddRecord(gone);     // nothing but its name, as a deleted table: not named
  s.AddRecord(stepped);  // a time increment and no value: named
  // Other is named without a time increment, as it has a value, and Stepped without a value, as it
  // has an increment. Gone has neither and is passed over.
  EXPECT_EQ("The rain tables Typed, Other, Stepped have fewer than two values and will not be written.\r"
            "Accept without them?",
            RainTableTextLeftOut(s));
  // A window's own first "0" in a table it started is none of the user's; a name the user typed
  // is.
  const auto starts = [](int k) {
    // Record 3 (Other) was started by the window with a name the user did not type, so it drops
    // out of the question. Record 4 (Gone) was started too, but its name was typed, so it now
    // comes in. Typed and Stepped are not marked as started and stay.
    return SeriesRecordStart{.started = k == 3 || k == 4, .nameTyped = k == 4};
  };
  EXPECT_EQ("The rain tables Typed, Gone, Stepped have fewer than two values and will not be written.\r"
            "Accept without them?",
            SeriesTextLeftOut(kRainDistLayout, s, starts));
  // Deleted as the window deletes it (its values, its lines as read and its fields but its name),
  // the one read is not named either, nor written as read.
  RecordStore deleted;
  // All the steps are needed: the values go, then the lines as read, which would otherwise still
  // be there to write, then the time increment. What is left is a bare name, the same state as
  // Gone above.
  ReadRainDistSection(file, deleted);
  deleted.DeleteRecordRange(1);
  deleted.ForgetKept(1);
  deleted.SetField(RainField::TimeIncrement, 1, "");
  EXPECT_EQ("", RainTableTextLeftOut(deleted));
  // The one read is written as read; the typed ones are left out.
  ASSERT_TRUE(WriteRainDistSection(file, s));
  // All four added tables have fewer than two values and leave no line behind, not even their
  // names.
  EXPECT_EQ(CrLfBytes({Header("RAINFALL DISTRIBUTION:", kRainDistHeaderWidth), Blanks(10) + "Mine                .1",
                       Blanks(20) + "0.", ""}),
            ReadFileBytes(file));
}
