// Every writer of every section ends the section's temporary file as the section's row says: the
// open keeps or drops a blank last line by that row, so a writer that ends otherwise loses or
// adds a line from save to save. And what it writes comes back, byte for byte, from a saved file
// opened again: a header the open does not know (a text of the codec's own rather than its
// section row's) loses the whole section. Its header's title is the section row's, letter case
// included.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controller/GlobalOutput.h"
#include "controller/Identifier.h"
#include "controller/InputFile.h"
#include "controller/LocalLandUse.h"
#include "controller/RainfallData.h"
#include "controller/StandardLists.h"
#include "controller/Verification.h"
#include "sections/damdesign/DamDesign.h"
#include "sections/damdesign/Psh.h"
#include "sections/damdesign/Sdh.h"
#include "sections/network/CrossSection.h"
#include "sections/network/Reach.h"
#include "sections/network/Structure.h"
#include "sections/storms/DimHyd.h"
#include "sections/storms/InpHyd.h"
#include "sections/storms/RainDist.h"
#include "sections/storms/Storm.h"
#include "sections/watershed/SubArea.h"
#include "support/SectionText.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Sections.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::CrLfBytes;

namespace {

// A section's text, read by its codec's reader and written back by its writer: the text ends
// without an empty line, so a closing one is the writer's own.
template <class Read, class Write>
auto Rewritten(std::vector<std::string> lines, Read read, Write write) {
  return [lines = std::move(lines), read, write](const std::string& file) {
    RecordStore store;
    WriteFileBytes(file, CrLfBytes(lines));
    read(file, store);
    return write(file, store);
  };
}

// The lines of a file that ends with CR LF; nothing for a file that does not.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  if (!bytes.ends_with("\r\n")) return lines;
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

bool Blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// The title a section's writers put in columns 1-40 of its header line: the section row's title
// in capitals (SectionHeader), but as it stands for the identifier's version line and the
// dam-design sections.
std::string_view WrittenTitle(const SectionRow& r) {
  switch (r.section) {
    case kIdentifier:
    case kPSH:
    case kSDH:
      return r.title;
    default:
      return SectionHeader(r.section);
  }
}

// Columns 1-40 of a header line without the blanks after the title.
std::string_view TitleColumns(std::string_view header) {
  header = header.substr(0, kTitleWidth);
  return header.substr(0, header.find_last_not_of(' ') + 1);
}

// The temporary file of `section` after the session is saved to `saved` and that file opened
// again; each message of the open is a failure.
std::string SavedAndReopened(Section section, const std::string& saved) {
  Session& s = session();
  s.InputFileName = saved;
  if (!SaveInputFile(s)) {
    ADD_FAILURE() << "not saved";
    return {};
  }
  OpenInputFile(s, [](const std::string& text, const std::string&) { ADD_FAILURE() << "the open says: " << text; });
  return ReadFileBytes(s.TempFile[section]);
}

}  // namespace

TEST(SectionWriters, EveryWriterEndsItsSectionAsItsRowSays) {
  syltest::TempFolder dir;
  session() = Session{};
  session().setFolders(dir.path() + "profile", dir.path() + "bin");
  session().createUserFolders();
  session().SharedDataDir = syltest::Fixture("standard/");
  const std::string subArea = std::string(10, ' ') + "SA1       R1        G1        1.5       75.";
  const std::string values = std::string(20, ' ') + "100.      0.        0.        0.        0.002     ";

  // The county storms of the identifier window write the storms and the rain table they name.
  auto countyStorms = [](const std::string&) {
    RainfallTable table;
    return ReadRainfallData(RainfallDataFile(), table) && WriteCountyStorms(table, /*Kansas*/ 15, 0);
  };
  // The dam-design windows with a description alone, their last line blank; then the 2-year
  // rainfall that the other one's Accept puts into that line.
  auto damDesign = [](auto form, int description, const RainfallPlace* other) {
    return [form, description, other](const std::string& f) mutable {
      form.SetText(description, "Upper Creek dam");
      return WriteLines(f, form.SectionLines()) &&
             (!other || WriteRainfallAt(f, *other, "3.5") == KeptInStep::Rewritten);
    };
  };
  struct Writer {
    Section section;
    const char* who;
    std::function<bool(const std::string& file)> write;  // writes `file`, the section's temporary file
  };
  const Writer writers[] = {
      {kUnitHyd, "unit hydrograph window",
       [](const std::string& f) { return WriteUnitHydrograph(f, "UH1", {"0.", ".5", "1.", "0."}); }},
      {kGlobal, "global output window",
       [](const std::string& f) {
         GlobalOutput g;
         g.precision = "2";
         return WriteGlobalOutput(f, g);
       }},
      {kInpHyd, "input hydrograph window",
       Rewritten({"INPUT HYDROGRAPH:", std::string(10, ' ') + "H1        R1        S1        0.        .5",
                  std::string(20, ' ') + "0.        150.      0."},
                 ReadInpHydSection, WriteInpHydSection)},
      {kRainDist, "rainfall distribution window",
       Rewritten({"RAINFALL DISTRIBUTION:", std::string(10, ' ') + "Mine                .1",
                  std::string(20, ' ') + "0.        .5        1."},
                 ReadRainDistSection, WriteRainDistSection)},
      {kRainDist, "storm and stability/freeboard windows' standard tables",
       [](const std::string&) { return SettleRainTables({"Type II"}); }},
      {kRainDist, "identifier window's county storms", countyStorms},
      {kXsect, "cross-section window",
       Rewritten({"STREAM CROSS SECTION:", std::string(10, ' ') + "XS1       105.                98.", values},
                 ReadCrossSectionSection, WriteCrossSectionSection)},
      {kReach, "reach window",
       Rewritten({"STREAM REACH:", std::string(10, ' ') + "R1        OUTLET    XS1                 1200."},
                 ReadReachSection, WriteReachSection)},
      {kStorm, "storm window",
       [](const std::string& f) {
         StormRecord storm;
         storm.cells = {"S1", "G1", "0.", "5.", "Type II", "2", "3."};
         return WriteStormSection(f, {storm});
       }},
      {kStorm, "identifier window's county storms", countyStorms},
      {kStruct, "structure window",
       Rewritten({"STRUCTURE RATING:", std::string(10, ' ') + "DAM1      100.", values.substr(0, 50)},
                 ReadStructureSection, WriteStructureSection)},
      {kSubArea, "sub-area window",
       [&subArea](const std::string& f) {
         WriteFileBytes(f, CrLfBytes({"SUB-AREA:", subArea}));
         SubAreaTable t;
         t.Read(f);
         return t.Write(f);
       }},
      {kIdentifier, "identifier window",
       [](const std::string& f) {
         return WriteIdentifierSection(f, BuildIdentifierRecord(false, false, "", false, "Kansas", "DOUGLAS"),
                                       "Little Creek basin", "");
       }},
      {kVerif, "verification window",
       [](const std::string& f) {
         VerificationFlags v;
         v.flag[1] = true;
         return WriteVerification(f, v);
       }},
      {kPSH, "principal spillway window", damDesign(PshForm(), PshField::Description, nullptr)},
      {kPSH, "stability/freeboard window's 2-year rainfall",
       damDesign(PshForm(), PshField::Description, &kPshRainfallPlace)},
      {kSDH, "stability/freeboard window", damDesign(SdhForm(), SdhField::Description, nullptr)},
      {kSDH, "principal spillway window's 2-year rainfall",
       damDesign(SdhForm(), SdhField::Description, &kSdhRainfallPlace)},
      {kCurveNum, "save's rebuild from the sub-areas",
       [&subArea](const std::string&) {
         const Session& s = session();
         WriteLocalLandUseFile(s.LocalLandUseFile, {{"Lawn", {"61", "71", "80", "85"}}});
         const std::string landArea = std::string(20, ' ') + "LAND AREA Lawn";
         WriteFileBytes(s.TempFile[kSubArea], CrLfBytes({"SUB-AREA:", subArea, landArea}));
         return BuildLocalLandUseSection(s);
       }},
  };

  for (const SectionRow& r : kSections) {
    SCOPED_TRACE(r.title);
    bool endsEmpty = false, endsWithText = false;
    int found = 0;
    for (const Writer& w : writers) {
      if (w.section != r.section) continue;
      SCOPED_TRACE(w.who);
      ++found;
      session().deleteTempFiles();
      const std::string& file = session().TempFile[r.section];
      if (!w.write(file)) {
        ADD_FAILURE() << "not written";
        continue;
      }
      const std::string written = ReadFileBytes(file);
      const std::vector<std::string> lines = LinesOf(written);
      if (lines.size() < 2) {
        ADD_FAILURE() << "no header and record, each ended by CR LF";
        continue;
      }
      // The open matches the title in any letter case: a header of the codec's own is caught
      // here, letter for letter.
      EXPECT_EQ(WrittenTitle(r), TitleColumns(lines.front())) << "the header line \"" << lines.front() << "\"";
      EXPECT_EQ(written, SavedAndReopened(r.section, dir.path() + "saved.inp"))
          << "the section as written, then as a saved file opened again gives it back (header \"" << lines.front()
          << "\"; the open knows \"" << SectionHeader(r.section) << "\")";
      const std::string& last = lines.back();
      if (r.closing == ClosingLine::Fixed) {
        // Blank lines are the section's own, blank in full; an empty one would be the save's.
        EXPECT_EQ(kFixedSectionLines, lines.size());
        for (const std::string& line : lines) EXPECT_NE("", line);
        continue;
      }
      // One empty line after a line of the section, or a last line with text.
      if (last.empty()) {
        endsEmpty = true;
        EXPECT_NE("", lines[lines.size() - 2]) << "two empty lines at the end";
      } else {
        endsWithText = true;
        EXPECT_FALSE(Blank(last)) << "a blank last line that is not empty";
      }
    }
    if (found == 0) {
      ADD_FAILURE() << "no writer of " << r.title << " in this test";
      continue;
    }
    switch (r.closing) {
      case ClosingLine::None:
        EXPECT_FALSE(endsEmpty) << "a writer ends with an empty line";
        break;
      case ClosingLine::Empty:
        EXPECT_FALSE(endsWithText) << "a writer ends without an empty line";
        break;
      case ClosingLine::AsWritten:
        EXPECT_TRUE(endsEmpty && endsWithText) << "its writers all end alike";
        break;
      case ClosingLine::Fixed:
        break;
    }
  }
  session() = Session{};
}
