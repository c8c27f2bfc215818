/*
 * Holds a record's texts either in one packed block or in a vector of strings. Assign packs, View
 * reads both forms, and Set goes through Unpack when a text really changes. Between calls at most
 * one of packed_ and unpacked_ is set; when both are null every field is empty.
 */
#include "toolkit/PackedFields.h"

#include <algorithm>
#include <cstring>

namespace syl {

namespace {

constexpr std::size_t kMaxCount = 255;
constexpr std::size_t kMaxText = 65535;

// The offset counts from the start of the texts, not of the block. Reading through unsigned char
// keeps bytes above 127 from turning negative.
std::uint16_t EndOf(const char* block, std::size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(block + 1 + 2 * i);
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// The block holding `fields` (up to their last non-empty one); null when all are empty or
// when they do not fit the packed form (`fits` then false).
std::unique_ptr<char[]> PackBlock(std::span<const std::string> fields, bool& fits) {
  std::size_t count = fields.size();
  while (count > 0 && fields[count - 1].empty()) --count;
  fits = true;
  if (count == 0) return nullptr;
  std::size_t text = 0;
  for (std::size_t i = 0; i < count; ++i) text += fields[i].size();
  // The limits follow from the form: the count has one byte and each end offset two.
  if (count > kMaxCount || text > kMaxText) {
    fits = false;
    return nullptr;
  }
  std::unique_ptr<char[]> block(new char[1 + 2 * count + text]);
  block[0] = static_cast<char>(count);
  char* out = block.get() + 1 + 2 * count;
  std::size_t end = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::memcpy(out + end, fields[i].data(), fields[i].size());
    // Only ends are stored, since a field starts where the one before it ends: "ab", "", "c" give
    // 2, 2, 3, and the empty field has equal start and end.
    end += fields[i].size();
    block[1 + 2 * i] = static_cast<char>(end & 0xff);
    block[2 + 2 * i] = static_cast<char>(end >> 8);
  }
  return block;
}

}  // namespace

PackedFields::PackedFields(const PackedFields& other) : width_(other.width_) {
  if (other.unpacked_) unpacked_ = std::make_unique<std::vector<std::string>>(*other.unpacked_);
  if (other.packed_) {
    const std::size_t count = other.PackedCount();
    // A block holds at least one field, because PackBlock returns null for none, so count - 1
    // cannot wrap. The last end is the length of all the texts.
    const std::size_t size = 1 + 2 * count + EndOf(other.packed_.get(), count - 1);
    packed_.reset(new char[size]);
    std::memcpy(packed_.get(), other.packed_.get(), size);
  }
}

PackedFields& PackedFields::operator=(const PackedFields& other) {
  // The copy is complete before it is moved in, so a failed allocation leaves this record as it
  // was.
  if (this != &other) *this = PackedFields(other);
  return *this;
}

std::size_t PackedFields::PackedCount() const {
  return packed_ ? static_cast<unsigned char>(packed_[0]) : 0;
}

const std::string_view PackedFields::View(std::size_t f) const {
  if (unpacked_) return f < unpacked_->size() ? std::string_view((*unpacked_)[f]) : std::string_view();
  if (f >= PackedCount()) return {};
  const char* block = packed_.get();
  const std::size_t count = PackedCount();
  const std::size_t start = f == 0 ? 0 : EndOf(block, f - 1);
  return std::string_view(block + 1 + 2 * count + start, EndOf(block, f) - start);
}

void PackedFields::Unpack() {
  const std::size_t count = PackedCount();
  // The block leaves out trailing empty fields, so the width brings them back.
  auto fields = std::make_unique<std::vector<std::string>>(std::max<std::size_t>(width_, count));
  for (std::size_t f = 0; f < count; ++f) (*fields)[f] = View(f);
  // The block goes only after the copying, as View reads from it; unpacked_ is set last because
  // View would prefer it.
  packed_.reset();
  unpacked_ = std::move(fields);
}

void PackedFields::Set(std::size_t f, std::string_view text) {
  // A field past the end reads as empty, so setting it to empty does not grow the record.
  if (View(f) == text) return;
  std::string value(text);  // text may lie in the block or strings replaced below
  if (!unpacked_) Unpack();
  if (f >= unpacked_->size()) unpacked_->resize(f + 1);
  (*unpacked_)[f] = std::move(value);
}

void PackedFields::Assign(std::span<const std::string> fields) {
  bool fits = true;
  std::unique_ptr<char[]> block = PackBlock(fields, fits);
  if (!fits) {
    auto all = std::make_unique<std::vector<std::string>>(fields.begin(), fields.end());
    if (all->size() < width_) all->resize(width_);
    unpacked_ = std::move(all);
    packed_.reset();
    return;
  }
  packed_ = std::move(block);
  unpacked_.reset();
}

}  // namespace syl
