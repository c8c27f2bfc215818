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

TEST(PackedFields, WritingUnpacksAndReferencesHoldUntilPacked) {
  PackedFields r(6);
  r.Assign(Fields{"", "R1", "XS1"});
  EXPECT_FALSE(r.Unpacked());

  std::string& receiving = r[2];
  EXPECT_TRUE(r.Unpacked());
  EXPECT_EQ("XS1", receiving);
  r[5] = "1200.";  // within the width: the strings stay where they are
  receiving = "XS2";
  EXPECT_EQ("XS2", r.View(2));
  r[9] = "beyond the width";
  EXPECT_EQ((Fields{"", "R1", "XS2", "", "", "1200.", "", "", "", "beyond the width", ""}), Read(r, 11));

  r.Pack();
  EXPECT_FALSE(r.Unpacked());
  EXPECT_EQ((Fields{"", "R1", "XS2", "", "", "1200.", "", "", "", "beyond the width", ""}), Read(r, 11));

  // A record too big to pack stays as it is.
  r[1] = std::string(70000, 'z');
  r.Pack();
  EXPECT_TRUE(r.Unpacked());
  EXPECT_EQ(70000u, r.View(1).size());
}

TEST(PackedFields, CopiesAreIndependent) {
  for (bool unpacked : {false, true}) {
    SCOPED_TRACE(unpacked ? "unpacked" : "packed");
    PackedFields a(3);
    a.Assign(Fields{"", "one", "two"});
    if (unpacked) a[1] = "one";
    PackedFields b(a);
    PackedFields c;
    c = a;
    b[1] = "changed";
    c[2] = "other";
    EXPECT_EQ((Fields{"", "one", "two"}), Read(a, 3));
    EXPECT_EQ((Fields{"", "changed", "two"}), Read(b, 3));
    EXPECT_EQ((Fields{"", "one", "other"}), Read(c, 3));
    c = c;
    EXPECT_EQ("other", c.View(2));
  }
}
