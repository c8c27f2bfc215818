#include "controller/LocalLandUse.h"

#include <gtest/gtest.h>

#include "toolkit/Session.h"
#include "controller/InputFile.h"
#include "controller/StandardLandUse.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

using Entries = std::vector<LocalLandUseEntry>;

std::string Crlf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// A land-use line of a SUB-AREA temporary file naming `name` in columns 31-65.
std::string LandAreaLine(const std::string& name) {
  std::string line = std::string(20, ' ') + "LAND AREA ";
  line += name + std::string(35 - name.size(), ' ');
  return line + "0.3       B";
}

// A line of the LOCAL LAND USE section: the name in columns 11-50, curve numbers in 5 columns each.
std::string SectionLine(const std::string& name, std::initializer_list<std::string> cns) {
  std::string line = std::string(10, ' ') + name;
  if (line.size() < 50) line.resize(50, ' ');
  for (const auto& cn : cns) line += cn + std::string(5 - cn.size(), ' ');
  return line;
}

TEST(LocalLandUseFile, ReadsItemsQuotedOrNotWhateverTheirSpreadOverLines) {
  struct Case {
    const char* name;
    std::string bytes;
    Entries entries;
  };
  const Case cases[] = {
      {"as the window writes it", Crlf({R"("Lawn","39","61","74","80")", R"(" Gravel lot ","","76","85","89")", R"("")"}),
       {{"Lawn", {"39", "61", "74", "80"}}, {" Gravel lot ", {"", "76", "85", "89"}}}},
      {"as the open routine writes it", Crlf({R"("Lawn",39.,61.,,80)"}), {{"Lawn", {"39.", "61.", "", "80"}}}},
      {"spread over lines, unquoted", "Lawn,39\n61,74\r\n80\nPond,98,98,98,98",
       {{"Lawn", {"39", "61", "74", "80"}}, {"Pond", {"98", "98", "98", "98"}}}},
      {"a comma in a quoted name, blanks around items", "  \"Lawn, irrigated\" , \"39\",  61,74,80\n",
       {{"Lawn, irrigated", {"39", "61", "74", "80"}}}},
      {"blank lines between entries", Crlf({R"("A",40,,,)", "", R"("B",50,,,)"}),
       {{"A", {"40", "", "", ""}}, {"B", {"50", "", "", ""}}}},
      {"stops at the end record", Crlf({R"("A","40","","","")", R"("")", R"("B","50","","","")"}),
       {{"A", {"40", "", "", ""}}}},
      {"a blank unquoted name ends it too", Crlf({"A,40,,,", "   ,50,,,", "B,60,,,"}), {{"A", {"40", "", "", ""}}}},
      {"an entry cut short keeps what was read", R"("A","40","50")", {{"A", {"40", "50", "", ""}}}},
      {"empty file", "", {}},
  };
  syltest::TempFolder dir;
  for (const auto& c : cases) {
    WriteFileBytes(dir / "local.txt", c.bytes);
    EXPECT_EQ(c.entries, ReadLocalLandUseFile(dir / "local.txt")) << c.name;
  }
  EXPECT_TRUE(ReadLocalLandUseFile(dir / "missing.txt").empty());
}

TEST(LocalLandUseFile, WindowWriterKeepsEntriesWithACurveNumberOf30OrMore) {
  syltest::TempFolder dir;
  const Entries entries = {
      {" Lawn ", {"39", "61", "74", "80"}},
      {"Gravel", {"", "61", "", ""}},
      {"No numbers", {"", "", "", ""}},
      {"Below 30", {"20", "25", "29.9", "x"}},
      {"Refused but typed", {"150", "", "", ""}},
      {"   ", {"50", "60", "70", "80"}},
  };
  std::string path = dir / "local.txt";
  ASSERT_TRUE(WriteLocalLandUseFile(path, entries));
  EXPECT_EQ(Crlf({R"(" Lawn ","39","61","74","80")", R"("Gravel","","61","","")", R"("Refused but typed","150","","","")",
                  R"("")"}),
            ReadFileBytes(path));
  // Read back: the same entries in the same order, less the dropped ones.
  EXPECT_EQ((Entries{entries[0], entries[1], entries[4]}), ReadLocalLandUseFile(path));

  EXPECT_FALSE(WriteLocalLandUseFile(dir / "nowhere/local.txt", entries));
  EXPECT_FALSE(WriteLocalLandUseEntries(dir / "nowhere/local.txt", entries));
}

class LocalLandUseSection : public ::testing::Test {
 protected:
  void SetUp() override {
    s.setFolders(dir / "profile", dir / "bin");
    ASSERT_TRUE(s.createUserFolders());
    LoadStandardLandUse();
  }
  std::string section() const { return ReadFileBytes(s.TempFile[kCurveNum]); }

  syltest::TempFolder dir;
  Session s;
};

TEST_F(LocalLandUseSection, BuildWritesTheLocalLandUsesThatSubAreasName) {
  const std::string wide = std::string(6, ' ') + "Creek bottom pasture, light grazing";  // 41 characters
  WriteLocalLandUseFile(s.LocalLandUseFile, {{"Lawn", {"61", "71.5", "", "80"}},
                                              {"Orchard", {"43", "65", "76", "82"}},
                                              {"Pond", {"98", "98", "98", "98"}},
                                              {wide, {"39", "61", "74", "80"}},
                                              {"Lawn ", {"30", "30", "30", "30"}}});  // a second "Lawn"
  WriteFileBytes(s.TempFile[kSubArea],
                 Crlf({"SUB-AREA:", "          Area1     Outlet    Gage1     0.52", LandAreaLine("Orchard"),
                       LandAreaLine("Lawn"), LandAreaLine("pond"),  // the case differs: not this land use
                       "          Area2     Reach1    Gage1     0.31", LandAreaLine("  Lawn"),
                       LandAreaLine("Creek bottom pasture, light grazing"),
                       std::string(21, ' ') + "LAND AREA Pond"}));  // wrong columns
  BuildLocalLandUseSection(s);
  // Written once each, in the order of the local file (the first of two equal names); a name
  // as it was matched, trimmed, so that blanks before it move no curve number.
  EXPECT_EQ(Crlf({"LOCAL LAND USE:", SectionLine("Lawn", {"61.", "71.5", "", "80."}),
                  SectionLine("Orchard", {"43.", "65.", "76.", "82."}),
                  SectionLine("Creek bottom pasture, light grazing", {"39.", "61.", "74.", "80."}), ""}),
            section());
}

// A curve number wider than its 5 columns is written as the same number in fewer characters,
// or the section is not written at all and the refusal names the file, land use and value.
TEST_F(LocalLandUseSection, BuildWritesACurveNumberAsTheSameNumberOrNotAtAll) {
  const std::string before = "LOCAL LAND USE:\r\n          old\r\n";
  const struct {
    const char* line;  // of the local file, naming "My use"
    std::string written;  // the section's line; empty: refused
    const char* refusal;
  } cases[] = {
      {R"("My use",77.500,80.000,+85.00,90)", SectionLine("My use", {"77.5", "80.", "85.", "90."}), ""},
      {R"("My use",77.555,80,85,90)", "", "The curve number 77.555 of local land use \"My use\" (soil group A)"},
      {R"("My use",70,1234567,80,85)", "", "The curve number 1234567 of local land use \"My use\" (soil group B)"},
  };
  WriteFileBytes(s.TempFile[kSubArea], Crlf({"SUB-AREA:", LandAreaLine("My use")}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    WriteFileBytes(s.LocalLandUseFile, Crlf({c.line}));
    WriteFileBytes(s.TempFile[kCurveNum], before);
    std::string refusal;
    EXPECT_EQ(c.written.empty(), !BuildLocalLandUseSection(s, &refusal));
    if (c.written.empty()) {
      EXPECT_EQ(std::string(c.refusal) + " in file " + s.LocalLandUseFile +
                    " cannot be written in its 5 columns of the LOCAL LAND USE section. Nothing was saved.",
                refusal);
      EXPECT_EQ(before, section());
    } else {
      EXPECT_EQ("", refusal);
      EXPECT_EQ(Crlf({"LOCAL LAND USE:", c.written, ""}), section());
    }
  }
}

TEST_F(LocalLandUseSection, BuildFindsEachOfManyLookAlikeNames) {
  // Thousands of names that differ in a digit or two, some only in their blanks or case: each
  // named one is found, and no other.
  Entries local;
  for (int i = 0; i < 3000; ++i) local.push_back({"Pasture plot " + std::to_string(i), {"40", "", "", ""}});
  local.push_back({"pasture plot 7", {"41", "", "", ""}});
  WriteLocalLandUseFile(s.LocalLandUseFile, local);
  std::string subAreas = Crlf({"SUB-AREA:"});
  std::string expected = Crlf({"LOCAL LAND USE:"});
  for (int i = 0; i < 3000; ++i) {
    if (i % 7 != 0) continue;
    subAreas += Crlf({LandAreaLine((i % 2 ? " " : "") + local[i].Name)});
    expected += Crlf({SectionLine(local[i].Name, {"40.", "", "", ""})});
  }
  subAreas += Crlf({LandAreaLine("Pasture plot 3000"), LandAreaLine("Pasture plot 07")});  // in no entry
  WriteFileBytes(s.TempFile[kSubArea], subAreas);
  BuildLocalLandUseSection(s);
  EXPECT_EQ(expected + "\r\n", section());
}

// The save rebuilds the section from the sub-areas: a line whose text reaches past its curve
// numbers is written as it stands while its land use is written with the same fields; else the
// save names that text first, and No saves nothing.
TEST_F(LocalLandUseSection, TextPastTheCurveNumbersIsKeptOrNamedBeforeTheSave) {
  s.InputFileName = dir / "basin.inp";
  WriteLocalLandUseFile(s.LocalLandUseFile, {{"Pasture X", {"61", "71", "80", "85"}}, {"Lawn", {"39", "61", "74", "80"}}});
  const std::string subAreas =
      Crlf({"SUB-AREA:", "          Area1     Outlet    Gage1     0.52", LandAreaLine("Pasture X"), LandAreaLine("Lawn")});
  WriteFileBytes(s.TempFile[kSubArea], subAreas);
  const std::string pasture = SectionLine("Pasture X", {"61.", "71.", "80.", "85."});
  const std::string lawn = SectionLine("Lawn", {"39.", "61.", "74.", "80."});
  const std::string kept = Crlf({"LOCAL LAND USE:", pasture + "  checked 2021", lawn, ""});
  std::vector<std::string> asked;
  auto save = [&](bool yes) {
    return SaveInputFile(s, {}, [&](const std::string& q) {
      asked.push_back(q);
      return yes;
    });
  };

  WriteFileBytes(s.TempFile[kCurveNum], kept);
  for (int time = 1; time <= 2; ++time) {
    ASSERT_TRUE(save(false));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(kept, section());
    EXPECT_NE(std::string::npos, ReadFileBytes(s.InputFileName).find(pasture + "  checked 2021\r\n")) << time;
  }

  // Its curve number changed in the local file: the line is built anew, and the text goes.
  WriteLocalLandUseFile(s.LocalLandUseFile, {{"Pasture X", {"62", "71", "80", "85"}}, {"Lawn", {"39", "61", "74", "80"}}});
  const std::string old = ReadFileBytes(s.InputFileName);
  s.DataChanged = true;
  const std::string question =
      "The text outside the fields of local land use Pasture X (checked 2021) will not be written.\rSave without it?";
  EXPECT_FALSE(save(false));
  EXPECT_EQ(std::vector<std::string>{question}, asked);
  EXPECT_EQ(kept, section());
  EXPECT_EQ(old, ReadFileBytes(s.InputFileName));
  EXPECT_TRUE(s.DataChanged);
  asked.clear();
  ASSERT_TRUE(save(true));
  EXPECT_EQ(std::vector<std::string>{question}, asked);
  EXPECT_EQ(Crlf({"LOCAL LAND USE:", SectionLine("Pasture X", {"62.", "71.", "80.", "85."}), lawn, ""}), section());

  // A land use no sub-area names any more goes with its text, and a line naming none with its own.
  asked.clear();
  WriteFileBytes(s.TempFile[kCurveNum], Crlf({"LOCAL LAND USE:", pasture, lawn + "   mown", std::string(72, ' ') + "see A", ""}));
  WriteFileBytes(s.TempFile[kSubArea], Crlf({"SUB-AREA:", "          Area1     Outlet    Gage1     0.52", LandAreaLine("Pasture X")}));
  ASSERT_TRUE(save(true));
  EXPECT_EQ(std::vector<std::string>{"The text outside the fields of local land uses Lawn (mown), (see A) will not be "
                                     "written.\rSave without it?"},
            asked);
}

// The header's text after its title and the lines before the first entry belong to no land use:
// the save writes them as they stand under the rebuilt header, so that a file saved, opened and
// saved again keeps every byte. The one-blank form has no header to keep them under: the save
// names them first (with an entry's comment it leaves out, in one question), and No saves nothing.
TEST_F(LocalLandUseSection, HeaderNoteAndLinesBeforeTheFirstEntryAreKeptOrNamed) {
  const std::string title = "LOCAL LAND USE:" + std::string(25, ' ');
  const std::string note = title + "  from county list";
  const std::string before = std::string(20, ' ') + "before the first entry";
  const std::string pastLast = std::string(72, ' ') + "see A";  // text past the curve numbers alone
  const std::string pasture = SectionLine("Pasture X", {"61.", "71.", "80.", "85."});
  const std::string bare = SectionLine("Bare", {"", "", "", ""});  // an entry without curve numbers
  const std::vector<std::string> both = {"Pasture X", "Bare"}, pastureOnly = {"Pasture X"}, none = {"Open Space (Good)"};
  const std::string other = "The text outside the local land uses (from county list) will not be written.\rSave without it?";
  const struct {
    const char* name;
    std::vector<std::string> section;  // the section of the file opened
    std::vector<std::string> named;    // the land uses the sub-area names
    std::string question;              // the save's; empty: none
    std::vector<std::string> written;  // the section saved
  } cases[] = {
      {"note only", {note, pasture}, pastureOnly, "", {note, pasture, ""}},
      {"lines before the first entry only", {"LOCAL LAND USE:", before, pastLast, pasture}, pastureOnly, "",
       {"LOCAL LAND USE:", before, pastLast, pasture, ""}},
      {"both", {note, before, pasture}, pastureOnly, "", {note, before, pasture, ""}},
      {"both, with no entry", {note, before}, pastureOnly, "", {note, before, pasture, ""}},
      {"an entry without curve numbers first", {note, bare, pasture}, both, "", {note, pasture, bare, ""}},
      {"the one-blank form, a note", {note, pasture}, none, other, {" ", ""}},
      {"the one-blank form, both",
       {note, before, pasture},
       none,
       "The text outside the local land uses (from county list before the first entry) will not be "
       "written.\rSave without it?",
       {" ", ""}},
      {"the one-blank form, a note and an entry's comment",
       {note, pasture + "  checked"},
       none,
       "The text outside the fields of local land use Pasture X (checked) will not be written.\rThe text outside "
       "the local land uses (from county list) will not be written.\rSave without them?",
       {" ", ""}},
  };
  const std::string path = dir / "basin.inp";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(s.LocalLandUseFile, Crlf({R"("Pasture X",61,71,80,85)", R"("Bare",,,,)"}));
    std::vector<std::string> subArea = {"SUB-AREA:", "          Area1     Outlet    Gage1     0.52"};
    for (const std::string& name : c.named) subArea.push_back(LandAreaLine(name));
    subArea.push_back("");
    std::string file = Crlf({"Sylvanor: Version 3.30", ""});
    for (const auto& l : subArea) file += l + "\r\n";
    for (const auto& l : c.section) file += l + "\r\n";
    WriteFileBytes(path, file);
    s.InputFileName = path;
    ASSERT_TRUE(OpenInputFile(s, [](const std::string& text, const std::string&) { ADD_FAILURE() << text; }).named);
    const std::string opened = section();

    std::vector<std::string> asked;
    auto save = [&](bool yes) {
      s.DataChanged = true;
      return SaveInputFile(s, {}, [&](const std::string& q) {
        asked.push_back(q);
        return yes;
      });
    };
    if (!c.question.empty()) {
      EXPECT_FALSE(save(false));
      EXPECT_EQ(std::vector<std::string>{c.question}, asked);
      EXPECT_EQ(file, ReadFileBytes(path));
      EXPECT_EQ(opened, section());
      EXPECT_TRUE(s.DataChanged);
      asked.clear();
    }
    ASSERT_TRUE(save(true));
    EXPECT_EQ(c.question.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.question}, asked);
    std::string saved = Crlf({"Sylvanor: Version 3.30", ""});
    for (const auto& l : subArea) saved += l + "\r\n";
    saved += "\r\n";
    for (const auto& l : c.written) saved += l + "\r\n";
    saved += "\r\n";
    EXPECT_EQ(saved, ReadFileBytes(path));

    // Opened and saved again: the same bytes, and no question.
    asked.clear();
    ASSERT_TRUE(OpenInputFile(s, [](const std::string& text, const std::string&) { ADD_FAILURE() << text; }).named);
    ASSERT_TRUE(save(false));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(saved, ReadFileBytes(path));
  }
}

TEST_F(LocalLandUseSection, BuildWritesTheOneBlankFormWhenNoLocalLandUseIsNamed) {
  WriteFileBytes(s.TempFile[kCurveNum], "LOCAL LAND USE:\r\n          old\r\n");
  BuildLocalLandUseSection(s);  // no local file, no sub-areas
  EXPECT_EQ(" \r\n\r\n", section());

  WriteLocalLandUseFile(s.LocalLandUseFile, {{"Lawn", {"61", "71", "80", "85"}}});
  WriteFileBytes(s.TempFile[kSubArea], Crlf({"SUB-AREA:", LandAreaLine("Open Space (Good)")}));
  BuildLocalLandUseSection(s);
  EXPECT_EQ(" \r\n\r\n", section());
}

TEST_F(LocalLandUseSection, MergeAddsOnlyLandUsesThatAreNeitherLocalNorStandard) {
  const std::string local = Crlf({R"("lawn ","39","61","74","80")", R"("")"});
  WriteFileBytes(s.LocalLandUseFile, local);

  // Files without the section, or with its one-blank form, leave the local file untouched.
  MergeLocalLandUse(s);
  WriteFileBytes(s.TempFile[kCurveNum], " \r\n\r\n");
  MergeLocalLandUse(s);
  EXPECT_EQ(local, ReadFileBytes(s.LocalLandUseFile));

  WriteFileBytes(s.TempFile[kCurveNum],
                 Crlf({"LOCAL LAND USE:", SectionLine("LAWN", {"61.", "71.5", "", "80."}),
                       SectionLine("Open Space (Poor)", {"68.", "79.", "86.", "89."}),
                       SectionLine("  open space (POOR)", {"68.", "79.", "86.", "89."}),
                       SectionLine("New Pasture", {"61.", "70.", "75.", "80."}), "",
                       SectionLine("new pasture", {"62.", "71.", "76.", "81."}),
                       SectionLine("", {"50.", "60.", "70.", "80."}), SectionLine("Wetland", {"", "78."}), ""}));
  MergeLocalLandUse(s);
  const std::string merged = Crlf({R"("lawn ",39,61,74,80)", R"("New Pasture",61.,70.,75.,80.)", R"("Wetland",,78.,,)"});
  EXPECT_EQ(merged, ReadFileBytes(s.LocalLandUseFile));

  // Opening the same file again adds nothing and leaves the file as it is.
  WriteFileBytes(s.LocalLandUseFile, merged + "\"\"\r\n");
  MergeLocalLandUse(s);
  EXPECT_EQ(merged + "\"\"\r\n", ReadFileBytes(s.LocalLandUseFile));
}

TEST_F(LocalLandUseSection, MergeOfItemsTheLocalFileCannotHoldChangesItOnce) {
  // Hand-edited lines: double quotes in names, a comma and a double quote in curve numbers. Each
  // is taken as the local file gives it back once written, so that the next open knows it.
  WriteLocalLandUseFile(s.LocalLandUseFile, {{"Lawn", {"61", "71", "80", "85"}}});
  WriteFileBytes(s.TempFile[kCurveNum],
                 Crlf({"LOCAL LAND USE:", SectionLine(R"(Odd "quoted" name)", {"61.", "70.", "75.", "80."}),
                       SectionLine(R"("Orchard")", {"43.", "65.", "76.", "82."}),  // nothing before the quote
                       SectionLine("Hop yard", {"4,5", "\"6", "70.", "80."}), SectionLine("Pond", {"98.", "98.", "98.", "98."}),
                       ""}));
  const std::string merged = Crlf({R"("Lawn",61,71,80,85)", R"("Odd",61.,70.,75.,80.)", R"("Hop yard",4,,70.,80.)",
                                   R"("Pond",98.,98.,98.,98.)"});
  for (int open = 1; open <= 3; ++open) {
    MergeLocalLandUse(s);
    EXPECT_EQ(merged, ReadFileBytes(s.LocalLandUseFile)) << open;
  }
}

}  // namespace
