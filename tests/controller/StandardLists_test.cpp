#include "controller/StandardLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "controller/RainfallData.h"
#include "toolkit/Session.h"
#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"

using namespace syl;
using syltest::Fixture;

namespace {

// A session whose temporary files live in a fresh folder, reading shared data from `shared`.
struct StandardSession {
  syltest::TempFolder dir;
  explicit StandardSession(const std::string& shared) {
    session() = Session{};
    session().setFolders(dir.path() + "profile", dir.path() + "bin");
    session().createUserFolders();
    session().SharedDataDir = shared;
  }
  ~StandardSession() { session() = Session{}; }
  std::string temp(int section) const { return session().TempFile[section]; }
};

std::string ShippedData() { return Fixture("../../data/shared/Ostrel/Shared Engineering Data/"); }

}  // namespace

TEST(StandardLists, ListsStopAtTheFirstBlankEntry) {
  syltest::TempFolder shared;
  MakeFolder(shared / "Sylvanor");
  WriteFileBytes(shared / "Sylvanor/rftype.txt",
                 "Type I , TypeI.tbl\r\n\"Type II, wet\",\"Wet II.tbl\"\r\nCustom,\r\nType III,TypeIII.tbl\r\n");
  WriteFileBytes(shared / "Sylvanor/duh.txt", "<standard>\r\n  Coastal  \r\n\r\nAfter\r\n");
  StandardSession s(shared.path());

  LoadRainTypes();
  ASSERT_EQ(2, RainTypeCount);
  EXPECT_EQ("Type I", RainTypeName[0]);
  EXPECT_EQ("TypeI.tbl", RainTypeFile[0]);
  EXPECT_EQ("Type II, wet", RainTypeName[1]);
  EXPECT_EQ("Wet II.tbl", RainTypeFile[1]);
  EXPECT_EQ("Type II, wet", RainTypeNameOfFile("Wet II.tbl"));
  EXPECT_EQ("", RainTypeNameOfFile("wet II.tbl"));
  EXPECT_EQ("", RainTypeNameOfFile("TypeIII.tbl"));

  LoadDuhList();
  ASSERT_EQ(2, DuhCount);
  EXPECT_EQ("standard.duh", DuhFile[0]);
  EXPECT_EQ("Coastal", DuhName[1]);
  EXPECT_EQ("Coastal.duh", DuhFile[1]);

  // A missing list file keeps what the lists hold.
  DeleteFile(shared / "Sylvanor/rftype.txt");
  DeleteFile(shared / "Sylvanor/duh.txt");
  LoadRainTypes();
  LoadDuhList();
  EXPECT_EQ(2, RainTypeCount);
  EXPECT_EQ(2, DuhCount);
}

TEST(StandardLists, RainTableListsGatherTheSectionsAndTheStandardNames) {
  syltest::TempFolder shared;
  MakeFolder(shared / "Sylvanor");
  // The third entry has no file: the start-up list ends there, the storm window's list reads on.
  WriteFileBytes(shared / "Sylvanor/rftype.txt", "Type I,TypeI.tbl\r\nType II,TypeII.tbl\r\nCustom,\r\ntype i,x.tbl\r\nLast,L.tbl\r\n");
  StandardSession s(shared.path());
  WriteFileBytes(s.temp(kRainDist),
                 "RAINFALL DISTRIBUTION:\r\n"
                 "          Mine                2.\r\n"
                 "                    0.        .5        1.\r\n"
                 "          CUSTOM              1.\r\n"
                 "          Second              1.\r\n");
  WriteFileBytes(s.temp(kStorm),
                 "STORM ANALYSIS:\r\n"
                 "          100-yr              0.        5.        type ii   2         3.\r\n"
                 "          Local                         5.        Gage Tbl  2         3.\r\n"
                 "          2-yr                          3.                  2         3.\r\n");
  EXPECT_EQ((std::vector<std::string>{"Type I", "Type II", "Custom", "Last", "Mine", "Second", "Gage Tbl"}),
            RainTableListNames());
  EXPECT_EQ((std::vector<std::string>{"Mine", "CUSTOM", "Second"}), RainTableComboNames());

  DeleteFile(s.temp(kRainDist));
  DeleteFile(shared / "Sylvanor/rftype.txt");
  EXPECT_EQ((std::vector<std::string>{"Gage Tbl"}), RainTableListNames());
  EXPECT_TRUE(RainTableComboNames().empty());
}

TEST(StandardLists, AddRainfallDistributionAppendsAStandardTableOnce) {
  StandardSession s(Fixture("standard/"));

  AddRainfallDistribution("II");
  EXPECT_GOLDEN("identifier/add_type2.tmp", ReadFileBytes(s.temp(kRainDist)));
  AddRainfallDistribution("II");
  AddRainfallDistribution("Type II");
  EXPECT_GOLDEN("identifier/add_type2.tmp", ReadFileBytes(s.temp(kRainDist)));
  EXPECT_EQ(4, RainTypeCount);  // the list was reread

  // After other tables, without a second header; blank lines of the section go.
  const std::string own =
      "RAINFALL DISTRIBUTION:\r\n"
      "\r\n"
      "          Mine                2.\r\n"
      "   \r\n"
      "                    0.        1.\r\n";
  WriteFileBytes(s.temp(kRainDist), own);
  AddRainfallDistribution("Type II");
  const std::string golden = ReadFileBytes(Fixture("identifier/add_type2.tmp"));
  EXPECT_EQ(
      "RAINFALL DISTRIBUTION:\r\n"
      "          Mine                2.\r\n"
      "                    0.        1.\r\n" +
          golden.substr(golden.find("\r\n") + 2),
      ReadFileBytes(s.temp(kRainDist)));

  // Names that rftype.txt does not list, or lists with the wrong case, add nothing.
  DeleteFile(s.temp(kRainDist));
  AddRainfallDistribution("IV");
  AddRainfallDistribution("type ii");
  EXPECT_FALSE(FileExists(s.temp(kRainDist)));
  // A listed name whose file is missing or not a ".tbl" gives the header alone.
  AddRainfallDistribution("IA");
  AddRainfallDistribution("Type III");
  EXPECT_EQ("RAINFALL DISTRIBUTION:\r\n", ReadFileBytes(s.temp(kRainDist)));
}

// After the Accept of a window that names rain tables: standard tables no name names go, the
// user's own tables stay whatever names them, and the named standard tables come in once.
TEST(StandardLists, SettleRainTablesKeepsTheUsersTablesAndTheNamedStandardOnes) {
  StandardSession s(Fixture("sdh/shared/"));  // rftype.txt: Type II, NOAA_A, Historical Storm
  const std::string section = s.temp(kRainDist);
  const std::string header = "RAINFALL DISTRIBUTION:\r\n";
  const std::string typeII =
      "          Type II             1.0       \r\n"
      "                    0.        .3        1.        \r\n";
  const std::string own =
      "          MyTable             0.5       \r\n"
      "                    0.        .2        .5        .8        1.        \r\n"
      "                    .9        \r\n"
      "          Other Tbl           1.0       \r\n"
      "                    0.        1.        \r\n";
  // As the shared data's tables bring them.
  const std::string historical =
      "          Historical          2.0\r\n"
      "                    0.        .6        1.        \r\n";
  const std::string noaa =
      "          NOAA_A              1.0\r\n"
      "                    0.        .4        1.        \r\n";
  const std::string standard = header + historical + noaa;

  struct Case {
    const char* what;
    std::string before;  // "-": no file
    std::vector<std::string> named;
    std::string after;  // "-": no file
  } cases[] = {
      {"named: kept", header + typeII + own, {"Type II", "MyTable"}, header + typeII + own},
      {"a storm's II names Type II", header + typeII + own, {"II"}, header + typeII + own},
      {"no name left: the user's tables stay", header + typeII + own, {}, header + own},
      {"others named: appended", header + typeII + own, {"Historical Storm", "NOAA_A", "Mine"},
       header + own + historical + noaa},
      {"a long name's table is there under its first 10 characters", header + historical + noaa,
       {"Historical Storm"}, header + historical},
      {"standard tables alone, none named: emptied", header + typeII + "\r\n", {}, ""},
      {"no file, none named: none made", "-", {"Mine"}, "-"},
      {"no file: the named standard tables", "-", {"Historical Storm", "NOAA_A"}, standard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteFile(section);
    if (c.before != "-") WriteFileBytes(section, c.before);
    ASSERT_TRUE(SettleRainTables(c.named));
    if (c.after == "-")
      EXPECT_FALSE(FileExists(section));
    else
      EXPECT_EQ(c.after, ReadFileBytes(section));
  }

  // A file that cannot be replaced: false, and it stays as it was.
  WriteFileBytes(section, header + typeII + own);
  MakeFolder(section + "~new");
  EXPECT_FALSE(SettleRainTables({}));
  EXPECT_EQ(header + typeII + own, ReadFileBytes(section));
}

TEST(StandardLists, AddRainfallDistributionsAppendEachTableOnceAndReportFailure) {
  StandardSession s(Fixture("standard/"));
  EXPECT_TRUE(AddRainfallDistributions({"Mine", "II", "IV", "Type II", "II"}));
  EXPECT_GOLDEN("identifier/add_type2.tmp", ReadFileBytes(s.temp(kRainDist)));

  // A section that cannot be replaced: false, and the file stays as it was.
  const std::string section = s.temp(kRainDist);
  session().TempFile[kRainDist] = s.dir / "missing/~RainDist.tmp";
  EXPECT_FALSE(AddRainfallDistribution("II"));
  EXPECT_TRUE(AddRainfallDistribution("IV"));  // an unlisted name writes nothing, so nothing fails
  session().TempFile[kRainDist] = section;
  WriteFileBytes(section, "RAINFALL DISTRIBUTION:\r\n\r\n");
  MakeFolder(section + "~new");  // the new file cannot be made beside it
  EXPECT_FALSE(AddRainfallDistribution("II"));
  EXPECT_EQ("RAINFALL DISTRIBUTION:\r\n\r\n", ReadFileBytes(section));
}

TEST(StandardLists, StandardNamesCompareInCapitals) {
  EXPECT_TRUE(IsStandardRainTableName("type ia"));
  EXPECT_TRUE(IsStandardRainTableName("TYPEII(48)"));
  EXPECT_TRUE(IsStandardRainTableName("Type_B_6hr"));
  EXPECT_FALSE(IsStandardRainTableName("TYPE II(48)"));
  EXPECT_FALSE(IsStandardRainTableName("TYPE IV"));
}

// The shipped tables: the four standard 24-hour distributions, 0.1 hour apart. Each published
// point, the quarter hours included, lies on the straight line between the two neighbouring
// ordinates, as the model reads the table.
TEST(ShippedData, RainTablesMatchThePublishedOrdinates) {
  StandardSession s(ShippedData());
  LoadRainTypes();
  ASSERT_EQ(4, RainTypeCount);

  // Published cumulative fractions at the tabulated hours.
  const std::vector<double> hours = {0,  2,    4,  6,     7,  8,    8.5, 9,  9.5, 9.75, 10, 10.5,
                                     11, 11.5, 11.75, 12, 12.5, 13, 13.5, 14, 16, 20,  24};
  const std::map<std::string, std::vector<double>> published = {
      {"Type I", {0, .035, .076, .125, .156, .194, .219, .254, .303, .362, .515, .583, .624, .654, .669, .682, .706,
                  .727, .748, .767, .830, .926, 1}},
      {"Type IA", {0, .050, .116, .206, .268, .425, .480, .520, .550, .564, .577, .601, .624, .645, .655, .664, .683,
                   .701, .719, .736, .800, .906, 1}},
      {"Type II", {0, .022, .048, .080, .098, .120, .133, .147, .163, .172, .181, .204, .235, .283, .357, .663, .735,
                   .772, .799, .820, .880, .952, 1}},
      {"Type III", {0, .020, .043, .072, .089, .115, .130, .148, .167, .178, .189, .216, .250, .298, .339, .500, .702,
                    .751, .785, .811, .886, .957, 1}},
  };

  for (int i = 0; i < RainTypeCount; ++i) {
    SCOPED_TRACE(RainTypeName[i]);
    auto p = published.find(RainTypeName[i]);
    ASSERT_NE(published.end(), p);
    const std::string path = RainTableFolder() + RainTypeFile[i];
    ASSERT_TRUE(FileExists(path));

    LineReader in(path);
    std::string line, record;
    std::vector<double> ordinates;
    while (in.next(line)) {
      if (Trim(line).empty()) continue;
      if (record.empty()) {
        record = line;
        continue;
      }
      // A value line ends with its last 10-column field.
      ASSERT_TRUE(Trim(line.substr(0, 20)).empty()) << line;
      ASSERT_TRUE(line.size() == 30 || line.size() == 40 || line.size() == 50 || line.size() == 60 ||
                  line.size() == 70)
          << line;
      for (size_t col = 20; col < line.size(); col += 10) ordinates.push_back(ParseNumber(line.substr(col, 10)).value());
    }
    // The record names the table as rftype.txt does, gives the 0.1-hour increment and ends
    // with that field: nothing after column 40.
    EXPECT_EQ(std::string(10, ' ') + RainTypeName[i], record.substr(0, 10 + RainTypeName[i].size()));
    EXPECT_EQ(RainTypeName[i], Trim(record.substr(10, 10)));
    EXPECT_TRUE(Trim(record.substr(20, 10)).empty()) << record;
    EXPECT_EQ("0.1       ", record.substr(30));

    ASSERT_EQ(241u, ordinates.size());
    EXPECT_EQ(0.0, ordinates.front());
    EXPECT_EQ(1.0, ordinates.back());
    for (size_t k = 1; k < ordinates.size(); ++k) EXPECT_LE(ordinates[k - 1], ordinates[k]) << "hour " << k / 10.0;
    for (size_t h = 0; h < hours.size(); ++h) {
      const double step = hours[h] * 10;
      const size_t below = static_cast<size_t>(std::floor(step + 1e-9));
      const double frac = step - below;
      if (frac < 1e-9) {
        EXPECT_NEAR(p->second[h], ordinates[below], 5e-5) << "hour " << hours[h];
      } else {
        const double between = ordinates[below] + frac * (ordinates[below + 1] - ordinates[below]);
        EXPECT_NEAR(p->second[h], between, 0.002) << "hour " << hours[h];
      }
    }
  }
}

TEST(ShippedData, AddRainfallDistributionFindsEveryShippedTable) {
  StandardSession s(ShippedData());
  for (const char* name : {"I", "IA", "II", "III"}) AddRainfallDistribution(name);
  EXPECT_EQ((std::vector<std::string>{"Type I", "Type IA", "Type II", "Type III"}), RainTableComboNames());
}

// A county's storms and the storm window bring in the same table: the same lines, the
// record line ending with its time increment.
TEST(ShippedData, CountyStormsAndAddRainfallDistributionWriteTheSameTable) {
  StandardSession s(ShippedData());
  RainfallTable county;
  county.groups.push_back(StateGroup{"KS", "Kansas", 0, 1});
  county.stations.push_back(RainfallStation{"Douglas", "", {"2.9", "3.5", "4.4", "5.1", "6.1", "6.9", "7.7"}});
  const int kansas = StateIndexOfCode("KS");
  for (const char* type : {"I", "IA", "II", "III"}) {
    SCOPED_TRACE(type);
    county.stations[0].rainType = type;
    ASSERT_TRUE(WriteCountyStorms(county, kansas, 0));
    const std::string fromCounty = ReadFileBytes(s.temp(kRainDist));
    DeleteFile(s.temp(kRainDist));
    AddRainfallDistribution(type);
    const std::string added = ReadFileBytes(s.temp(kRainDist));
    EXPECT_EQ(added, fromCounty);
    const size_t record = added.find("\r\n") + 2;
    EXPECT_EQ(42u, added.find("\r\n", record) - record + 2) << added.substr(record, 60);
  }
}

TEST(ShippedData, StandardUnitHydrograph) {
  StandardSession s(ShippedData());
  EXPECT_EQ((std::vector<std::string>{"<standard>"}), UnitHydrographComboNames());
  LineReader in(DuhCurveFolder() + DuhFile[0]);
  std::string header, line;
  ASSERT_TRUE(in.next(header));
  EXPECT_EQ(80u, header.size());
  EXPECT_EQ("DIMENSIONLESS UNIT HYDROGRAPH:", header.substr(0, 30));
  EXPECT_FALSE(Trim(header.substr(40)).empty());
  std::vector<double> q;
  while (in.next(line) && !Trim(line).empty())
    for (size_t col = 20; col < line.size(); col += 10) q.push_back(ParseNumber(line.substr(col, 10)).value());

  // Ratios every 0.1 of the time to peak: 0 at the start and the end, 1 at the peak.
  ASSERT_EQ(51u, q.size());
  EXPECT_EQ(0.0, q.front());
  EXPECT_EQ(1.0, q[10]);
  EXPECT_EQ(0.0, q.back());
  EXPECT_DOUBLE_EQ(.47, q[5]);
  EXPECT_DOUBLE_EQ(.28, q[20]);
  EXPECT_DOUBLE_EQ(.055, q[30]);
  // Peak rate factor: 645.33 over the area under the curve in units of the time to peak.
  double area = 0;
  for (size_t k = 1; k < q.size(); ++k) area += 0.1 * (q[k - 1] + q[k]) / 2;
  EXPECT_NEAR(484, 645.33 / area, 2);
}

TEST(ShippedData, SampleRainfallTableLoadsWithListedDistributions) {
  StandardSession s(ShippedData());
  LoadRainTypes();
  RainfallTable t;
  ASSERT_TRUE(ReadRainfallData(RainfallDataFile(), t));
  EXPECT_GE(t.stations.size(), 10u);
  for (const auto& g : t.groups) EXPECT_FALSE(g.name.empty()) << g.code;
  for (const auto& st : t.stations) {
    std::string type = st.rainType;
    if (type == "I" || type == "IA" || type == "II" || type == "III") type = "Type " + type;
    EXPECT_NE("", RainTableFileOf(type)) << st.county;
    for (const auto& d : st.depth) EXPECT_TRUE(IsNumeric(d)) << st.county;
  }
}
