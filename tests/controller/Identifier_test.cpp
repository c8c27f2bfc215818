#include "controller/Identifier.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/UnitLabels.h"

using namespace syl;

namespace {

const std::string kVersion40 = "Sylvanor: Version 3.30                  ";
std::string Pad10(const std::string& s) { return s + std::string(10 - s.size(), ' '); }

}  // namespace

TEST(Identifier, RecordAsTheWindowWritesIt) {
  EXPECT_EQ(kVersion40 + Pad10("0") + Pad10("0") + std::string(10, ' ') + Pad10("0") + ",",
            BuildIdentifierRecord(false, false, "", false, "", ""));
  EXPECT_EQ(kVersion40 + Pad10("1") + Pad10("0") + Pad10("1.") + Pad10("1") + "Kansas,DOUGLAS",
            BuildIdentifierRecord(true, false, " 1 ", true, "Kansas", "DOUGLAS"));
  EXPECT_EQ(kVersion40 + Pad10("0") + Pad10("1") + Pad10("0.05") + Pad10("0") + "Kan sas , X",
            BuildIdentifierRecord(false, true, "0.05", false, "Kan sas ", " X"));
}

TEST(Identifier, StateAndCountyAfterColumn80) {
  const std::string head = kVersion40 + std::string(40, ' ');
  struct Case {
    std::string tail;
    std::string state;
    std::string county;
    bool hasCounty;
  } cases[] = {
      {"Kansas,DOUGLAS", "Kansas", "DOUGLAS", true},
      {"Kansas, DOUGLAS  ", "Kansas", "DOUGLAS", true},
      {"AL,AUTAUGA", "Alabama", "AUTAUGA", true},
      {"al,AUTAUGA", "", "", false},          // codes compare exactly
      {"K,DOUGLAS", "", "", false},           // a one-character state
      {"Kansas,", "", "", false},             // a comma as the last character
      {",", "", "", false},                   // the window's record without state and county
      {",AB", "", "", false},                 // a comma in column 81 is not searched
      {"Ohio Valley,X,Y", "Ohio Valley", "X,Y", true},
      {"Nowhere,Z", "Nowhere", "Z", true},    // shown as it stands, whether listed or not
  };
  for (const Case& c : cases) {
    StateCounty p = ParseStateCounty(head + c.tail);
    EXPECT_EQ(c.state, p.state) << c.tail;
    EXPECT_EQ(c.county, p.county) << c.tail;
    EXPECT_EQ(c.hasCounty, p.hasCounty) << c.tail;
  }
  EXPECT_EQ("", ParseStateCounty("Sylvanor: Version 3.30").state);
}

// Text past column 80 that restores no state and county is the user's: kept as read while the
// record is untouched, named before a change writes the record without it. A restored state and
// county, and the window's lone comma in column 81, are the record's fields.
TEST(Identifier, TextPastColumn80ThatRestoresNoPlaceIsKeptOrNamed) {
  const std::string head = kVersion40 + Pad10("0") + Pad10("0") + Pad10("1.") + Pad10("0");
  struct Case {
    std::string tail;
    std::string outside;  // empty: nothing is kept
  } cases[] = {
      {"Utad", "Utad"},
      {"        0         0             ht", "0 0 ht"},
      {"Sylvanor: Version 3.30", "Sylvanor: Version 3.30"},
      {"al,AUTAUGA", "al,AUTAUGA"},
      {"Kansas,", "Kansas,"},
      {",AB", "AB"},
      {",", ""},
      {"Kansas, DOUGLAS  ", ""},
      {"AL,AUTAUGA", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    IdentifierSection sec;
    sec.record = head + c.tail;
    sec.minimumValue = "1.";
    sec.place = ParseStateCounty(sec.record);
    auto build = [&](const std::string& minimum) {
      return BuildIdentifierRecord(false, false, minimum, false, sec.place.state, sec.place.county);
    };
    const std::shared_ptr<const KeptRecord> kept = KeepIdentifierRecord(sec, [&] { return build("1."); });
    if (c.outside.empty()) {
      EXPECT_EQ(nullptr, kept);
      continue;
    }
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ(sec.record, IdentifierRecordToWrite(kept.get(), build("1.")));
    EXPECT_EQ("", IdentifierTextLeftOut(kept.get(), build("1.")));
    EXPECT_EQ(build("2."), IdentifierRecordToWrite(kept.get(), build("2.")));
    EXPECT_EQ("The text outside the fields of the identifier record (" + c.outside +
                  ") will not be written.\rAccept without it?",
              IdentifierTextLeftOut(kept.get(), build("2.")));
  }
}

TEST(Identifier, ReadsTheSection) {
  syltest::TempFolder dir;
  const std::string path = dir / "~Sylvanorid.tmp";

  // A converter's section: the bare version line loads with the defaults.
  WriteFileBytes(path, "Sylvanor: Version 3.30\r\nNOAA 14 precipitation for Smalltown\r\n");
  IdentifierSection sec = ReadIdentifierSection(path);
  EXPECT_FALSE(sec.inputMetric);
  EXPECT_FALSE(sec.outputMetric);
  EXPECT_EQ("", sec.minimumValue);
  EXPECT_FALSE(sec.noScreenOutput);
  EXPECT_EQ("", sec.place.state);
  EXPECT_EQ("NOAA 14 precipitation for Smalltown", sec.descriptions[0]);
  EXPECT_TRUE(IsConvertedPrecipitation(sec.descriptions[0]));
  EXPECT_FALSE(IsConvertedPrecipitation("NOAA 14 Precipitation"));
  EXPECT_FALSE(IsConvertedPrecipitation("NOAA 14"));

  WriteFileBytes(path, kVersion40 + Pad10(" 1") + Pad10("0") + Pad10(" 0.5") + Pad10("1") + "AL,AUTAUGA\n  first  \nsecond\nthird\n");
  sec = ReadIdentifierSection(path);
  EXPECT_TRUE(sec.inputMetric);
  EXPECT_FALSE(sec.outputMetric);
  EXPECT_EQ("0.5", sec.minimumValue);
  EXPECT_TRUE(sec.noScreenOutput);
  EXPECT_EQ("Alabama", sec.place.state);
  EXPECT_EQ("AUTAUGA", sec.place.county);
  EXPECT_EQ("first", sec.descriptions[0]);
  EXPECT_EQ("second", sec.descriptions[1]);

  for (const char* bytes : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
    if (bytes)
      WriteFileBytes(path, bytes);
    else
      DeleteFile(path);
    sec = ReadIdentifierSection(path);
    EXPECT_FALSE(sec.inputMetric);
    EXPECT_EQ("", sec.descriptions[0]);
  }
}

TEST(Identifier, WritesOnlyDescriptionsWithText) {
  syltest::TempFolder dir;
  const std::string path = dir / "~Sylvanorid.tmp";
  ASSERT_TRUE(WriteIdentifierSection(path, "REC", "   ", " second as typed "));
  EXPECT_EQ("REC\r\n second as typed \r\n", ReadFileBytes(path));
  ASSERT_TRUE(WriteIdentifierSection(path, "REC", "", ""));
  EXPECT_EQ("REC\r\n", ReadFileBytes(path));
  EXPECT_FALSE(WriteIdentifierSection(dir / "no/such/folder/x.tmp", "REC", "", ""));
}

// A description the box still shows as loaded goes back as it was read, blanks and length
// included; a changed one as the box holds it.
TEST(Identifier, DescriptionsLeftAloneGoBackAsRead) {
  syltest::TempFolder dir;
  const std::string path = dir / "~Sylvanorid.tmp";
  const std::string bytes = "REC\r\n  " + std::string(90, 'd') + "  \r\n second \r\n";
  WriteFileBytes(path, bytes);
  const IdentifierSection sec = ReadIdentifierSection(path);
  EXPECT_EQ(std::string(90, 'd'), sec.descriptions[0]);
  EXPECT_EQ("second", sec.descriptions[1]);
  ASSERT_TRUE(WriteIdentifierSection(path, "REC", DescriptionToWrite(sec, 0, sec.descriptions[0]),
                                     DescriptionToWrite(sec, 1, sec.descriptions[1])));
  EXPECT_EQ(bytes, ReadFileBytes(path));
  ASSERT_TRUE(WriteIdentifierSection(path, "REC", DescriptionToWrite(sec, 0, std::string(89, 'd')),
                                     DescriptionToWrite(sec, 1, "")));
  EXPECT_EQ("REC\r\n" + std::string(89, 'd') + "\r\n", ReadFileBytes(path));
}

// The section ends at the input file's first blank line, so it may hold more lines than its two
// descriptions: they go back as read, whatever the descriptions became, trailing blank lines aside.
TEST(Identifier, LinesAfterTheDescriptionsGoBackAsRead) {
  syltest::TempFolder dir;
  const std::string path = dir / "~Sylvanorid.tmp";
  WriteFileBytes(path, "REC\r\n first \r\nsecond\r\nthird line\r\n   \r\n  fifth  \r\n  \r\n\r\n");
  const IdentifierSection sec = ReadIdentifierSection(path);
  EXPECT_EQ((std::vector<std::string>{"third line", "   ", "  fifth  "}), sec.laterLines);
  ASSERT_TRUE(WriteIdentifierSection(path, "REC", DescriptionToWrite(sec, 0, sec.descriptions[0]),
                                     DescriptionToWrite(sec, 1, sec.descriptions[1]), sec.laterLines));
  EXPECT_EQ("REC\r\n first \r\nsecond\r\nthird line\r\n   \r\n  fifth  \r\n", ReadFileBytes(path));
  ASSERT_TRUE(WriteIdentifierSection(path, "REC", "changed", "", sec.laterLines));
  EXPECT_EQ("REC\r\nchanged\r\nthird line\r\n   \r\n  fifth  \r\n", ReadFileBytes(path));

  WriteFileBytes(path, "REC\r\nfirst\r\n");
  EXPECT_TRUE(ReadIdentifierSection(path).laterLines.empty());
}

TEST(Identifier, FieldChecks) {
  struct Case {
    int index;
    std::string text;
    bool accepted;
    bool recolour;
    int colour;
  } cases[] = {
      {3, "", true, false, 0},          {3, "0", false, true, Colour::Red},
      {3, "150", false, true, Colour::Red}, {3, "abc", false, true, Colour::Red},
      {3, "7", true, true, Colour::Yellow}, {3, "100", true, true, Colour::Yellow},
      {3, "0.5", true, true, Colour::Cyan}, {3, "0.001", true, true, Colour::Cyan},
      {3, "5", true, true, Colour::Cyan},   {5, "", false, true, Colour::Red},
      {5, "   ", false, true, Colour::Red}, {5, " Basin ", true, true, Colour::Cyan},
      {6, "", true, false, 0},          {6, "Line two", true, true, Colour::Cyan},
  };
  for (const Case& c : cases) {
    IdentifierFieldCheck r = CheckIdentifierField(c.index, c.text);
    EXPECT_EQ(c.accepted, r.accepted) << c.index << " '" << c.text << "'";
    EXPECT_EQ(c.recolour, r.recolour) << c.index << " '" << c.text << "'";
    if (c.recolour) {
      EXPECT_EQ(c.colour, r.colour) << c.index << " '" << c.text << "'";
    }
  }
  IdentifierFieldCheck d = CheckIdentifierField(5, " Basin ");
  EXPECT_TRUE(d.replaceText);
  EXPECT_EQ("Basin", d.text);
  d = CheckIdentifierField(6, std::string(90, 'x') + " ");  // only a line read is longer: kept whole
  EXPECT_TRUE(d.accepted);
  EXPECT_EQ(std::string(90, 'x'), d.text);
}

TEST(Identifier, UnitLabels) {
  // Each unit's label with input / output units English-English, English-metric,
  // metric-English and metric-metric: the text of the unit system its row follows.
  Session s;
  for (int combination = 0; combination < 4; ++combination) {
    const bool inputEnglish = combination < 2;
    const bool outputEnglish = combination % 2 == 0;
    SetUnitLabels(s, inputEnglish, outputEnglish);
    EXPECT_EQ(inputEnglish, s.EnglishUnits);
    for (const UnitLabelRow& r : kUnitLabelRows) {
      const bool english = r.follows == UnitSystemOf::Input ? inputEnglish : outputEnglish;
      EXPECT_EQ(english ? r.english : r.metric, s.UnitLabels.*r.member)
          << r.english << " input English " << inputEnglish << " output English " << outputEnglish;
    }
  }
  // A few labels as the windows show them.
  SetUnitLabels(s, false, true);
  EXPECT_EQ("cu m/sec", s.UnitLabels.FlowUnit);
  EXPECT_EQ("cfs", s.UnitLabels.OutFlowUnit);
  EXPECT_EQ("m^3/sec/sq km", UnitLabelsFor(true, false).OutUnitPeakUnit);
}
