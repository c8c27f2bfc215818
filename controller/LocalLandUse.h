// The user's local land-use file and the LOCAL LAND USE section that carries its land uses
// inside the input file.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/SectionLead.h"

namespace syl {

struct Session;

// One land use of the local land-use file: its name and its curve numbers for hydrologic
// soil groups A, B, C and D, each text as read or typed.
struct LocalLandUseEntry {
  std::string Name;
  std::array<std::string, 4> CN;
  bool operator==(const LocalLandUseEntry&) const = default;
};

// How far the local land-use file is read: up to its end record (an entry whose trimmed name
// is blank), or to the end of the file, passing over every entry with a blank name (the local
// land-use window).
enum class LocalLandUseReading { ToEndRecord, WholeFile };

// Reads the local land-use file: five items an entry (name, curve numbers A-D), items quoted
// or unquoted, separated by commas and line ends (DataItemReader). Reading stops as `reading`
// says or at the end of the file; an entry cut short there keeps the items read. A missing or
// unreadable file gives no entries.
std::vector<LocalLandUseEntry> ReadLocalLandUseFile(const std::string& path,
                                                    LocalLandUseReading reading = LocalLandUseReading::ToEndRecord);
// The same entries handed to `take` one at a time, which may move from them.
void ForEachLocalLandUse(const std::string& path, LocalLandUseReading reading,
                         const std::function<void(LocalLandUseEntry&)>& take);

// Rewrites the file whole as the open routine does: one line an entry, the name in double
// quotes and the curve numbers as held, no end record. False when it could not be written;
// the old file is then left as it was.
bool WriteLocalLandUseEntries(const std::string& path, const std::vector<LocalLandUseEntry>& entries);

// True when the entry's trimmed name is not blank and one of its curve numbers has a value
// (leading number) of 30 or more: the entries the local land-use window keeps.
bool IsKeptLocalLandUse(const LocalLandUseEntry& entry);

// Rewrites the file whole as the local land-use window does: every item in double quotes,
// only the entries IsKeptLocalLandUse accepts, then the end record. False when it could not
// be written; the old file is then left as it was.
bool WriteLocalLandUseFile(const std::string& path, const std::vector<LocalLandUseEntry>& entries);

// Gathers the local land uses that SUB-AREA "LAND AREA" lines name, then rewrites the LOCAL LAND
// USE temporary file from them. Save feeds it the sub-area lines while it copies them, so the
// sub-area section is read once. A line of the section as it stands whose text reaches outside
// its fields (a comment after the curve numbers) is written again as it stands while the land use
// it names is written with the same fields; leftOutQuestion names that text before it goes.
// The text of the header line after the title (a note such as "from county list") and the lines
// before the first entry are written as they stand under the rebuilt header; the one-blank form,
// which has no header, leaves them out, and leftOutQuestion names them first.
class LocalLandUseSectionBuilder {
 public:
  explicit LocalLandUseSectionBuilder(const Session& s);
  LocalLandUseSectionBuilder(const LocalLandUseSectionBuilder&) = delete;
  LocalLandUseSectionBuilder& operator=(const LocalLandUseSectionBuilder&) = delete;
  // One line of the SUB-AREA section.
  void see(std::string_view subAreaLine);
  // Writes the LOCAL LAND USE temporary file; false (the file left as it was) when it could not,
  // or when a curve number of a land use it names cannot stand in its 5 columns as the same
  // number (FitNumberField): `refusal`, when given, then names the local land-use file, the
  // land use, its soil group and the value, and nothing is written.
  bool write(std::string* refusal = nullptr) const;
  // The save's question before write leaves out the text outside the fields of lines of the
  // section as it stands: "The text outside the fields of local land use Pasture X (checked)
  // will not be written.\rSave without it?", or the section's lead in the one-blank form: "The
  // text outside the local land uses (from county list) will not be written.\rSave without
  // it?"; both in one question ending "Save without them?"; empty when it leaves out none.
  std::string leftOutQuestion() const;

 private:
  // The line of entry i as written from its fields; none when a curve number cannot be written
  // as the same number (`refusal`, when given, then names it).
  std::optional<std::string> lineOf(size_t i, std::string* refusal) const;
  // The line to write for entry i built as `built`: the section's line as it stands when that
  // names the land use and builds as `built`, else `built`.
  const std::string& toWrite(size_t i, const std::string& built) const;

  // The first entry whose trimmed name is `name`; the number of entries when there is none.
  size_t find(std::string_view name) const;
  // Item k of an entry: 0 its name as the file holds it, 1-4 its curve numbers.
  std::string_view item(size_t entry, int k) const;

  const Session& s_;
  // The local land-use file's entries, their items one after another in one text.
  std::string items_;
  std::vector<std::array<std::uint32_t, 6>> bounds_;  // where each item of an entry begins, and the last ends
  std::vector<std::string_view> names_;  // the entries' names, trimmed
  // The entries by the hash of their names, open addressed: the upper half of a slot is the
  // hash, the lower the entry's number plus one (0 for an empty slot). Every LAND AREA line is
  // looked up here while the sub-area section streams past, so the table is kept small and
  // flat, and a line costs no string of its own.
  std::vector<std::uint64_t> slots_;
  std::vector<bool> marked_;
  bool any_ = false;
  // The section's lines as they stand that hold text outside their fields: the trimmed name of
  // its land use (empty for a line naming none), the line as it stands and as it builds.
  struct KeptLine {
    std::string name;
    std::string read;
    std::string built;
    std::string outside;
  };
  std::vector<KeptLine> kept_;
  // The section's header text after its title and its lines before the first entry, written
  // under the header it is rebuilt with; the one-blank form names them.
  SectionLead lead_;
};

// Rewrites the LOCAL LAND USE temporary file from the local land uses that the SUB-AREA
// temporary file names. False when the temporary file could not be written, or a curve number
// could not be written as the same number (`refusal` says which); it is then left as it was.
bool BuildLocalLandUseSection(const Session& s, std::string* refusal = nullptr);

// Adds to the local land-use file the land uses of the LOCAL LAND USE temporary file that are
// neither local nor standard land uses (names compared trimmed, without regard to case, in the
// form the local file gives them back: a name up to a double quote, a curve number up to a
// comma or a double quote). The file is rewritten only when something was added. File failures
// are ignored.
void MergeLocalLandUse(const Session& s);

}  // namespace syl
