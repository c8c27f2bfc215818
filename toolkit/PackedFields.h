// The text fields of one record, kept in one block of memory while they are only read.
//
// A window shows one record at a time, but a section of 200,000 records held as one string
// object per field takes hundreds of megabytes, and the first open of such a window is then
// spent having the system hand that memory over page by page. A packed record takes its text
// and two bytes a field.
//
// Reading and writing are two calls. View reads and never unpacks. Set writes: a field given
// the text it already holds leaves the record as it is; any other text unpacks the record into
// strings of its own, at least `width` of them, and it stays unpacked.
//
// Lifetime, the one rule for every view of a field (here and in the stores built on records):
// a view stays valid until its record is next changed (Set with a new text, Assign, or an
// assignment to the record) or destroyed. Moving a record hands its text over without copying
// it, so a view then reads the record at its new place, for as long as the rule above allows.
// No call hands out a reference into a record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace syl {

class PackedFields {
 public:
  // A record of `width` empty fields (0..width-1).
  explicit PackedFields(std::size_t width = 0) : width_(static_cast<std::uint32_t>(width)) {}
  PackedFields(const PackedFields& other);
  PackedFields& operator=(const PackedFields& other);
  PackedFields(PackedFields&&) noexcept = default;
  PackedFields& operator=(PackedFields&&) noexcept = default;
  ~PackedFields() = default;

  // Field f; empty past the last field. The view is const so that assigning to it, a write
  // that would change nothing, does not compile.
  const std::string_view View(std::size_t f) const;
  // Field f becomes `text` (which may be a view of this record); the record grows to hold f.
  void Set(std::size_t f, std::string_view text);

  // Every field replaced by `fields` (field 0 first), packed; fields past them are empty.
  void Assign(std::span<const std::string> fields);
  bool Unpacked() const { return unpacked_ != nullptr; }

 private:
  // The number of fields the packed block holds (its last non-empty field + 1).
  std::size_t PackedCount() const;
  void Unpack();

  // Packed: [count: 1 byte][end of each field's text: 2 bytes each, little-endian][texts].
  // A record too big for that form (over 255 fields or 65,535 bytes) stays unpacked.
  std::unique_ptr<char[]> packed_;
  std::unique_ptr<std::vector<std::string>> unpacked_;
  std::uint32_t width_ = 0;
};

}  // namespace syl
