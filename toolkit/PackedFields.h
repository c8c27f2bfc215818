// The text fields of one record, kept in one block of memory while they are only read.
//
// A window shows one record at a time, but a section of 200,000 records held as one string
// object per field takes hundreds of megabytes, and the first open of such a window is then
// spent having the system hand that memory over page by page. A packed record takes its text
// and two bytes a field.
//
// Reading a field (View, or the const index) never unpacks. Reaching a field for writing (the
// non-const index) unpacks the record into strings of its own, at least `width` of them, which
// keep their places until the record is packed again, assigned or destroyed: a reference to one
// can be held while the record's other fields are written.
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

  // Field f, for writing: the record is unpacked and grows to hold f.
  std::string& operator[](std::size_t f);
  // Field f; empty past the last field. Valid until the record is next changed.
  std::string_view operator[](std::size_t f) const { return View(f); }
  std::string_view View(std::size_t f) const;

  // Every field replaced by `fields` (field 0 first), packed; fields past them are empty.
  void Assign(std::span<const std::string> fields);
  // Unpacked fields folded back into one block; references to them no longer hold.
  void Pack();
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
