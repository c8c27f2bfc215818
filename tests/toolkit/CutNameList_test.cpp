/*
 * Feeds names one at a time to a CutNameList and checks the joined text, whether there is any, and
 * the count.
 */
#include "toolkit/CutNameList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

using namespace syl;

TEST(CutNameList, JoinsTheFirstNamesAndCutsTheRest) {
  const std::string twenty = "a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t";
  struct Case {
    std::string names;  // one name a character; '_' an empty name
    std::size_t limit;
    std::string text;
  };
  // The 21st name adds one ", ..." and later names add nothing more. In "_a_b" the leading empty
  // name leaves the text empty, so "a" gets no comma before it.
  const Case cases[] = {
      {"", CutNameList::kNamed, ""},
      {"a", CutNameList::kNamed, "a"},
      {"abc", CutNameList::kNamed, "a, b, c"},
      {"abcdefghijklmnopqrst", CutNameList::kNamed, twenty},
      {"abcdefghijklmnopqrstu", CutNameList::kNamed, twenty + ", ..."},
      {"abcdefghijklmnopqrstuvwxy", CutNameList::kNamed, twenty + ", ..."},
      {"abcd", 2, "a, b, ..."},
      // An empty name joins like any other once the text holds something.
      {"_a_b", CutNameList::kNamed, "a, , b"},
  };
  for (const Case& c : cases) {
    CutNameList list(c.limit);
    for (char n : c.names) list.add(n == '_' ? std::string() : std::string(1, n));
    EXPECT_EQ(c.text, list.text()) << c.names;
    EXPECT_EQ(!c.text.empty(), list.hasText()) << c.names;
    // Names that were cut count too: "abcd" with limit 2 gives 4.
    EXPECT_EQ(c.names.size(), list.count()) << c.names;
  }
}
