/*
 * Follows each directory entry to its bitmap, works out from the header where the mask rows begin
 * and zeroes their tails in place, leaving alone an image whose computed extent runs past the
 * string.
 */
#include "schematic/IconFile.h"

#include <cstdint>

namespace syl {

namespace {

// Low byte first and unchecked, so callers test the size beforehand; unsigned char keeps bytes
// above 127 from sign-extending.
std::uint32_t Word(const std::string& b, size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}
std::uint32_t Dword(const std::string& b, size_t at) { return Word(b, at) | Word(b, at + 2) << 16; }

constexpr size_t kDirectory = 6;
constexpr size_t kEntry = 16;
constexpr size_t kInfoHeader = 40;

}  // namespace

void ClearIconMaskPadding(std::string& icon) {
  if (icon.size() < kDirectory || Word(icon, 2) != 1) return;
  const size_t count = Word(icon, 4);
  for (size_t k = 0; k < count; ++k) {
    const size_t entry = kDirectory + k * kEntry;
    if (entry + kEntry > icon.size()) return;
    const size_t image = Dword(icon, entry + 12);
    // An image without a 40-byte header, such as a PNG, is skipped and later entries are still
    // tried.
    if (image + kInfoHeader > icon.size() || Dword(icon, image) != kInfoHeader) continue;
    const size_t width = Dword(icon, image + 4);
    const size_t height = Dword(icon, image + 8) / 2;  // the colour rows and the mask rows
    const size_t bits = Word(icon, image + 14);
    if (width == 0 || width > 256 || height > 256 || bits == 0 || bits > 32) continue;
    size_t palette = 0;
    if (bits <= 8) {
      const size_t used = Dword(icon, image + 32);
      // A zero count means a full table: 4 bits give 16 colours, 64 bytes.
      palette = 4 * (used ? used : size_t{1} << bits);
    }
    const size_t colourStride = (width * bits + 31) / 32 * 4;
    const size_t maskStride = (width + 31) / 32 * 4;
    const size_t mask = image + kInfoHeader + palette + colourStride * height;
    if (mask + maskStride * height > icon.size()) continue;
    // Width 48 uses 6 bytes of an 8-byte row, so two are cleared; width 32 leaves none.
    const size_t used = (width + 7) / 8;
    for (size_t row = 0; row < height; ++row)
      for (size_t b = used; b < maskStride; ++b) icon[mask + row * maskStride + b] = '\0';
  }
}

}  // namespace syl
