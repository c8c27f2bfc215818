/*
 * Checks a record that holds its fields packed until a field gets a new text or the record
 * outgrows the packed limits. Records are filled through Assign, changed through Set and read
 * through View, and both forms must read alike to the caller; Unpacked tells which one is in use.
 */
#include "toolkit/PackedFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace syl;

namespace {

using Fields = std::vector<std::string>;

Fields Read(const PackedFields& r, size_t n) {
  Fields out;
  for (size_t f = 0; f < n; ++f) out.emplace_back(r.View(f));
  return out;
}

}  // namespace

TEST(PackedFields, FieldsReadBackAsAssigned) {
  // The explicit length keeps the byte 0 and the "b" after it; the literal alone would end at "a".
  const std::string nul("a\0b", 3);
  struct Case {
    const char* what;
    Fields fields;
    bool packed;
  } cases[] = {
      {"none", {}, true},
      {"all empty", {"", "", ""}, true},
      {"gaps and trailing empties", {"", "R1", "", "  12.5", "", ""}, true},
      {"a byte 0 inside a field", {"", nul, "x"}, true},
      {"ends past 255 bytes", {std::string(300, 'a'), "b", std::string(700, 'c'), "d"}, true},
      {"65,535 bytes in all", {std::string(65534, 'x'), "y"}, true},
      {"65,536 bytes in all", {std::string(65535, 'x'), "y"}, false},
      {"256 fields", Fields(256, "v"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PackedFields r(4);
    r.Assign(c.fields);
    EXPECT_EQ(!c.packed, r.Unpacked());
    Fields expected = c.fields;
    expected.resize(c.fields.size() + 3);  // fields past the record read as empty
    EXPECT_EQ(expected, Read(r, expected.size()));
  }
}

TEST(PackedFields, OnlyANewTextUnpacks) {
  PackedFields r(6);
  r.Assign(Fields{"", "R1", "XS1"});
  // Field 5 lies past the three assigned fields and 40 past the width of 6; both read as empty, so
  // storing an empty text there changes nothing.
  for (size_t f : {1, 2, 3, 5, 40}) r.Set(f, std::string(r.View(f)));  // each field as it stands
  EXPECT_FALSE(r.Unpacked());

  r.Set(2, "XS2");
  EXPECT_TRUE(r.Unpacked());
  r.Set(5, "1200.");
  r.Set(9, "beyond the width");
  EXPECT_EQ((Fields{"", "R1", "XS2", "", "", "1200.", "", "", "", "beyond the width", ""}), Read(r, 11));

  // A field's new text may be a view of the same record, packed or not.
  for (bool packed : {true, false}) {
    SCOPED_TRACE(packed ? "packed" : "unpacked");
    PackedFields q(3);
    q.Assign(Fields{"", "a field longer than the small-string buffer", "b"});
    if (!packed) q.Set(2, "c");
    // The view points into the record being rewritten, so Set must not lose the old storage before
    // it has taken the text.
    q.Set(2, q.View(1));
    q.Set(1, q.View(1).substr(2, 5));
    q.Set(30, q.View(2));
    EXPECT_EQ("field", q.View(1));
    EXPECT_EQ("a field longer than the small-string buffer", q.View(2));
    EXPECT_EQ(q.View(2), q.View(30));
  }
}

TEST(PackedFields, CopiesAreIndependent) {
  for (bool unpacked : {false, true}) {
    SCOPED_TRACE(unpacked ? "unpacked" : "packed");
    PackedFields a(3);
    a.Assign(Fields{"", "one", "two"});
    if (unpacked) {
      a.Set(1, "1");
      // The old text is back, yet the record stays unpacked, so both passes compare the same
      // fields.
      a.Set(1, "one");
    }
    EXPECT_EQ(unpacked, a.Unpacked());
    PackedFields b(a);
    PackedFields c;
    c = a;
    b.Set(1, "changed");
    c.Set(2, "other");
    EXPECT_EQ((Fields{"", "one", "two"}), Read(a, 3));
    EXPECT_EQ((Fields{"", "changed", "two"}), Read(b, 3));
    EXPECT_EQ((Fields{"", "one", "other"}), Read(c, 3));
    // Self-assignment must not release the fields before copying them.
    c = c;
    EXPECT_EQ("other", c.View(2));
  }
}
