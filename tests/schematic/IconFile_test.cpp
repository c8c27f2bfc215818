#include <gtest/gtest.h>

#include <string>

#include "schematic/IconFile.h"

using namespace syl;

namespace {

void PutWord(std::string& b, size_t at, unsigned v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void PutDword(std::string& b, size_t at, unsigned v) {
  PutWord(b, at, v & 0xFFFF);
  PutWord(b, at + 2, v >> 16);
}

// One 16 x 16 picture of 32 bits a pixel: colour rows filled with 0x11, mask rows of four bytes
// whose two used bytes are 0x22 and whose two padding bytes hold `padding`.
std::string Icon(char padding) {
  const size_t image = 6 + 16, colour = 16 * 16 * 4, mask = 16 * 4;
  std::string b(image + 40 + colour + mask, '\0');
  PutWord(b, 2, 1);
  PutWord(b, 4, 1);
  b[6] = b[7] = 16;
  PutWord(b, 6 + 6, 32);
  PutDword(b, 6 + 8, 40 + colour + mask);
  PutDword(b, 6 + 12, image);
  PutDword(b, image, 40);
  PutDword(b, image + 4, 16);
  PutDword(b, image + 8, 32);
  PutWord(b, image + 12, 1);
  PutWord(b, image + 14, 32);
  std::fill(b.begin() + static_cast<long>(image + 40), b.begin() + static_cast<long>(image + 40 + colour), '\x11');
  for (size_t row = 0; row < 16; ++row) {
    const size_t at = image + 40 + colour + row * 4;
    b[at] = b[at + 1] = '\x22';
    b[at + 2] = b[at + 3] = padding;
  }
  return b;
}

}  // namespace

TEST(IconFile, MaskPaddingBecomesZeroAndNothingElseChanges) {
  std::string written = Icon('\xBE');
  ClearIconMaskPadding(written);
  EXPECT_EQ(Icon('\0'), written);

  // Bytes that are not a whole icon stay as they are.
  for (size_t cut : {size_t{3}, size_t{30}, size_t{100}, Icon('\xBE').size() - 1}) {
    SCOPED_TRACE(cut);
    std::string part = Icon('\xBE').substr(0, cut);
    const std::string before = part;
    ClearIconMaskPadding(part);
    EXPECT_EQ(before, part);
  }
}
