#include "controller/InputFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "controller/LocalLandUse.h"
#include "toolkit/Session.h"
#include "controller/StandardLandUse.h"
#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"

using namespace syl;
using syltest::Fixture;

namespace {

using Files = std::map<std::string, std::string>;  // file name -> bytes
using Warning = std::pair<std::string, std::string>;  // text, title

// Every file of a folder with its bytes.
Files FilesIn(const std::string& folder) {
  Files files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    files[e.path().filename().string()] = ReadFileBytes(e.path().string());
  return files;
}

std::string Crlf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// The open's message: the unrecognised heads, then each run of lines the open did not take.
std::string OpenReport(const std::string& heads, const std::vector<std::string>& runs) {
  std::string text = heads.empty() ? "" : "Section Header(s): " + heads + " not found! ";
  if (!runs.empty()) {
    if (!text.empty()) text += "\r";
    text += "These lines of the file are not taken into the session:";
    for (const auto& r : runs) text += "\r" + r;
  }
  return text;
}

// A run of lines as the message names it.
std::string RunOf(const std::string& first, int lines) {
  return "\"" + first + "\" (" + std::to_string(lines) + (lines == 1 ? " line)" : " lines)");
}

class InputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.setFolders(dir / "profile", dir / "bin");
    ASSERT_TRUE(s.createUserFolders());
    LoadStandardLandUse();
  }

  OpenOutcome open(const std::string& path) {
    warnings.clear();
    s.InputFileName = path;
    return OpenInputFile(s, [&](const std::string& text, const std::string& title) {
      warnings.emplace_back(text, title);
    });
  }

  // The temporary files an open of `path` should leave, from a folder of expected files.
  Files expectedSplit(const std::string& folder, const std::string& path) const {
    Files files = FilesIn(folder);
    files["~filename.tmp"] = path + "\r\n";
    return files;
  }

  syltest::TempFolder dir;
  Session s;
  std::vector<Warning> warnings;
};

TEST_F(InputFileTest, SplitsEachSectionIntoItsTemporaryFile) {
  // Mixed-case headers, an old version line, a blank line inside a section, a section that
  // occurs twice, unknown sections (one followed directly by a known header) and the
  // identifier section ending at its first blank line.
  WriteFileBytes(s.TempFile[kStorm], "left from the last session\r\n");
  std::string input = Fixture("inputfile/mixed.inp");
  OpenOutcome outcome = open(input);
  EXPECT_TRUE(outcome.ran);
  EXPECT_TRUE(outcome.named);
  EXPECT_EQ(input, s.InputFileName);
  EXPECT_TRUE(s.UnknownSections);
  EXPECT_EQ(expectedSplit(Fixture("inputfile/mixed.split"), input), FilesIn(s.TempDir));
  std::vector<Warning> expected = {
      {"The input file opened is for SYLVANOR: VERSION 3.10. Save the file before running in VERSION 3.30.",
       "Entry Error"},
      {OpenReport("MYSTERY SECTION:, OLD DATA:",
                  {RunOf("MYSTERY SECTION:", 3),
                   "Global Output: given again, its first occurrence left out: " + RunOf("          first", 2),
                   RunOf("OLD DATA:", 2)}),
       ""}};
  EXPECT_EQ(expected, warnings);
}

TEST_F(InputFileTest, SavingJoinsTheSectionsAndReopensToTheSameSplit) {
  open(Fixture("inputfile/mixed.inp"));
  std::string saved = dir / "basin.inp";
  s.InputFileName = saved;
  s.DataChanged = true;
  ASSERT_TRUE(SaveInputFile(s));
  EXPECT_FALSE(s.DataChanged);
  EXPECT_GOLDEN("inputfile/mixed.saved.expected.inp", ReadFileBytes(saved));
  EXPECT_EQ(saved + "\r\n", ReadFileBytes(s.TempFile[kFileName]));

  // Opening a saved file and saving it again gives the same temporary files and the same file.
  const std::string first = ReadFileBytes(saved);
  open(saved);
  EXPECT_TRUE(warnings.empty());
  EXPECT_FALSE(s.UnknownSections);
  Files split = FilesIn(s.TempDir);
  ASSERT_TRUE(SaveInputFile(s));
  EXPECT_EQ(first, ReadFileBytes(saved));
  open(saved);
  EXPECT_EQ(split, FilesIn(s.TempDir));
  ASSERT_TRUE(SaveInputFile(s));
  EXPECT_EQ(first, ReadFileBytes(saved));
}

// Every section kind present (as its window writes it), empty (as a window leaves it that has
// nothing to write) or absent, beside a sub-area and a storm: saved, opened and saved again, the
// file keeps every byte, and a present section comes back as it was written.
TEST_F(InputFileTest, EverySectionKindKeepsEveryByteFromSaveToSave) {
  const std::string record = std::string(10, ' ') + "R1        OUTLET    XS1                 1200.     ";
  const std::string values = std::string(20, ' ') + "0.        0.5       1.        0.";
  const std::string idRecord = "Sylvanor: Version 3.30                  0         0                   0         ,";
  auto blank = [](size_t n) { return std::string(n, ' '); };
  const std::string description = blank(10) + "Upper Creek dam" + blank(45);
  const std::string pshHeader = "Principal Spillway Data:" + blank(16);
  const std::string pshFactors = blank(30) + "0.5" + blank(27) + "1.0       1.0       ";
  const std::string pshVolumes = blank(10) + "6.2       12." + blank(37) + "3.5       ";
  const std::string sdhHeader = "Stability Freeboard Data:" + blank(15);
  const std::string sdhDesign = blank(10) + "Other" + blank(25) + "1.0       1.0       5.        6.        ";
  const std::string sdhRainfall = blank(70) + "3.5       ";
  struct Case {
    int section;
    std::vector<std::string> written;  // the window's lines; its closing empty line where it writes one
  };
  // The sections every session of the test holds beside the one tried.
  const Case identifier = {kIdentifier, {idRecord, "Little Creek basin"}};
  const Case subArea = {kSubArea,
                        {"SUB-AREA:", record, std::string(20, ' ') + "LAND AREA Lawn                               0.3", ""}};
  const Case storm = {kStorm, {"STORM ANALYSIS:", record}};
  const Case cases[] = {
      identifier,
      subArea,
      {kReach, {"STREAM REACH:", record, ""}},
      storm,
      {kXsect, {"STREAM CROSS SECTION:", record, values, ""}},
      {kStruct, {"STRUCTURE RATING:", record, values, ""}},
      {kInpHyd, {"INPUT HYDROGRAPH:", record, values, ""}},
      {kUnitHyd, {"DIMENSIONLESS UNIT HYDROGRAPH:" + std::string(10, ' ') + "UH1", values}},
      {kRainDist, {"RAINFALL DISTRIBUTION:", record, values, ""}},  // the window's own tables
      {kRainDist, {"RAINFALL DISTRIBUTION:", record, values}},      // tables the storms named
      {kGlobal, {"GLOBAL OUTPUT:", record}},
      {kVerif, {"VERIFICATION:", "          DATA PREP Y", ""}},
      {kPSH, {"PRINCIPAL SPILLWAY DATA:", record, values}},
      {kSDH, {"STABILITY FREEBOARD DATA:", record, values}},
      // The dam-design sections as their windows write them with one line left blank: the
      // description, or the last line (no volumes; class "Other" without a 2-year rainfall).
      {kPSH, {pshHeader, blank(70), pshFactors, pshVolumes}},
      {kPSH, {pshHeader, description, pshFactors, blank(70)}},
      {kSDH, {sdhHeader, blank(70), sdhDesign, sdhRainfall}},
      {kSDH, {sdhHeader, description, sdhDesign, blank(80)}},
  };
  auto bytes = [](const Case& c) {
    std::string out;
    for (const auto& l : c.written) out += l + "\r\n";
    return out;
  };
  // Every section of the table is tried, but LOCAL LAND USE, which the save rebuilds.
  for (const SectionRow& r : kSections)
    EXPECT_TRUE(r.section == kCurveNum ||
                std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return c.section == r.section; }))
        << "no case for " << r.title;
  enum State { Present, Empty, Absent };
  for (const bool localLandUse : {false, true}) {
    // With a local land use that the sub-area names, LOCAL LAND USE holds it; else the one-blank form.
    WriteLocalLandUseFile(s.LocalLandUseFile, {{localLandUse ? "Lawn" : "Pond", {"61", "71", "80", "85"}}});
    for (const Case& c : cases) {
      for (State state : {Present, Empty, Absent}) {
        SCOPED_TRACE(testing::Message() << "section " << c.section << " state " << state << " local " << localLandUse);
        s.deleteTempFiles();
        std::map<int, std::string> files = {{kIdentifier, bytes(identifier)}, {kSubArea, bytes(subArea)},
                                            {kStorm, bytes(storm)}};
        files.erase(c.section);
        if (state != Absent) files[c.section] = state == Present ? bytes(c) : "";
        for (const auto& [section, b] : files) WriteFileBytes(s.TempFile[section], b);
        // The main window, activated before Save is offered, makes the file of every section it
        // lists that the session does not hold, empty. (An absent section is one of a session
        // saved without it.)
        auto activate = [&] {
          if (state != Absent) BuildSectionList(s);
        };
        activate();
        s.InputFileName = dir / "basin.inp";
        ASSERT_TRUE(SaveInputFile(s));
        const std::string first = ReadFileBytes(s.InputFileName);

        ASSERT_TRUE(open(s.InputFileName).named);
        EXPECT_TRUE(warnings.empty());
        if (state == Present) {
          EXPECT_EQ(bytes(c), ReadFileBytes(s.TempFile[c.section]));
        }
        activate();
        ASSERT_TRUE(SaveInputFile(s));
        EXPECT_EQ(first, ReadFileBytes(s.InputFileName));
      }
    }
  }
}

// The title of each section of the table, as a header in any letter case, opens into the
// section's own temporary file.
TEST_F(InputFileTest, EverySectionTitleOpensIntoItsOwnFile) {
  std::string input = Crlf({kVersionText, ""});
  for (const SectionRow& r : kSections)
    if (r.section != kIdentifier) input += Crlf({ToUpper(r.title), ""});
  WriteFileBytes(dir / "titles.inp", input);
  ASSERT_TRUE(open(dir / "titles.inp").named);
  EXPECT_TRUE(warnings.empty());
  EXPECT_FALSE(s.UnknownSections);
  for (const SectionRow& r : kSections) {
    const std::string header = (r.section == kIdentifier ? std::string(kVersionText) : ToUpper(r.title)) + "\r\n";
    EXPECT_EQ(header, ReadFileBytes(s.TempFile[r.section]).substr(0, header.size())) << r.title;
  }
}

// A section of four positional lines, each of lines 2-4 blank (in full, as its writers write a
// blank line) or holding text: it comes back whole, its blank closing lines included, unless
// text follows two blank lines, which the open does not read as the section's: LostAtOpen
// tells which.
TEST_F(InputFileTest, LostAtOpenTellsWhereTheOpenEndsASection) {
  auto blank = [](size_t n) { return std::string(n, ' '); };
  const std::string header = "Principal Spillway Data:" + blank(16);
  const std::string filled[] = {blank(10) + "Dam" + blank(57), blank(60) + "1.0       1.0       ",
                                blank(10) + "6.2       12." + blank(37) + "3.5       "};
  const std::string blanks[] = {blank(70), blank(80), blank(70)};
  for (int pattern = 0; pattern < 8; ++pattern) {
    std::vector<std::string> lines = {header};
    for (int i = 0; i < 3; ++i) lines.push_back(pattern & (1 << i) ? filled[i] : blanks[i]);
    const bool lost = pattern == 4;  // lines 2 and 3 blank, line 4 holding text
    SCOPED_TRACE(pattern);
    EXPECT_EQ(lost, LostAtOpen(lines));
    s.deleteTempFiles();
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    WriteFileBytes(s.TempFile[kPSH], bytes);
    s.InputFileName = dir / "basin.inp";
    ASSERT_TRUE(SaveInputFile(s));
    const std::string first = ReadFileBytes(s.InputFileName);
    ASSERT_TRUE(open(s.InputFileName).named);
    EXPECT_EQ(lost ? Crlf({header, blanks[0], blanks[1]}) : bytes, ReadFileBytes(s.TempFile[kPSH]));
    std::vector<std::string> reported;
    for (const auto& [text, title] : warnings) reported.push_back(text);
    EXPECT_EQ(lost ? std::vector<std::string>{OpenReport("6.2       12.", {RunOf(blank(10) + "6.2       12." + blank(37) + "3.5", 1)})}
                   : std::vector<std::string>{},
              reported);
    if (lost) continue;
    ASSERT_TRUE(SaveInputFile(s));
    EXPECT_EQ(first, ReadFileBytes(s.InputFileName));
  }
  // Lines are lost only after two blank lines; blank lines after them are no loss.
  EXPECT_TRUE(LostAtOpen({header, "", "", "", "  x"}));
  EXPECT_FALSE(LostAtOpen({header, "  x", "", "  x", "", "", ""}));
  EXPECT_FALSE(LostAtOpen({header}));
}

// Files from elsewhere: from the first save on, a save of the reopened file keeps every byte.
TEST_F(InputFileTest, FilesFromElsewhereSaveAlikeFromTheFirstSaveOn) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string saved;  // the first save; empty: not checked
  };
  const std::string version = "Sylvanor: Version 3.30";
  const Case cases[] = {
      // The header of a section that follows two blank lines may stand anywhere in columns
      // 1-40; it goes to column 1, or it would be read as a line of the section before it.
      {"indented header",
       Crlf({version, "", "Storm Analysis:", "          S1", "", "", std::string(12, ' ') + "Global Output:" + std::string(14, ' ') + "x",
             "          G"}),
       Crlf({version, "", "Storm Analysis:", "          S1", "", " ", "", "", "Global Output:" + std::string(26, ' ') + "x",
             "          G", ""})},
      // Sections separated as the converters write them, or not at all, or ending the file.
      {"separators of blanks", Crlf({version, "  ", "SUB-AREA:", "          A1", "  ", "STORM ANALYSIS:", "          S1", "  ",
                                     "STREAM CROSS SECTION:", "          X1"}),
       Crlf({version, "", "SUB-AREA:", "          A1", "  ", "", "STORM ANALYSIS:", "          S1", "",
             "STREAM CROSS SECTION:", "          X1", "", "", " ", "", ""})},
      {"no separators", Crlf({version, "", "STREAM REACH:", "          R1", "GLOBAL OUTPUT:", "          G", "VERIFICATION:",
                              "          DATA PREP Y"}),
       ""},
      // Without an identifier record the saved file gets the bare one, so that it opens again.
      {"no identifier record", Crlf({"Notes", "", "LOCAL LAND USE:"}), Crlf({version, "", " ", "", ""})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.deleteTempFiles();
    const std::string input = dir / "elsewhere.inp";
    WriteFileBytes(input, c.bytes);
    ASSERT_TRUE(open(input).named);
    s.InputFileName = dir / "saved.inp";
    ASSERT_TRUE(SaveInputFile(s));
    const std::string first = ReadFileBytes(s.InputFileName);
    if (!c.saved.empty()) {
      EXPECT_EQ(c.saved, first);
    }
    ASSERT_TRUE(open(s.InputFileName).named);
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(SaveInputFile(s));
    EXPECT_EQ(first, ReadFileBytes(s.InputFileName));
  }
}

TEST_F(InputFileTest, JoinFollowsTheFixedSectionOrder) {
  // Every section but LOCAL LAND USE, which the save rebuilds, holds a line of its number.
  for (const SectionRow& r : kSections)
    if (r.section != kCurveNum) WriteFileBytes(s.TempFile[r.section], "S" + std::to_string(r.section) + "\r\n");
  WriteFileBytes(s.TempFile[kGlobal], "");                // empty: the empty line alone
  DeleteFile(s.TempFile[kVerif]);                         // missing: nothing at all
  WriteFileBytes(s.TempFile[kSubArea], "SUB-AREA:\nA");   // read as lines, written with CR LF
  s.InputFileName = dir / "order.inp";
  ASSERT_TRUE(SaveInputFile(s));
  EXPECT_EQ(Crlf({"S10", "", "SUB-AREA:", "A", "", "S6", "", "S7", "", "S5", "", "S8", "", "S3", "", "S1", "", "S4",
                  "", " ", "", "", "", "S12", "", "S13", ""}),
            ReadFileBytes(s.InputFileName));
}

TEST_F(InputFileTest, SaveDeletesTheOutputFilesButKeepsTheSmoothingReport) {
  s.InputFileName = dir / "basin.inp";
  for (const char* ext : {"out", "hyd", "ecn", "err", "dbg", "dff"}) WriteFileBytes(dir / "basin." + ext, "x\r\n");
  ASSERT_TRUE(SaveInputFile(s));
  for (const char* ext : {"out", "hyd", "ecn", "err", "dbg"}) EXPECT_FALSE(FileExists(dir / "basin." + ext)) << ext;
  EXPECT_TRUE(FileExists(dir / "basin.dff"));
}

TEST_F(InputFileTest, FailedSaveLeavesTheOldFileAndTheSessionAsTheyWere) {
  const std::string old = "old contents\r\n";
  s.InputFileName = dir / "basin.inp";
  WriteFileBytes(s.InputFileName, old);
  WriteFileBytes(dir / "basin.out", "page\r\n");
  WriteFileBytes(s.TempFile[kFileName], "earlier.inp\r\n");
  WriteFileBytes(s.TempFile[kSubArea], "SUB-AREA:\r\n");
  s.DataChanged = true;

  // A section that fails half-way through reading must not leave a truncated input file.
  std::filesystem::create_symlink("/proc/self/mem", s.TempFile[kReach]);
  EXPECT_FALSE(SaveInputFile(s));
  EXPECT_EQ(old, ReadFileBytes(s.InputFileName));
  EXPECT_FALSE(FileExists(s.InputFileName + "~new"));
  DeleteFile(s.TempFile[kReach]);

  // A local land use a sub-area names whose curve number cannot be written as the same number:
  // named once, and neither LOCAL LAND USE nor the input file written.
  WriteFileBytes(s.LocalLandUseFile, Crlf({R"("My use",77.555,80,85,90)"}));
  WriteFileBytes(s.TempFile[kSubArea], Crlf({"SUB-AREA:", std::string(20, ' ') + "LAND AREA My use"}));
  WriteFileBytes(s.TempFile[kCurveNum], Crlf({"LOCAL LAND USE:"}));
  std::vector<Warning> refused;
  EXPECT_FALSE(SaveInputFile(s, [&](const std::string& text, const std::string& title) {
    refused.emplace_back(text, title);
  }));
  ASSERT_EQ(1u, refused.size());
  EXPECT_EQ(0u, refused[0].first.find("The curve number 77.555 of local land use \"My use\""));
  EXPECT_EQ("Sylvanor System", refused[0].second);
  EXPECT_EQ(old, ReadFileBytes(s.InputFileName));
  EXPECT_FALSE(FileExists(s.InputFileName + "~new"));
  EXPECT_EQ(Crlf({"LOCAL LAND USE:"}), ReadFileBytes(s.TempFile[kCurveNum]));

  // A folder that does not exist.
  s.InputFileName = dir / "nowhere/basin.inp";
  EXPECT_FALSE(SaveInputFile(s));

  EXPECT_TRUE(s.DataChanged);
  EXPECT_EQ("earlier.inp\r\n", ReadFileBytes(s.TempFile[kFileName]));
  EXPECT_TRUE(FileExists(dir / "basin.out"));
}

TEST_F(InputFileTest, SaveReplacesTheTargetOfALinkAndKeepsItsPermissions) {
  std::string real = dir / "real.inp";
  WriteFileBytes(real, "old\r\n");
  std::filesystem::permissions(real, std::filesystem::perms(0640));
  std::filesystem::create_symlink(real, dir / "link.inp");
  WriteFileBytes(s.TempFile[kIdentifier], "Sylvanor: Version 3.30\r\n");
  s.InputFileName = dir / "link.inp";
  ASSERT_TRUE(SaveInputFile(s));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.inp"));
  EXPECT_EQ(Crlf({"Sylvanor: Version 3.30", "", " ", "", ""}), ReadFileBytes(real));
  EXPECT_EQ(std::filesystem::perms(0640), std::filesystem::status(real).permissions());
}

TEST_F(InputFileTest, VersionLines) {
  struct Case {
    std::string line;
    std::string identifier;  // first line of the identifier temporary file; empty when none is made
    std::vector<Warning> warnings;
  };
  auto entry = [](const std::string& v) {
    return Warning{"The input file opened is for " + v + ". Save the file before running in VERSION 3.30.",
                   "Entry Error"};
  };
  // The version text stands in columns 1-40; the record's fields follow.
  auto record = [](const std::string& version, const std::string& fields) {
    return version + std::string(40 - version.size(), ' ') + fields;
  };
  const Case cases[] = {
      {record("Sylvanor: Version 3.30", "1"), record("Sylvanor: Version 3.30", "1"), {}},
      {record("sylvanor: version 1.10", "1"), record("Sylvanor: Version 3.30", "1"), {entry("SYLVANOR: VERSION 1.10")}},
      {"SYLVANOR: VERSION 1.11", "Sylvanor: Version 3.30", {entry("SYLVANOR: VERSION 1.11")}},
      {record("Sylvanor: Version 3.10", "0         0"), record("Sylvanor: Version 3.30", "0         0"),
       {entry("SYLVANOR: VERSION 3.10")}},
      {"Sylvanor: Version 3.20", "Sylvanor: Version 3.30", {entry("SYLVANOR: VERSION 3.20")}},
      {record("Sylvanor: Version 2.00", "1"), "",
       {{OpenReport("SYLVANOR: VERSION 2.00", {RunOf(record("Sylvanor: Version 2.00", "1"), 2)}), ""}}},
      // Text of the record's own after the version text, column 23 blank: it stays where it stands.
      {record("Sylvanor: Version 3.30  rev 3", "1"), record("Sylvanor: Version 3.30  rev 3", "1"), {}},
      {record("sylvanor: version 3.10  Utad", "1"), record("Sylvanor: Version 3.30  Utad", "1"),
       {entry("SYLVANOR: VERSION 3.10")}},
      {"Sylvanor: Version 3.30 x", "Sylvanor: Version 3.30 x", {}},
      // Column 23 holding text: no version text, whatever follows.
      {record("Sylvanor: Version 3.301", "1"), "",
       {{OpenReport("SYLVANOR: VERSION 3.301", {RunOf(record("Sylvanor: Version 3.301", "1"), 2)}), ""}}},
      {record("  Sylvanor: Version 3.30 rev", "1"), "",
       {{OpenReport("SYLVANOR: VERSION 3.30 REV", {RunOf(record("  Sylvanor: Version 3.30 rev", "1"), 2)}), ""}}},
      // Blanks before the version text: it moves to column 1, or the saved file's identifier
      // would not be recognised at its next open.
      {record("  Sylvanor: Version 3.30", "1"), record("Sylvanor: Version 3.30", "1"), {}},
      {record("\t Sylvanor: Version 3.10", "1"), record("Sylvanor: Version 3.30", "1"), {entry("SYLVANOR: VERSION 3.10")}},
  };
  for (const auto& c : cases) {
    std::string input = dir / "version.inp";
    WriteFileBytes(input, c.line + "\r\nA description\r\n\r\nStream Reach:\r\n          R1\r\n");
    open(input);
    std::string id = ReadFileBytes(s.TempFile[kIdentifier]);
    if (c.identifier.empty()) {
      EXPECT_FALSE(FileExists(s.TempFile[kIdentifier])) << c.line;
    } else {
      EXPECT_EQ(Crlf({c.identifier, "A description"}), id) << c.line;
    }
    EXPECT_EQ(Crlf({"Stream Reach:", "          R1", ""}), ReadFileBytes(s.TempFile[kReach])) << c.line;
    EXPECT_EQ(c.warnings, warnings) << c.line;
  }
}

TEST_F(InputFileTest, UnknownHeadersAreReportedOnce) {
  struct Case {
    std::string bytes;
    std::string report;  // the unrecognised heads
    std::vector<std::string> runs;  // the runs of lines named
    Files sections;      // temporary files besides "~filename.tmp"; none: the session is untitled
  };
  const std::string blankHead = std::string(40, ' ') + "text beyond column 40";
  const Files reach = {{"~Reach.tmp", Crlf({"Stream Reach:", "          R1", ""})}};
  std::vector<std::string> many;  // 25 unknown sections, then a known one
  std::string first20;
  std::vector<std::string> first20Runs;
  for (int i = 1; i <= 25; ++i) {
    many.insert(many.end(), {"Notes " + std::to_string(i) + ":", ""});
    if (i > 20) continue;
    first20 += (i > 1 ? ", NOTES " : "NOTES ") + std::to_string(i) + ":";
    first20Runs.push_back(RunOf("Notes " + std::to_string(i) + ":", 1));
  }
  first20Runs.push_back("... and 5 more (5 lines)");
  many.insert(many.end(), {"Stream Reach:", "          R1"});
  std::string manyBytes;
  for (const auto& l : many) manyBytes += l + "\r\n";
  const Case cases[] = {
      // After a blank line the rest of an unknown section is looked at again.
      {Crlf({"Notes:", "a note", "", "more notes", "even more", "", "Stream Reach:", "          R1"}),
       "NOTES:, MORE NOTES", {RunOf("Notes:", 2), RunOf("more notes", 2)}, reach},
      // An empty head is left out of the heads when it comes first, and shown between commas
      // after; its run is named by its line whatever its head.
      {Crlf({blankHead, "x", "", "Notes:", "", blankHead, "", "End:", "", "Stream Reach:", "          R1"}),
       "NOTES:, , END:", {RunOf(blankHead, 2), RunOf("Notes:", 1), RunOf(blankHead, 1), RunOf("End:", 1)}, reach},
      // Columns after 40 play no part; a header's line is kept as written.
      {Crlf({"Sub-Area:" + std::string(31, ' ') + "comment", "          A1"}), "", {},
       {{"~SubArea.tmp", Crlf({"Sub-Area:" + std::string(31, ' ') + "comment", "          A1", ""})}}},
      // The report names the first 20 heads and runs; control bytes show as "?", Latin-1 letters
      // as they are.
      {manyBytes, first20 + ", ...", first20Runs, reach},
      {Crlf({"Not\x01" "es\x85:", "", "Donn\xe9" "es:", "", "Stream Reach:", "          R1"}), "NOT?ES?:, DONN\xe9" "ES:",
       {RunOf("Not?es?:", 1), RunOf("Donn\xe9" "es:", 1)}, reach},
      // No version line and no section title: nothing of the file is an input file's, and the
      // session stays untitled so that Save cannot write over the file.
      {Crlf({"Notes:", "a note", "", "more notes", "even more"}), "NOTES:, MORE NOTES",
       {RunOf("Notes:", 2), RunOf("more notes", 2)}, {}},
      {Crlf({blankHead}), "", {RunOf(blankHead, 1)}, {}},
  };
  for (const auto& c : cases) {
    std::string input = dir / "unknown.inp";
    WriteFileBytes(input, c.bytes);
    OpenOutcome outcome = open(input);
    std::vector<Warning> expected;
    if (!c.report.empty() || !c.runs.empty()) expected.push_back({OpenReport(c.report, c.runs), ""});
    EXPECT_EQ(expected, warnings) << c.bytes;
    const bool named = !c.sections.empty();
    EXPECT_EQ(named, outcome.named) << c.bytes;
    EXPECT_EQ(named ? input : std::string(kUntitled), s.InputFileName) << c.bytes;
    EXPECT_EQ(named && !c.report.empty(), s.UnknownSections) << c.bytes;
    Files files = c.sections;
    if (named) files["~filename.tmp"] = input + "\r\n";
    EXPECT_EQ(files, FilesIn(s.TempDir)) << c.bytes;
  }
}

TEST_F(InputFileTest, MalformedFilesEndInADefinedSession) {
  struct Case {
    const char* name;
    std::string bytes;
    Files sections;      // temporary files besides "~filename.tmp"
    std::string report;  // the unrecognised heads; empty when none
    std::vector<std::string> runs = {};  // the runs of lines named
  };
  const std::string nul("\0", 1);
  const std::string binary = "\x7f" "ELF\x02\x01" + nul + nul + "\xff\xfe\n" + nul + "\x01\x02\x03\n";
  const std::string megabyte = "          " + std::string(1 << 20, 'x');
  const Case cases[] = {
      {"binary with NUL bytes", binary, {}, "?ELF????\xff\xfe", {RunOf("?ELF????\xff\xfe", 2)}},
      {"NUL bytes kept in a section", "Stream Reach:\r\n          R1" + nul + "\xe9\xff\r\n",
       {{"~Reach.tmp", "Stream Reach:\r\n          R1" + nul + "\xe9\xff\r\n\r\n"}}, ""},
      {"a line of 1 MB", "Sub-Area:\r\n" + megabyte + "\r\n", {{"~SubArea.tmp", Crlf({"Sub-Area:", megabyte, ""})}}, ""},
      {"no line end at all", "Stream Reach:", {{"~Reach.tmp", "Stream Reach:\r\n\r\n"}}, ""},
      {"no line end after the last line", "Stream Reach:\r\n          R1",
       {{"~Reach.tmp", Crlf({"Stream Reach:", "          R1", ""})}}, ""},
      {"LF and CR LF mixed", "Stream Reach:\n          R1\r\n\nGlobal Output:\r\n          G\n",
       {{"~Reach.tmp", Crlf({"Stream Reach:", "          R1", ""})}, {"~Global.tmp", Crlf({"Global Output:", "          G"})}},
       ""},
      {"header held back on the last line", Crlf({"Stream Reach:", "          R1", "Global Output:"}),
       {{"~Reach.tmp", Crlf({"Stream Reach:", "          R1", ""})}}, "", {RunOf("Global Output:", 1)}},
      {"known header on the last line of an unknown section", Crlf({"Stream Reach:", "", "", "Notes:", "Global Output:"}),
       {{"~Reach.tmp", Crlf({"Stream Reach:", ""})}}, "NOTES:", {RunOf("Notes:", 1), RunOf("Global Output:", 1)}},
      {"header on the last line after a section's end", Crlf({"Stream Reach:", "          R1", "", "", "Global Output:"}),
       {{"~Reach.tmp", Crlf({"Stream Reach:", "          R1", ""})}, {"~Global.tmp", Crlf({"Global Output:"})}}, ""},
      // A fixed section's blank closing lines are its own up to its four lines; the line after
      // them is read as it would be without them, also as the file's last line.
      {"header on the last line after a fixed section's blank lines",
       Crlf({"Principal Spillway Data:", "  ", "  ", "Stability Freeboard Data:"}),
       {{"~PSH.tmp", Crlf({"Principal Spillway Data:", "  ", "  "})}, {"~SDH.tmp", Crlf({"Stability Freeboard Data:"})}},
       ""},
      {"text on the last line after a fixed section's blank lines",
       Crlf({"Principal Spillway Data:", "  ", "\t", "          6.2"}),
       {{"~PSH.tmp", Crlf({"Principal Spillway Data:", "  ", "\t"})}}, "6.2", {RunOf("          6.2", 1)}},
      {"blank lines past a fixed section's four",
       Crlf({"Principal Spillway Data:", "  ", "  ", "  ", "  ", "", "  ", "Stability Freeboard Data:", "  ", "", "  "}),
       {{"~PSH.tmp", Crlf({"Principal Spillway Data:", "  ", "  ", "  "})},
        {"~SDH.tmp", Crlf({"Stability Freeboard Data:", "  "})}},
       ""},
      {"empty file", "", {}, ""},
      {"only blank lines", "\r\n   \r\n\t\n\r\n", {}, ""},
  };
  for (const auto& c : cases) {
    std::string input = dir / "bad.inp";
    WriteFileBytes(input, c.bytes);
    OpenOutcome outcome = open(input);
    // A file without a single recognised header opens as an untitled session.
    const bool named = !c.sections.empty();
    EXPECT_EQ(named, outcome.named) << c.name;
    EXPECT_EQ(named ? input : std::string(kUntitled), s.InputFileName) << c.name;
    std::vector<Warning> expected;
    if (!c.report.empty() || !c.runs.empty()) expected.push_back({OpenReport(c.report, c.runs), ""});
    EXPECT_EQ(expected, warnings) << c.name;
    EXPECT_EQ(named && !c.report.empty(), s.UnknownSections) << c.name;
    Files files = c.sections;
    if (named) files["~filename.tmp"] = input + "\r\n";
    EXPECT_EQ(files, FilesIn(s.TempDir)) << c.name;
  }
}

TEST_F(InputFileTest, MissingOrUnreadableFilesLeaveAnUntitledSession) {
  WriteFileBytes(s.TempFile[kReach], "Stream Reach:\r\n");
  s.UnknownSections = true;
  std::string missing = dir / "missing.inp";
  OpenOutcome outcome = open(missing);
  EXPECT_TRUE(outcome.ran);
  EXPECT_FALSE(outcome.named);
  EXPECT_EQ(kUntitled, s.InputFileName);
  EXPECT_FALSE(s.UnknownSections);
  EXPECT_EQ((std::vector<Warning>{{"Error --- File " + missing + " Not Found", ""}}), warnings);
  EXPECT_TRUE(FilesIn(s.TempDir).empty());

  // A file that exists but cannot be read: a later save must not overwrite it with nothing.
  outcome = open("/proc/self/mem");
  EXPECT_FALSE(outcome.named);
  EXPECT_EQ(kUntitled, s.InputFileName);
  EXPECT_EQ((std::vector<Warning>{{"Unable to read file: /proc/self/mem", ""}}), warnings);
  EXPECT_FALSE(FileExists(s.TempFile[kFileName]));

  // A temporary file that cannot be written leaves the split incomplete in the same way.
  std::string input = dir / "basin.inp";
  WriteFileBytes(input, Crlf({"Stream Reach:", "          R1", "", "", "Global Output:", "          G"}));
  MakeFolder(s.TempFile[kGlobal] + "/blocked");
  open(input);
  EXPECT_EQ(kUntitled, s.InputFileName);
  EXPECT_EQ((std::vector<Warning>{{"Unable to read file: " + input, ""}}), warnings);
  EXPECT_EQ(Crlf({"Stream Reach:", "          R1", ""}), ReadFileBytes(s.TempFile[kReach]));

  // Nothing to open: nothing happens.
  s.InputFileName.clear();
  EXPECT_FALSE(OpenInputFile(s, [](const std::string&, const std::string&) { FAIL(); }).ran);
  EXPECT_TRUE(FileExists(s.TempFile[kReach]));
}

// A section given twice, and lines a section's second blank line leaves to be read as a
// header: the open keeps its rules and names what it does not take.
TEST_F(InputFileTest, TheOpenNamesEveryRunOfLinesItDoesNotTake) {
  auto blank = [](size_t n) { return std::string(n, ' '); };
  const std::string r1 = blank(10) + "R1        OUTLET    XS1                 1200.";
  const std::string r2 = blank(10) + "R2        OUTLET    XS1                 900.";
  const std::string id = "Sylvanor: Version 3.30";
  const std::string psh = "Principal Spillway Data:";
  struct Case {
    const char* name;
    std::string bytes;
    std::string heads;
    std::vector<std::string> runs;
    int section;           // a section whose temporary file is checked
    std::string written;   // what it holds
  };
  const Case cases[] = {
      {"a reach section given twice", Crlf({id, "", "STREAM REACH:", r1, "", "STREAM REACH:", r2}), "",
       {"Stream Reach: given again, its first occurrence left out: " + RunOf(r1, 2)}, kReach,
       Crlf({"STREAM REACH:", r2, ""})},
      {"a principal spillway section given twice",
       Crlf({id, "", psh, blank(10) + "Dam A", "", psh, blank(10) + "Dam B"}), "",
       {psh + " given again, its first occurrence left out: " + RunOf(blank(10) + "Dam A", 2)}, kPSH,
       Crlf({psh, blank(10) + "Dam B"})},
      {"a section of its header alone given twice", Crlf({id, "", "Global Output:", "Global Output:", "          G"}), "",
       {"Global Output: given again, its first occurrence left out: " + RunOf("Global Output:", 1)}, kGlobal,
       Crlf({"Global Output:", "          G"})},
      {"the identifier given twice", Crlf({id + " A", "first", "", id, "second"}), "",
       {id + " given again, its first occurrence left out: " + RunOf(id + " A", 2)}, kIdentifier,
       Crlf({id, "second"})},
      // After the reach section's second blank line, a line of blank columns 1-40 opens a
      // section of an empty head, whose skip takes a whole reach with it.
      {"an empty head", Crlf({id, "", "STREAM REACH:", r1, "", "", blank(40) + "see note", r2, "", "Global Output:"}), "",
       {RunOf(blank(40) + "see note", 2)}, kReach, Crlf({"STREAM REACH:", r1, ""})},
      {"a fixed section's line after two blank lines",
       Crlf({id, "", psh, blank(70), blank(80), blank(10) + "10.       20.       25." + blank(27) + "2.0"}),
       "10.       20.       25.", {RunOf(blank(10) + "10.       20.       25." + blank(27) + "2.0", 1)}, kPSH,
       Crlf({psh, blank(70), blank(80)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string input = dir / "twice.inp";
    WriteFileBytes(input, c.bytes);
    ASSERT_TRUE(open(input).named);
    EXPECT_EQ((std::vector<Warning>{{OpenReport(c.heads, c.runs), ""}}), warnings);
    EXPECT_EQ(!c.heads.empty(), s.UnknownSections);
    EXPECT_EQ(c.written, ReadFileBytes(s.TempFile[c.section]));
  }
}

// A save over the opened file asks before it leaves out what the open did not take; a save to
// another file asks nothing and leaves the opened file whole.
TEST_F(InputFileTest, ASaveOverTheOpenedFileAsksBeforeItLeavesOutWhatTheOpenDidNotTake) {
  const std::string input = dir / "basin.inp";
  const std::string bytes = Crlf({"Sylvanor: Version 3.30", "", "Notes:", "a note", "", "Stream Reach:", "          R1", "",
                                  "Stream Reach:", "          R2"});
  WriteFileBytes(input, bytes);
  ASSERT_TRUE(open(input).named);
  std::vector<std::string> asked;
  bool answer = false;
  const auto ask = [&](const std::string& q) {
    asked.push_back(q);
    return answer;
  };
  const std::string question = "Saving over " + input +
                               " leaves out lines of it that the session does not hold: NOTES: (2 lines), "
                               "Stream Reach: (the first of two, 2 lines).\rSave without them?";
  // No: nothing is saved and the session stays as it was.
  s.DataChanged = true;
  EXPECT_FALSE(SaveInputFile(s, {}, ask));
  EXPECT_EQ(std::vector<std::string>{question}, asked);
  EXPECT_EQ(bytes, ReadFileBytes(input));
  EXPECT_TRUE(s.DataChanged);

  // Another file: no question, and the opened file stays whole, also through a link to it.
  const std::string other = dir / "other.inp";
  s.InputFileName = other;
  EXPECT_TRUE(SaveInputFile(s, {}, ask));
  EXPECT_EQ(1u, asked.size());
  EXPECT_EQ(bytes, ReadFileBytes(input));
  const std::string link = dir / "link.inp";
  std::filesystem::create_symlink(input, link);
  s.InputFileName = link;
  EXPECT_FALSE(SaveInputFile(s, {}, ask));
  ASSERT_EQ(2u, asked.size());
  EXPECT_EQ(bytes, ReadFileBytes(input));

  // Yes saves; the session then holds nothing untaken, and the next save asks nothing.
  s.InputFileName = input;
  answer = true;
  EXPECT_TRUE(SaveInputFile(s, {}, ask));
  EXPECT_EQ(3u, asked.size());
  EXPECT_EQ(ReadFileBytes(other), ReadFileBytes(input));
  EXPECT_TRUE(s.Untaken.empty());
  EXPECT_TRUE(SaveInputFile(s, {}, ask));
  EXPECT_EQ(3u, asked.size());
}

}  // namespace
