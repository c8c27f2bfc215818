#include "sections/network/Reach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;

TEST(ReachSection, ReadsSubRecordsAndWritesTheFixedLayout) {
  RecordStore s;
  ReadReachSection(Fixture("reach/edge.tmp"), s);
  // The first line is the header whatever it holds; a base flow before the first reach belongs
  // to none and is written back before it; reading goes on after the blank line inside the
  // section.
  ASSERT_EQ(2, s.RecCount());
  EXPECT_EQ("R1", s.Field(ReachField::Identifier, 1));
  EXPECT_EQ("2.5", s.Field(ReachField::BaseFlow, 1));  // the later line of a kind counts
  EXPECT_EQ("y", s.Field(ReachField::PeakCode, 1));
  EXPECT_EQ("", s.Field(ReachField::HydrographCode, 1));
  EXPECT_EQ("n", s.Field(ReachField::PeakSummaryCode, 1));
  EXPECT_EQ("", s.Field(ReachField::SixthCode, 1));  // the line ends before column 76
  EXPECT_EQ("R5", s.Field(ReachField::SplitReach, 1));
  EXPECT_EQ("  0.5     ", s.Field(ReachField::LossConductivity, 1));
  EXPECT_EQ("OUTLET", s.Field(ReachField::Receiving, 2));

  TempFolder dir;
  ASSERT_TRUE(WriteReachSection(dir / "out.tmp", s));
  EXPECT_GOLDEN("reach/edge.expected.tmp", ReadFileBytes(dir / "out.tmp"));

  // A section written here reads back to the same bytes.
  RecordStore again;
  ReadReachSection(dir / "out.tmp", again);
  ASSERT_TRUE(WriteReachSection(dir / "again.tmp", again));
  EXPECT_EQ(ReadFileBytes(dir / "out.tmp"), ReadFileBytes(dir / "again.tmp"));

  // R1, kept as read for the base flow its later line replaced, is written in the fixed layout
  // once it is changed; the line before it, which no reach owns, stays.
  s.SetField(ReachField::ValleyLength, 1, "901");
  ASSERT_TRUE(WriteReachSection(dir / "out.tmp", s));
  const std::string written = ReadFileBytes(dir / "out.tmp");
  EXPECT_EQ(0u, written.find("STREAM REACH:                           \r\n"
                             "                    BASE FLOW 9.9       \r\n"
                             "          R1        R2        XS1                 12.       901.      y n   \r\n"
                             "                    BASE FLOW 2.5       \r\n"
                             "                    SPLIT FLOWR5        XS5       1.        2.        0.5       \r\n"
                             "                    REACH LOSS0.5       2.        \r\n"
                             "          R2"))
      << written;
}

TEST(ReachSection, RecordLinesHaveTheirFixedLengths) {
  RecordStore s;
  s.Reset(kReachFields, 1);
  int k = s.AddRecord();
  s.SetField(ReachField::Identifier, k, " R1");  // written as it stands
  s.SetField(ReachField::ChannelLength, k, "1234567890");
  s.SetField(ReachField::ValleyLength, k, "abc");
  s.SetField(ReachField::PeakCode, k, "Y");
  s.SetField(ReachField::HydrographFileCode, k, " ");
  s.SetField(ReachField::SplitCrossSection, k, " X9 ");
  s.SetField(ReachField::SplitDrainageArea, k, "1");
  EXPECT_EQ(std::string(10, ' ') + " R1       " + std::string(30, ' ') + "1234567890" + "abc       " + "Y     ",
            ReachRecordLine(s, k));
  EXPECT_EQ(std::string(20, ' ') + "BASE FLOW " + std::string(10, ' '), BaseFlowLine(s, k));
  EXPECT_EQ(std::string(20, ' ') + "SPLIT FLOW" + std::string(10, ' ') + "X9        " + std::string(20, ' ') +
                "1.        ",
            SplitFlowLine(s, k));
  EXPECT_EQ(std::string(20, ' ') + "REACH LOSS" + std::string(20, ' '), ReachLossLine(s, k));
  EXPECT_FALSE(HasBaseFlow(s, k));
  EXPECT_TRUE(HasSplitFlow(s, k));
  EXPECT_FALSE(HasReachLoss(s, k));

  // A value longer than its columns is written neither cut (another number) nor whole (the
  // fields after it moved): the tests stop on it.
  s.SetField(ReachField::ChannelLength, k, "12345678901");
  EXPECT_DEATH(ReachRecordLine(s, k), "wider than its columns");
}

// The split flow's share of the drainage area makes no SPLIT FLOW line of its own: the line is
// written for a reach that names a split-flow reach or cross section or gives a starting or
// ending flow, each alone or with others, and for no other. A share the writer leaves out so is
// known beforehand, by the stored reach and by the window's boxes alike, and Accept asks about it.
TEST(ReachSection, ASplitFlowLineIsWrittenOnlyForASplitFlow) {
  const int boxes[] = {ReachField::SplitReach, ReachField::SplitCrossSection, ReachField::StartSplitFlow,
                       ReachField::EndSplitFlow};
  std::string ReachCheckContext::*const ctxBoxes[] = {&ReachCheckContext::splitReach,
                                                      &ReachCheckContext::splitCrossSection,
                                                      &ReachCheckContext::startSplitFlow, &ReachCheckContext::endSplitFlow};
  TempFolder dir;
  for (int pattern = 0; pattern < 16; ++pattern) {
    for (const char* share : {"", "  ", "0.5"}) {
      RecordStore s;
      s.Reset(kReachFields, 1);
      const int k = s.AddRecord();
      s.SetField(ReachField::Identifier, k, "R1");
      s.SetField(ReachField::SplitDrainageArea, k, share);
      ReachCheckContext ctx;
      for (int i = 0; i < 4; ++i)
        if (pattern & (1 << i)) {
          s.SetField(boxes[i], k, "9");
          ctx.*ctxBoxes[i] = "9";
        }
      SCOPED_TRACE(testing::Message() << "pattern " << pattern << " share [" << share << "]");
      EXPECT_EQ(pattern != 0, HasSplitFlow(s, k));
      const bool leftOut = pattern == 0 && std::string(share) == "0.5";
      EXPECT_EQ(leftOut, ShareLeftOut(s, k));
      EXPECT_EQ(leftOut, ShareWithoutSplitFlow(share, ctx));
      EXPECT_EQ(leftOut, !SharesLeftOutQuestion(s).empty());
      ASSERT_TRUE(WriteReachSection(dir / "out.tmp", s));
      const std::string bytes = ReadFileBytes(dir / "out.tmp");
      EXPECT_EQ(pattern != 0, bytes.find("SPLIT FLOW") != std::string::npos);
      // Every share that is not left out is written in its columns.
      const size_t line = bytes.find("SPLIT FLOW");
      const bool written = line != std::string::npos && bytes.compare(line - 20 + 70, 12, "0.5       \r\n") == 0;
      EXPECT_EQ(std::string(share) == "0.5" && !leftOut, written);
    }
  }
}

// The question names each reach whose share would go, with the share, the first 20 of them;
// a reach without a name is not written and goes unnamed.
TEST(ReachSection, TheQuestionNamesTheReachesWhoseShareWouldGo) {
  RecordStore s;
  s.Reset(kReachFields, 1);
  auto add = [&s](const std::string& name, const std::string& share, const std::string& splitReach = "") {
    const int k = s.AddRecord();
    s.SetField(ReachField::Identifier, k, name);
    s.SetField(ReachField::SplitDrainageArea, k, share);
    s.SetField(ReachField::SplitReach, k, splitReach);
  };
  add("R1", "0.5", "R9");  // written with its split flow
  EXPECT_EQ("", SharesLeftOutQuestion(s));
  add(" R2", " 0.25 ");
  EXPECT_EQ("The Split Flow Drainage Area of reach R2 (0.25) belongs to no split flow and will not be written.\r"
            "Accept without it?",
            SharesLeftOutQuestion(s));
  add("", "0.3");
  add("R4", "x");
  EXPECT_EQ("The Split Flow Drainage Area of reaches R2 (0.25), R4 (x) belongs to no split flow and will not be "
            "written.\rAccept without it?",
            SharesLeftOutQuestion(s));
  for (int i = 5; i <= 30; ++i) add("R" + std::to_string(i), "0.1");
  const std::string many = SharesLeftOutQuestion(s);
  EXPECT_NE(std::string::npos, many.find("R22 (0.1), ... belongs"));
  EXPECT_EQ(std::string::npos, many.find("R23"));
}

TEST(ReachSection, NothingToWriteLeavesTheFileEmpty) {
  TempFolder dir;
  std::string path = dir / "~Reach.tmp";
  WriteFileBytes(path, "old contents\r\n");
  RecordStore s;
  s.Reset(kReachFields, 1);
  s.AddRecord();  // a reach without a name counts as deleted
  ASSERT_TRUE(WriteReachSection(path, s));
  EXPECT_EQ(0, FileLength(path));

  RecordStore none;
  ReadReachSection(dir / "missing.tmp", none);
  EXPECT_EQ(0, none.RecCount());
  EXPECT_FALSE(WriteReachSection(dir / "no/such/folder/~Reach.tmp", s));
}

TEST(ReachChecks, LengthsAndFlowsByTheirRanges) {
  struct Case {
    int field;
    bool english;
    std::string text;
    int colour;
  } cases[] = {
      {5, true, "5", Colour::Yellow},       {5, true, "0.5", Colour::Red},
      {5, true, "abc", Colour::Red},        {5, true, "", Colour::Cyan},
      {5, true, "100", Colour::Cyan},       {6, true, "1", Colour::Yellow},
      {6, true, "10", Colour::Cyan},        {6, true, "50000", Colour::Cyan},
      {6, true, "50000.5", Colour::Yellow}, {6, true, "100000", Colour::Yellow},
      {6, true, "100001", Colour::Red},     {5, false, "0.3", Colour::Red},
      {5, false, "0.3048", Colour::Yellow}, {5, false, "3", Colour::Yellow},
      {5, false, "3.048", Colour::Cyan},    {5, false, "3.1", Colour::Cyan},
      {6, false, "15240", Colour::Cyan},    {6, false, "30480", Colour::Yellow},
      {6, false, "30481", Colour::Red},     {7, true, "0", Colour::Cyan},
      {7, false, "-0.1", Colour::Red},      {7, true, "", Colour::Cyan},
      {16, true, "12", Colour::Cyan},       {17, true, "x", Colour::Red},
      {18, true, "", Colour::Red},          {18, true, "0.0001", Colour::Cyan},
      {18, false, "1", Colour::Cyan},       {18, true, "0.00001", Colour::Cyan},
      {18, true, "1.01", Colour::Red},      {1, true, "R1", Colour::Cyan},
      {2, true, "", Colour::Cyan},
  };
  for (const auto& c : cases) {
    ReachCheckContext ctx;
    ctx.englishUnits = c.english;
    ctx.splitReach = "R9";  // a reach with a split flow, whose share of the drainage area is checked
    EXPECT_EQ(c.colour, ReachEntryColour(c.field, c.text, ctx))
        << "field " << c.field << (c.english ? " English " : " metric ") << "[" << c.text << "]";
  }
}

TEST(ReachChecks, ASplitFlowIsACrossSectionOrFlowsNotBoth) {
  ReachCheckContext both;
  both.splitCrossSection = "XS9";
  both.startSplitFlow = "10";
  EXPECT_EQ(Colour::Red, ReachEntryColour(15, "XS9", both));
  EXPECT_EQ(Colour::Red, ReachEntryColour(16, "10", both));
  EXPECT_EQ(Colour::Cyan, ReachEntryColour(17, "", both));

  ReachCheckContext crossSectionOnly;
  crossSectionOnly.splitCrossSection = "XS9";
  EXPECT_EQ(Colour::Cyan, ReachEntryColour(15, "XS9", crossSectionOnly));
}

TEST(ReachChecks, ASplitFlowNeedsItsShareOfTheDrainageArea) {
  // Any one of boxes 14-17 holding text gives the reach a split flow.
  for (std::string ReachCheckContext::*box : {&ReachCheckContext::splitReach, &ReachCheckContext::splitCrossSection,
                                              &ReachCheckContext::startSplitFlow, &ReachCheckContext::endSplitFlow}) {
    ReachCheckContext ctx;
    ctx.*box = "9";
    EXPECT_EQ(Colour::Red, ReachEntryColour(18, "", ctx));
    EXPECT_EQ(Colour::Red, ReachEntryColour(18, "   ", ctx));
    EXPECT_EQ(Colour::Cyan, ReachEntryColour(18, "0.5", ctx));
  }
  // Without one the share stays blank: a value typed all the same is refused, whatever it is.
  ReachCheckContext none;
  none.splitReach = "  ";
  EXPECT_EQ(Colour::Cyan, ReachEntryColour(18, "  ", none));
  EXPECT_EQ(Colour::Cyan, ReachEntryColour(18, "", none));
  EXPECT_EQ(Colour::Red, ReachEntryColour(18, "0.5", none));
  EXPECT_EQ(Colour::Red, ReachEntryColour(18, "1", none));
  EXPECT_EQ(Colour::Red, ReachEntryColour(18, "1.01", none));
  EXPECT_EQ(Colour::Red, ReachEntryColour(18, "x", none));
}

// The share against every pattern of boxes 14-17: a blank share is accepted exactly when no box
// gives a split flow, a share in range exactly when one does, and a share out of range never.
TEST(ReachChecks, TheShareAgainstEveryPatternOfTheSplitFlowBoxes) {
  std::string ReachCheckContext::*const boxes[] = {&ReachCheckContext::splitReach, &ReachCheckContext::splitCrossSection,
                                                   &ReachCheckContext::startSplitFlow, &ReachCheckContext::endSplitFlow};
  for (int pattern = 0; pattern < 16; ++pattern) {
    ReachCheckContext ctx;
    for (int i = 0; i < 4; ++i)
      if (pattern & (1 << i)) ctx.*boxes[i] = "9";
    const bool split = pattern != 0;
    EXPECT_EQ(split ? Colour::Red : Colour::Cyan, ReachEntryColour(18, "", ctx)) << pattern;
    EXPECT_EQ(split ? Colour::Cyan : Colour::Red, ReachEntryColour(18, "0.00001", ctx)) << pattern;
    EXPECT_EQ(split ? Colour::Cyan : Colour::Red, ReachEntryColour(18, "1", ctx)) << pattern;
    EXPECT_EQ(Colour::Red, ReachEntryColour(18, "1.01", ctx)) << pattern;
  }
}

TEST(ReachChecks, WithoutAReachOnlyTheReachBoxMayHoldText) {
  ReachCheckContext ctx;
  ctx.noReach = true;
  EXPECT_EQ(Colour::Red, ReachEntryColour(2, "R9", ctx));
  EXPECT_EQ(Colour::Red, ReachEntryColour(5, "100", ctx));
  EXPECT_EQ(Colour::Cyan, ReachEntryColour(5, "", ctx));
  EXPECT_EQ(Colour::Cyan, ReachEntryColour(1, "R9", ctx));
}

TEST(ReachSection, EveryFieldOfTheTableComesBackFromItsColumns) {
  // A reach with a value of its own in every field: a name, a number or a code by its kind.
  std::vector<std::string> fields(kReachFields + 1);
  for (const FieldSpec& f : kReachFieldTable) {
    const std::string n = std::to_string(f.field);
    fields[static_cast<size_t>(f.field)] = f.kind == FieldKind::Identifier ? "ID" + n
                                           : f.kind == FieldKind::Real     ? n + "."
                                                                           : (f.field % 2 ? "Y" : "N");
  }
  RecordStore s;
  s.Reset(kReachFields, 1);
  const int k = s.AddRecord(fields);

  TempFolder dir;
  ASSERT_TRUE(WriteReachSection(dir / "out.tmp", s));
  RecordStore again;
  ReadReachSection(dir / "out.tmp", again);
  ASSERT_EQ(1, again.RecCount());
  for (const FieldSpec& f : kReachFieldTable) {
    EXPECT_EQ(fields[static_cast<size_t>(f.field)], Trim(again.Field(f.field, 1))) << "field " << f.field;
    // Its line holds it in its own columns.
    const std::string line = f.line.empty()               ? ReachRecordLine(s, k)
                             : f.line == kBaseFlowKeyword  ? BaseFlowLine(s, k)
                             : f.line == kSplitFlowKeyword ? SplitFlowLine(s, k)
                                                           : ReachLossLine(s, k);
    EXPECT_EQ(fields[static_cast<size_t>(f.field)], ColumnValue(line, f.cols)) << "field " << f.field;
  }
}
