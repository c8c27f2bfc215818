#include "controller/Identifier.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>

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
  d = CheckIdentifierField(6, std::string(90, 'x'));
  EXPECT_EQ(std::string(80, 'x'), d.text);
}

TEST(Identifier, UnitLabels) {
  // Each unit's label with input / output units English-English, English-metric,
  // metric-English and metric-metric.
  struct Row {
    std::string UnitLabelSet::*member;
    const char* name;
    std::array<const char*, 4> labels;
  };
  const Row rows[] = {
      {&UnitLabelSet::AreaUnit, "AreaUnit", {"sq mi", "sq mi", "sq km", "sq km"}},
      {&UnitLabelSet::FlowUnit, "FlowUnit", {"cfs", "cfs", "cu m/sec", "cu m/sec"}},
      {&UnitLabelSet::LengthUnit, "LengthUnit", {"ft", "ft", "m", "m"}},
      {&UnitLabelSet::DepthUnit, "DepthUnit", {"in", "in", "mm", "mm"}},
      {&UnitLabelSet::SmallAreaUnit, "SmallAreaUnit", {"sq ft", "sq ft", "sq m", "sq m"}},
      {&UnitLabelSet::UnitPeakUnit, "UnitPeakUnit", {"csm", "csm", "cu m/sec/sq km", "cu m/sec/sq km"}},
      {&UnitLabelSet::RateUnit, "RateUnit", {"in/sec", "in/sec", "mm/sec", "mm/sec"}},
      {&UnitLabelSet::VolumeUnit, "VolumeUnit", {"ac ft", "ac ft", "ha m", "ha m"}},
      {&UnitLabelSet::VelocityUnit, "VelocityUnit", {"ft/sec", "ft/sec", "m/sec", "m/sec"}},
      {&UnitLabelSet::StorageUnit, "StorageUnit", {"cu ft/ft len", "cu ft/ft len", "cu m/m len", "cu m/m len"}},
      {&UnitLabelSet::OutAreaUnit, "OutAreaUnit", {"sq mi", "sq km", "sq mi", "sq km"}},
      {&UnitLabelSet::OutFlowUnit, "OutFlowUnit", {"cfs", "cms", "cfs", "cms"}},
      {&UnitLabelSet::OutUnitPeakUnit, "OutUnitPeakUnit", {"csm", "m^3/sec/sq km", "csm", "m^3/sec/sq km"}},
  };
  Session s;
  for (int combination = 0; combination < 4; ++combination) {
    const bool inputEnglish = combination < 2;
    const bool outputEnglish = combination % 2 == 0;
    SetUnitLabels(s, inputEnglish, outputEnglish);
    EXPECT_EQ(inputEnglish, s.EnglishUnits);
    for (const Row& r : rows)
      EXPECT_EQ(r.labels[combination], s.UnitLabels.*r.member)
          << r.name << " input English " << inputEnglish << " output English " << outputEnglish;
  }
}
