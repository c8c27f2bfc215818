// The editor's session for the fuzz targets of the core readers: the per-user folders and
// the shared data folder inside the process's own workspace.
#pragma once
#include "FuzzSupport.h"
#include "toolkit/Session.h"
#include "controller/InputFile.h"
#include "controller/StandardLandUse.h"
#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"
#include "toolkit/RatingSection.h"
#include "toolkit/RecordStore.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace sylfuzz {

inline syl::Session& CoreSession() {
  static const bool ready = [] {
    const Workspace& w = Workspace::get();
    syl::Session& s = syl::session();
    s.setFolders(std::getenv("USERPROFILE"), w / "bin");
    s.SharedDataDir = w / "shared/";
    if (!s.createUserFolders()) std::abort();
    std::filesystem::create_directories(w / "shared/Sylvanor/RainfallDistributions");
    syl::LoadStandardLandUse();
    return true;
  }();
  (void)ready;
  return syl::session();
}

// Writes lines as a section window does: through a new file put in place of the old one.
inline bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  syl::ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  for (const std::string& line : lines) out.line(line);
  return out.commit();
}

// Whether the temporary files of `sections`, as they stand, come back whole from the input file:
// saved into it (with no other section), the file opened again gives each the same bytes.
inline bool ComeBackWhole(std::initializer_list<int> sections) {
  syl::Session& s = CoreSession();
  std::vector<std::string> written;
  for (int section : sections) written.push_back(Get(s.TempFile[section]));
  s.deleteTempFiles();
  auto text = written.begin();
  for (int section : sections) Put(s.TempFile[section], *text++);
  s.InputFileName = Workspace::get() / "dam.inp";
  FUZZ_CHECK(syl::SaveInputFile(s));
  FUZZ_CHECK(syl::OpenInputFile(s, [](const std::string&, const std::string&) {}).named);
  text = written.begin();
  for (int section : sections)
    if (Get(s.TempFile[section]) != *text++) return false;
  return true;
}

// A section that a window's Accept writes (`lines`, not refused) comes back whole from the input
// file.
inline void CheckComesBackWhole(int section, const std::vector<std::string>& lines) {
  FUZZ_CHECK(WriteLines(CoreSession().TempFile[section], lines));
  FUZZ_CHECK(ComeBackWhole({section}));
}

// The rows of record k of a store as its section writes them: each row's columns, rows whose
// columns are all blank left out (a series is a store of one column).
inline std::vector<std::vector<std::string>> WrittenRows(const syl::RecordStore& store, int k) {
  std::vector<std::vector<std::string>> rows;
  if (store.RecFirstRow(k) == 0) return rows;
  for (int i = store.RecFirstRow(k); i <= store.RecLastRow(k); ++i) {
    std::vector<std::string> row;
    bool blank = true;
    for (int c = 1; c <= store.Columns(); ++c) {
      row.push_back(store.EntryAt(c, i));
      blank = blank && syl::IsBlankText(row.back());
    }
    if (!blank) rows.push_back(std::move(row));
  }
  return rows;
}

// A record-and-table section read, written and read again: `second` holds the records of
// `first` that its writer keeps (`kept`), in order, each field the same (`isRealField`: allowing
// the point added to a whole number) and the same rows, every value a real-number field. With
// `closingZero` a series whose last value is above 0 comes back with a value "0." more: the
// hydrograph writers close it so in the file.
inline bool SameRecords(const syl::RecordStore& first, const syl::RecordStore& second,
                        const std::function<bool(int)>& kept, const std::function<bool(int)>& isRealField,
                        bool closingZero = false) {
  int kb = 0;
  for (int ka = 1; ka <= first.RecCount(); ++ka) {
    if (!kept(ka)) continue;
    if (++kb > second.RecCount()) return false;
    for (int f = 1; f <= first.Fields(); ++f)
      if (!SameWritten(first.Field(f, ka), second.Field(f, kb), isRealField(f))) return false;
    std::vector<std::vector<std::string>> a = WrittenRows(first, ka), b = WrittenRows(second, kb);
    // A record whose lines hold text outside its fields is written as read, without the closing
    // zero the writer adds to the lines it builds.
    if (closingZero && !first.Kept(ka) && !a.empty() && syl::LeadingNumber(a.back().front()) > 0) a.push_back({"0"});
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t c = 0; c < a[i].size(); ++c)
        if (!SameWritten(a[i][c], b[i][c], true)) return false;
  }
  return kb == second.RecCount();
}

// Whether field f is a real number that the record line of `table` writes.
inline std::function<bool(int)> RecordLineReal(syl::RecordFields table) {
  return [table](int f) {
    const syl::FieldSpec* row = syl::FindField(table, f);
    return row && row->line.empty() && row->kind == syl::FieldKind::Real;
  };
}

// A record-and-table section file read into a store, written and read again: the written bytes
// settle and the second read holds what the first did (see SameRecords).
//   read(path, store), write(path, store) -> bool
template <class Read, class Write>
void CheckStoreRoundTrip(std::string_view bytes, const std::string& name, Read read, Write write,
                         const std::function<bool(const syl::RecordStore&, int)>& kept,
                         const std::function<bool(int)>& isRealField, bool closingZero = false) {
  const auto reads = ReadWriteRead(
      bytes, name,
      [&](const std::string& path) {
        syl::RecordStore store;
        read(path, store);
        return store;
      },
      write);
  const syl::RecordStore& first = reads.first;
  FUZZ_CHECK(SameRecords(
      first, reads.second, [&](int k) { return kept(first, k); }, isRealField, closingZero));
}

// A record its writer writes by `written`, or as read: one that kept its lines (too short to
// write, or holding text outside its fields) and is read and written unchanged.
inline std::function<bool(const syl::RecordStore&, int)> WrittenOrKept(bool (*written)(const syl::RecordStore&, int)) {
  return [written](const syl::RecordStore& s, int k) { return written(s, k) || s.Kept(k) != nullptr; };
}

// The same for a section of record lines with their rating lines: a record is kept when its
// identifier is not blank; a field is a real number when the record line writes it so.
template <class Read, class Write>
void CheckRatingRoundTrip(std::string_view bytes, const std::string& name, const syl::RatingLayout& layout,
                          Read read, Write write) {
  CheckStoreRoundTrip(
      bytes, name, read, write, [](const syl::RecordStore& s, int k) { return !syl::IsBlankText(s.Field(1, k)); },
      RecordLineReal(layout.table));
}

}  // namespace sylfuzz
