/*
 * Drives the dam design form the way a user would and checks what comes back: names, limits,
 * colours, focus moves, refusals and the bytes written. Most tests Load an SdhForm, from fixture
 * or temporary lines or from an empty list that leaves the defaults, then type with SetText and
 * SetComboText and read the result. After typing a design class, the frame and focus tests call
 * SetDesignClassFrames before looking at frames, cleared fields or the next control. The spillway
 * tests at the end use no form and check how a rainfall value is read, rewritten or refused in
 * another section's file.
 */
#include "sections/damdesign/Sdh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Golden.h"
#include "support/SectionText.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::CrLfBytes;
using syltest::ExactText;
using syltest::Fixture;
using syltest::TempFolder;
namespace F = syl::SdhField;
namespace C = syl::SdhCombo;

namespace {

SdhForm Loaded(const std::string& fixture) {
  SdhForm f;
  f.Load(ReadSectionLines(Fixture(fixture)));
  return f;
}

}  // namespace

TEST(DesignRainTableNames, EveryRowResolvesToItsWrittenName) {
  for (const RainTableName& r : DesignRainTableNames) {
    SCOPED_TRACE(r.shown);
    EXPECT_EQ(r.written, WrittenRainTableName(r.shown));
    EXPECT_EQ(r.written, WrittenRainTableName(r.alternative));
    EXPECT_EQ(r.shown, ShownRainTableName(r.alternative));
    EXPECT_EQ(r.shown, ShownRainTableName(r.shown));
    EXPECT_LE(std::string(r.written).size(), 10u);
  }
  // One typed text with both results. They can differ: "Type N PAC" stays as shown but is written
  // as "North_Pac", while a typed "North_Pac" is not turned back into "Type N PAC".
  struct Case {
    const char* text;
    const char* shown;    // after Accept's first step
    const char* written;  // into line 3
  };
  const Case cases[] = {
      {"TYPE NO_A", "NOAA_A", "NOAA_A"},
      {"Type N PAC", "Type N PAC", "North_Pac"},
      {"TYPE AMSAM", "AM SAMOA", "Am_Samoa"},
      {"North_Pac", "North_Pac", "North_Pac"},  // a stored written name stays
      {"Historical", "Historical Storm", "Historical"},
      {"Historical Storm", "Historical Storm", "Historical"},
      {"type ii", "type ii", "type ii"},  // comparisons are exact
      {" Type II", " Type II", "Type II"},  // unmatched: trimmed
      {"My Own Table", "My Own Table", "My Own Table"},  // never cut: Accept refuses it
      {"  Twelve chars ", "  Twelve chars ", "Twelve chars"},
      {"", "", ""},
  };
  // Only the written name is trimmed. An unmatched " Type II" keeps its leading blank on display
  // yet is written as "Type II", so the two functions cannot stand in for each other.
  for (const Case& c : cases) {
    EXPECT_EQ(c.shown, ShownRainTableName(c.text)) << c.text;
    EXPECT_EQ(c.written, WrittenRainTableName(c.text)) << c.text;
  }
}

TEST(SdhLimits, EveryLimitAtAndJustBeyondBothEndsInBothUnitSystems) {
  const double k = 0.03937;
  // Limits are in inches for depth rows. The areal correction factors, fields 9 and 10, have depth
  // false because they carry no unit and must keep the same limits in both systems.
  struct Row {
    int field;
    double hardMin, hardMax, usualMin, usualMax;
    bool depth;
  };
  const Row rows[] = {{1, 0.75, 15, 1.5, 10, true}, {2, 1, 20, 2, 12, true},     {3, 1.5, 26, 3, 15, true},
                      {4, 4, 56, 14, 32, true},     {5, 5, 63, 16, 39, true},    {6, 6, 70, 18, 48, true},
                      {7, 1, 70, 2, 48, true},      {8, 1, 70, 2, 48, true},     {9, 0.5, 1.0, 0.7, 1.0, false},
                      {10, 0.5, 1.0, 0.7, 1.0, false}, {11, 0.5, 12, 1, 6, true}};
  // Steps just past a limit in direction dir. The step grows with the value, so it still counts
  // for large millimetre figures: for 20 it is 20 * 1e-9 + 1e-9, about 0.000000021.
  auto beyond = [](double x, double dir) { return x + dir * (std::fabs(x) * 1e-9 + 1e-9); };
  for (bool english : {true, false}) {
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << "field " << r.field << (english ? " in" : " mm"));
      // A metric depth limit is the quotient at the two decimals its help shows.
      auto limit = [&](double x) { return english || !r.depth ? x : std::round(x / k * 100) / 100; };
      // For a metric depth the limit is converted first: 0.75 in / 0.03937 is 19.05004, which
      // rounds to 19.05 mm. Testing against the unrounded quotient would put the boundary in the
      // wrong place.
      auto colour = [&](double x) { return CheckSdhField(r.field, ExactText(limit(x)), english).colour; };
      auto colourBeyond = [&](double x, double dir) {
        return CheckSdhField(r.field, ExactText(beyond(limit(x), dir)), english).colour;
      };
      // Limits belong to their range. The hard minimum itself is Yellow, because in each row it
      // lies below the usual minimum, and one step below it is Red.
      EXPECT_EQ(Colour::Yellow, colour(r.hardMin));
      EXPECT_EQ(Colour::Red, colourBeyond(r.hardMin, -1));
      EXPECT_EQ(Colour::Red, colourBeyond(r.hardMax, +1));
      EXPECT_EQ(Colour::Cyan, colour(r.usualMin));
      EXPECT_EQ(Colour::Cyan, colour(r.usualMax));
      EXPECT_EQ(Colour::Yellow, colourBeyond(r.usualMin, -1));
      // Fields 9 and 10 have a usual maximum equal to the hard maximum, 1.0, so there is no Yellow
      // band above the usual range: 1.0 is Cyan and the next step up is already Red.
      if (r.usualMax < r.hardMax) {
        EXPECT_EQ(Colour::Yellow, colour(r.hardMax));
        EXPECT_EQ(Colour::Yellow, colourBeyond(r.usualMax, +1));
      } else {
        EXPECT_EQ(Colour::Cyan, colour(r.hardMax));
      }
    }
  }
  // 20 mm of P-100 6-hour rain is allowed but unusual; so is a factor of 0.6 in either unit.
  EXPECT_EQ(Colour::Yellow, CheckSdhField(F::P100Rain6Hr, "20", false).colour);
  // The same digits read as inches exceed this field's hard maximum of 15, whereas 20 mm is just
  // above its converted minimum of 19.05.
  EXPECT_EQ(Colour::Red, CheckSdhField(F::P100Rain6Hr, "20", true).colour);
  EXPECT_EQ(Colour::Yellow, CheckSdhField(F::StabilityArealCorrection, "0.6", true).colour);
  EXPECT_EQ(Colour::Yellow, CheckSdhField(F::FreeboardArealCorrection, "0.6", false).colour);
  // Text after a number makes the whole entry Red instead of being ignored, while an entry of
  // blanks counts as empty and stays White.
  EXPECT_EQ(Colour::Red, CheckSdhField(F::Rain2yr24hr, "3 in", true).colour);
  EXPECT_EQ(Colour::White, CheckSdhField(F::Rain2yr24hr, "  ", true).colour);
}

TEST(SdhSection, ReadsAndWritesTheSameBytes) {
  for (const char* fixture : {"sdh/sig.tmp", "sdh/other.tmp"}) {
    SCOPED_TRACE(fixture);
    SdhForm f = Loaded(fixture);
    // The fixture is both input and expected output, so any change of spacing, number format or
    // line ending between Load and SectionLines shows up here.
    EXPECT_GOLDEN(fixture, CrLfBytes(f.SectionLines()));
  }
  // Stored names show as stored; the blank line 2 of "other" is its description.
  SdhForm sig = Loaded("sdh/sig.tmp");
  // Load does not pass a stored name through ShownRainTableName, which would have turned
  // "Historical" into "Historical Storm".
  EXPECT_EQ("North_Pac", sig.comboText(C::StabilityTable));
  EXPECT_EQ("Historical", sig.comboText(C::FreeboardTable));
  EXPECT_EQ("Example dam", sig.text(F::Description));
  EXPECT_EQ(Colour::Cyan, sig.colour(F::Description));
  EXPECT_EQ(Colour::Cyan, sig.colour(F::PmpRain6Hr));
  EXPECT_EQ(Colour::Cyan, sig.comboColour(C::DesignClass));

  // A stored class clears the frame it does not use; short and missing files keep the defaults.
  TempFolder dir;
  const std::string both = dir / "both.tmp";
  std::string bytes = ReadFileBytes(Fixture("sdh/other.tmp"));
  WriteFileBytes(both, bytes.substr(0, bytes.rfind("\r\n", bytes.size() - 3) + 2) + std::string(10, ' ') +
                           "5.        6.        7.        " + std::string(30, ' ') + "2.1       \r\n");
  SdhForm other;
  // Load alone must clear the unused frame, as SetDesignClassFrames is not called here. The output
  // then equals the untouched fixture, without the three added values.
  other.Load(ReadSectionLines(both));
  EXPECT_EQ("", other.text(F::P100Rain6Hr));
  EXPECT_EQ("14.", other.text(F::FreeboardRainfall));
  EXPECT_GOLDEN("sdh/other.tmp", CrLfBytes(other.SectionLines()));
  const std::string shortLines[] = {"", "Stability Freeboard Data:\r\n", "x\r\n          Dam\r\n          Sig       Type",
                                    "x\r\nshort\r\n"};
  for (const std::string& s : shortLines) {
    WriteFileBytes(dir / "s.tmp", s);
    SdhForm f;
    f.Load(ReadSectionLines(dir / "s.tmp"));
    EXPECT_EQ("1.0", f.text(F::StabilityArealCorrection)) << s;
    EXPECT_EQ("1.0", f.text(F::FreeboardArealCorrection)) << s;
    EXPECT_EQ("", f.text(F::Rain2yr24hr)) << s;
  }
  // The first line is just "x", so reading the values does not depend on the section's title.
  // "Type" ends before its ten columns do and is taken as far as it goes.
  WriteFileBytes(dir / "s.tmp", shortLines[2]);
  SdhForm partial;
  partial.Load(ReadSectionLines(dir / "s.tmp"));
  EXPECT_EQ("Dam", partial.text(F::Description));
  EXPECT_EQ("Sig", partial.comboText(C::DesignClass));
  EXPECT_EQ("Type", partial.comboText(C::StabilityTable));
  // A file that does not exist must give the same untouched form as an empty one, with nothing to
  // write.
  SdhForm missing;
  missing.Load(ReadSectionLines(dir / "none.tmp"));
  EXPECT_FALSE(missing.AnythingEntered());
}

TEST(SdhForm, DesignClassDecidesTheFrames) {
  struct Case {
    const char* designClass;
    bool p100Pmp, designRainfall;
  };
  // Only the exact text "Other" opens the design rainfall frame, and only an empty text closes
  // both. Anything else, including "other" and three blanks, opens the P-100 and PMP frame.
  const Case cases[] = {{"", false, false},    {"Other", false, true}, {"other", true, false},
                        {"Sig", true, false},  {"   ", true, false},   {"Custom", true, false}};
  for (const Case& c : cases) {
    SdhForm f;
    f.Load({});
    // Fields 1 to 8 cover both frames and are filled before the class is set, so an emptied field
    // proves that SetDesignClassFrames cleared it. Fields 9 and 10 keep the default from Load.
    for (int i = 1; i <= 8; ++i) f.SetText(i, "10");
    f.SetComboText(C::DesignClass, c.designClass);
    f.SetDesignClassFrames();
    SCOPED_TRACE(c.designClass);
    EXPECT_EQ(c.p100Pmp, f.frames().p100Pmp);
    EXPECT_EQ(c.designRainfall, f.frames().designRainfall);
    EXPECT_EQ(c.p100Pmp ? "10" : "", f.text(F::P100Rain6Hr));
    EXPECT_EQ(c.p100Pmp ? "10" : "", f.text(F::PmpRain24Hr));
    EXPECT_EQ(c.designRainfall ? "10" : "", f.text(F::StabilityRainfall));
    EXPECT_EQ(c.designRainfall ? "10" : "", f.text(F::FreeboardRainfall));
    EXPECT_EQ("1.0", f.text(F::StabilityArealCorrection));  // outside both frames
    // The combos turn cyan by their trimmed text.
    EXPECT_EQ(Trim(c.designClass).empty() ? Colour::White : Colour::Cyan, f.comboColour(C::DesignClass));
  }
}

TEST(SdhForm, EnterTabAndLeavingMoveTheFocus) {
  // A box's index is its field number, and the list boxes are numbered from 1, so an index means
  // nothing without the combo flag.
  const SdhControl box[12] = {{false, 0}, {false, 1}, {false, 2}, {false, 3},  {false, 4},  {false, 5},
                              {false, 6}, {false, 7}, {false, 8}, {false, 9}, {false, 10}, {false, 11}};
  const SdhControl combo1{true, 1}, combo2{true, 2}, combo3{true, 3};
  struct Case {
    const char* designClass;
    SdhControl from, to;
  };
  // With "Sig" the order is box 0, the three list boxes, boxes 1 to 6, boxes 9 to 11, then box 0
  // again. "Other" puts boxes 7 and 8 in place of 1 to 6, and an empty class goes from the last
  // list box straight to box 9.
  const Case cases[] = {
      {"Sig", box[0], combo1},   {"Sig", combo1, combo2},   {"Sig", combo2, combo3}, {"Sig", combo3, box[1]},
      {"Sig", box[1], box[2]},   {"Sig", box[5], box[6]},   {"Sig", box[6], box[9]}, {"Sig", box[8], box[9]},
      {"Sig", box[9], box[10]},  {"Sig", box[10], box[11]}, {"Sig", box[11], box[0]},
      {"Other", combo3, box[7]}, {"Other", box[7], box[8]}, {"Other", box[6], box[7]},
      {"Other", box[2], box[7]},  // a box of a frame not in use sends the focus on as into field 7
      {"", combo3, box[9]},      {"", box[7], box[9]},
  };
  for (const Case& c : cases) {
    SdhForm f;
    f.Load({});
    f.SetComboText(C::DesignClass, c.designClass);
    f.SetDesignClassFrames();
    const SdhControl to = f.NextAfter(c.from);
    EXPECT_TRUE(to == c.to) << "'" << c.designClass << "' from " << c.from.combo << c.from.index << " went to "
                            << to.combo << to.index;
  }
  SdhForm f;
  f.Load({});
  f.SetComboText(C::DesignClass, "Sig");
  f.SetDesignClassFrames();
  // MoveAfterLeaving names a target only for some fields and otherwise gives an empty result. The
  // target follows the frames in use: leaving PmpRain24Hr leads to box 9 under "Sig" but to box 7
  // under "Other".
  EXPECT_TRUE(f.MoveAfterLeaving(F::PmpRain24Hr) == box[9]);
  EXPECT_TRUE(f.MoveAfterLeaving(F::FreeboardRainfall) == box[9]);
  for (int i : {0, 1, 5, 7, 9, 11}) EXPECT_FALSE(f.MoveAfterLeaving(i)) << i;
  f.SetComboText(C::DesignClass, "Other");
  f.SetDesignClassFrames();
  EXPECT_TRUE(f.MoveAfterLeaving(F::PmpRain24Hr) == box[7]);
}

TEST(SdhForm, AcceptWritesNothingWhenOnlyDefaultsAreEntered) {
  struct Case {
    int field;  // -1: a combo
    const char* text;
    bool entered;
  };
  // A factor is compared with its default as trimmed text, not as a number: " 1.0 " counts as
  // untouched, but "1" and "1.00" count as entered.
  const Case cases[] = {{-1, "", false},  {F::StabilityArealCorrection, " 1.0 ", false},
                        {F::StabilityArealCorrection, "1", true}, {F::FreeboardArealCorrection, "1.00", true},
                        {F::Description, " ", false}, {F::Description, "x", true}, {F::Rain2yr24hr, "2", true},
                        {-1, "Type II", true}};
  for (const Case& c : cases) {
    SdhForm f;
    f.Load({});
    if (c.field < 0)
      f.SetComboText(C::StabilityTable, c.text);
    else
      f.SetText(c.field, c.text);
    EXPECT_EQ(c.entered, f.AnythingEntered()) << c.field << " '" << c.text << "'";
    // The section is written whole or not at all: the title and three data lines, or no lines.
    EXPECT_EQ(c.entered ? 4u : 0u, f.SectionLines().size());
  }
  // Only the stability factor "1": blank fields as blanks, "1." and "1.0".
  SdhForm f;
  f.Load({});
  f.SetText(F::StabilityArealCorrection, "1");
  const std::vector<std::string> lines = f.SectionLines();
  ASSERT_EQ(4u, lines.size());
  EXPECT_EQ(std::string(40, ' ') + "1.        1.0       " + std::string(20, ' '), lines[2]);
  EXPECT_EQ(std::string(80, ' '), lines[3]);
  EXPECT_EQ(std::string(70, ' '), lines[1]);
}

// Two blank lines end the section when the file is opened: Accept names what to fill rather than
// write a line 4 after them, and writes a section whose blank lines are its last. A rain table
// written wider than its ten columns is named first.
TEST(SdhForm, AcceptRefusesALineFourAfterTwoBlankLinesAndARainTableWiderThanItsColumns) {
  const struct {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;  // after the defaults; -c the list box c
    std::string refusal;
  } cases[] = {
      {"no description, factors emptied",
       {{F::StabilityArealCorrection, ""}, {F::FreeboardArealCorrection, ""}, {F::Rain2yr24hr, "3.5"}},
       "Fill in the Description or the Design Class: with both blank, the 2-Yr 24-Hr Rainfall would be lost when "
       "the file is opened again."},
      {"no description, no rainfall of line 4", {{-1, "Sig"}}, ""},
      {"the same of class Other", {{-1, "Other"}, {F::StabilityRainfall, "12"}}, ""},
      {"a description alone",
       {{F::Description, "Dam"}, {F::StabilityArealCorrection, ""}, {F::FreeboardArealCorrection, ""}}, ""},
      {"only a factor", {{F::StabilityArealCorrection, "1"}}, ""},
      {"no description", {{-1, "Sig"}, {F::P100Rain6Hr, "5"}}, ""},
      {"class Other without a 2-year rainfall",
       {{F::Description, "Dam"}, {-1, "Other"}, {F::StabilityRainfall, "12"}},
       ""},
      {"a stability table of eleven characters",
       {{F::StabilityArealCorrection, ""}, {F::FreeboardArealCorrection, ""}, {-C::StabilityTable, " Type II_480 "}},
       "The Stability Design rain table \"Type II_480\" is longer than the 10 columns that line 3 of the Stability "
       "Freeboard Data section holds for it: choose a name of the list or type one of 10 characters at most."},
      {"a freeboard table of eleven characters, line 4 lost too",
       {{F::StabilityArealCorrection, ""}, {F::FreeboardArealCorrection, ""}, {F::Rain2yr24hr, "3.5"},
        {-C::FreeboardTable, "Historical1"}},
       "The Freeboard Design rain table \"Historical1\" is longer than the 10 columns that line 3 of the Stability "
       "Freeboard Data section holds for it: choose a name of the list or type one of 10 characters at most."},
      {"tables of ten characters, and one written by its row",
       {{-1, "Sig"}, {-C::StabilityTable, "Type II_48"}, {-C::FreeboardTable, "Historical Storm"}},
       ""},
  };
  // Width is judged on the trimmed, written name. " Type II_480 " still has 11 characters and is
  // refused, but "Historical Storm" passes because it is written as the 10 characters of
  // "Historical". An empty refusal means that Accept may go on.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SdhForm f;
    f.Load({});
    for (const auto& [field, text] : c.typed) {
      if (field < 0)
        f.SetComboText(-field, text);
      else
        f.SetText(field, text);
    }
    EXPECT_EQ(c.refusal, f.AcceptRefusal());
  }
}

TEST(SpillwayRainfall, LineFourColumns61To70AreKeptInStep) {
  TempFolder dir;
  const std::string psh = dir / "psh.tmp";
  const Columns cols = PshRainfallCols::Rain2yr24hr;
  CopyFile(Fixture("sdh/psh.tmp"), psh);
  EXPECT_EQ("2.0", LineColumnsValue(psh, 4, cols).value_or("-"));
  ASSERT_EQ(KeptInStep::Rewritten, RewriteLineColumns(psh, 4, cols, "3"));
  EXPECT_GOLDEN("sdh/psh_rain3.expected.tmp", ReadFileBytes(psh));
  // As typed in a box of ten columns; a line that ends early is padded to column 60. A wider
  // value never reaches the file.
  WriteFileBytes(psh, "a\r\nb\r\nc\r\n          1.\r\ne\r\n");
  ASSERT_EQ(KeptInStep::Rewritten, RewriteLineColumns(psh, 4, cols, " 123456789"));
  EXPECT_EQ("a\r\nb\r\nc\r\n          1." + std::string(48, ' ') + " 123456789\r\ne\r\n", ReadFileBytes(psh));
  // An overlong value ends the program instead of being cut. EXPECT_DEATH runs the call in a
  // separate process, so the test itself carries on.
  EXPECT_DEATH(RewriteLineColumns(psh, 4, cols, " 123456789012"), "wider than its columns");
  EXPECT_FALSE(LineColumnsValue(dir / "psh.tmp", 5, cols));

  // Three lines: neither read nor rewritten.
  CopyFile(Fixture("sdh/psh_three.tmp"), psh);
  EXPECT_FALSE(LineColumnsValue(psh, 4, cols));
  EXPECT_EQ(KeptInStep::TooShort, RewriteLineColumns(psh, 4, cols, "3"));
  EXPECT_EQ(ReadFileBytes(Fixture("sdh/psh_three.tmp")), ReadFileBytes(psh));
}

// Accept refuses a 2-year rainfall that the principal spillway section would take after two
// blank lines; a blank one, or one after a line that holds text, is taken.
TEST(SpillwayRainfall, ARainfallTheSectionWouldLoseIsRefused) {
  TempFolder dir;
  const std::string psh = dir / "psh.tmp";
  const std::string header = "Principal Spillway Data:";
  const std::string factors = std::string(60, ' ') + "1.0       1.0";
  const std::string refusal =
      "Fill in the Description or the Areal Correction Factors of the Principal Spillway Data section, or leave the "
      "2-Yr 24-Hr Rainfall blank: that section takes it after two blank lines, where it would be lost when the file "
      "is opened again.";
  const struct {
    std::string line3;
    std::string line4;
    const char* rainfall;
    std::string expected;
  } cases[] = {
      {factors, std::string(60, ' ') + "2.0", "", ""},
      {factors, std::string(60, ' ') + "2.0", "2.5", ""},
      {factors, std::string(60, ' ') + "2.0       12.5", "", ""},
      {std::string(80, ' '), std::string(70, ' '), "2.5", refusal},
      {std::string(80, ' '), std::string(70, ' '), " ", ""},
  };
  for (const auto& c : cases) {
    const std::string bytes = CrLfBytes({header, std::string(70, ' '), c.line3, c.line4});
    WriteFileBytes(psh, bytes);
    // Both conditions are needed for a refusal: "2.5" passes when the factors are present, and a
    // rainfall of one blank passes even after two blank lines.
    EXPECT_EQ(c.expected, RainfallRefusal(psh, kPshRainfallPlace, c.rainfall)) << c.line4 << c.rainfall;
    // The check only reads the file, so its bytes must be unchanged whether or not it refuses.
    EXPECT_EQ(bytes, ReadFileBytes(psh));
  }
}
