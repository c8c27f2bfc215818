#include "toolkit/Sections.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace syl;

// Each row of the section table as the open, the save, the section list and a new session take
// it.
TEST(SectionTable, EveryRowIsComplete) {
  int places[kSectionCount] = {};
  for (const SectionRow& r : kSections) {
    SCOPED_TRACE(r.section);
    // The open matches columns 1-40 of a line, trimmed.
    ASSERT_NE(nullptr, r.title);
    const std::string_view title = r.title;
    EXPECT_FALSE(title.empty());
    EXPECT_LE(title.size(), kTitleWidth);
    EXPECT_NE(' ', title.front());
    EXPECT_NE(' ', title.back());
    EXPECT_EQ(title.size(), std::string_view(SectionHeader(r.section)).size());
    // A new session deletes the temporary files by their ending.
    ASSERT_NE(nullptr, r.tempFile);
    const std::string_view file = r.tempFile;
    EXPECT_GT(file.size(), 4u);
    EXPECT_TRUE(file.ends_with(".tmp"));
    // The save places are 0 to the count of sections - 1, each once.
    ASSERT_GE(r.savePlace, 0);
    ASSERT_LT(r.savePlace, static_cast<int>(kSectionCount));
    ++places[r.savePlace];
    // A listed section has a row text; an unlisted one takes no text or group.
    if (r.list.shown) {
      EXPECT_NE(nullptr, ListTextOf(r));
      EXPECT_NE("", std::string(ListTextOf(r)));
    } else {
      EXPECT_EQ(nullptr, r.list.text);
      EXPECT_EQ(ListGroup::None, r.list.group);
    }
  }
  for (size_t place = 0; place < kSectionCount; ++place) EXPECT_EQ(1, places[place]) << "save place " << place;
}
