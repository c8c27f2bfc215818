/*
 * Pins down how the sub-area window judges a typed entry and which detail buttons it offers. The
 * colour and button tables run each row through one call and name the failing row in the message.
 * A third test passes no sub-area, to see which rules still act then. The last joins the window to
 * the file writer: it stores one field, asks for the buttons, then writes and rereads the table to
 * learn whether the time of concentration survived.
 */
#include "sections/watershed/SubAreaRules.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::TempFolder;
namespace F = SubAreaField;

// Red lies outside the hard range, yellow inside it but outside the usual range, cyan inside both,
// and a bound belongs to its range: a Tc of 50 is yellow, 50.01 red. For metric areas 25 sq mi x
// 2.59 = 64.75 sq km, so 64.75 is still cyan and 64.76 yellow.
TEST(SubAreaChecks, BoxesTakeTheColourOfTheirRanges) {
  struct Case {
    int box;
    const char* text;
    bool hasCurrent;
    int colour;
    // Rows that leave this out are judged in English units.
    bool english = true;
  } cases[] = {
      {F::DrainageArea, "30", true, Colour::Yellow},      {F::DrainageArea, "0.0001", true, Colour::Red},
      {F::DrainageArea, "0.00015", true, Colour::Cyan},   {F::DrainageArea, "25", true, Colour::Cyan},
      {F::DrainageArea, "1000000", true, Colour::Yellow}, {F::DrainageArea, "1e7", true, Colour::Red},
      {F::DrainageArea, "abc", true, Colour::Red},        {F::CurveNumber, "29", true, Colour::Red},
      {F::CurveNumber, "30", true, Colour::Cyan},         {F::CurveNumber, "100", true, Colour::Cyan},
      {F::Tc, "0.01", true, Colour::Cyan},                {F::Tc, "24.5", true, Colour::Yellow},
      {F::Tc, "50", true, Colour::Yellow},                {F::Tc, "50.01", true, Colour::Red},
      {F::CnAdjustArc, "3", true, Colour::Cyan},          {F::CnAdjustArc, "0.5", true, Colour::Red},
      {F::CnReduction, "14", true, Colour::Cyan},         {F::CnReduction, "20", true, Colour::Red},
      // without a current sub-area only the identifier is taken
      {F::Identifier, "SA1", false, Colour::Cyan},        {F::Reach, "R1", true, Colour::Cyan},
      {F::Reach, "R1", false, Colour::Red},               {F::CurveNumber, "75", false, Colour::Red},
      {F::DrainageArea, "  ", false, Colour::White},
      // In square kilometres the usual area reaches 25 sq mi too; the other limits stay.
      {F::DrainageArea, "40", true, Colour::Cyan, false}, {F::DrainageArea, "64.75", true, Colour::Cyan, false},
      {F::DrainageArea, "64.76", true, Colour::Yellow, false}, {F::DrainageArea, "0.0001", true, Colour::Red, false},
      {F::Tc, "24.5", true, Colour::Yellow, false},       {F::CurveNumber, "29", true, Colour::Red, false},
  };
  for (const Case& c : cases) {
    SubAreaEntry e = CheckSubAreaBox(c.box, c.text, c.hasCurrent, c.english);
    EXPECT_EQ(c.colour, e.colour) << "box " << c.box << " \"" << c.text << "\" english " << c.english;
    // Red alone refuses: an unusual value (yellow) and a blank (white) are both accepted.
    EXPECT_EQ(c.colour != Colour::Red, e.accepted) << "box " << c.box << " \"" << c.text << "\" english " << c.english;
  }
  // The two adjustment boxes empty each other, even when the entry is refused; a blank empties nothing.
  EXPECT_EQ(F::CnReduction, CheckSubAreaBox(F::CnAdjustArc, "2", true, true).emptiesBox);
  EXPECT_EQ(F::CnAdjustArc, CheckSubAreaBox(F::CnReduction, "20", true, true).emptiesBox);
  // 0 stands for no box to empty.
  EXPECT_EQ(0, CheckSubAreaBox(F::CnReduction, " ", true, true).emptiesBox);
  EXPECT_TRUE(CheckSubAreaBox(F::CnReduction, " ", true, true).blank);
}

// The lag limit of 3.125 sq mi is about 8.094 sq km, hence 8.09 passes and 8.1 does not; 10
// exceeds the limit in either unit. Stored details outweigh the boxes: a second channel keeps
// velocity offered despite the 2 in box 6, and a lag length keeps lag offered at 40 sq mi.
TEST(SubAreaButtons, OfferTheDetailsTheSubAreaCanTake) {
  struct Case {
    const char* what;
    // Values already stored in the sub-area, as opposed to the box texts below, which are only
    // typed.
    std::vector<std::pair<int, const char*>> fields;
    bool landUseRows;
    const char *box4, *box5, *box6, *unit;
    // expected: boxes 4-5, box 6, land use, velocity, lag
    bool areaCn, tc, landUse, velocity, lag;
  } cases[] = {
      {"a new sub-area", {}, false, "", "", "", "sq mi", true, true, true, true, true},
      {"4 sq mi: too large for the lag method", {}, false, "4", "", "", "sq mi", true, true, false, true, false},
      {"3.125 sq mi is offered", {}, false, "3.125", "75", "", "sq mi", true, true, false, true, true},
      {"8.09 sq km is offered", {}, false, "8.09", "75", "", "sq km", true, true, false, true, true},
      {"8.1 sq km is not", {}, false, "8.1", "75", "", "sq km", true, true, false, true, false},
      {"10 sq km before the units are known", {}, false, "10", "", "", "", true, true, false, true, false},
      {"a typed time of concentration", {}, false, "1", "75", "0.5", "sq mi", true, true, false, false, false},
      {"land uses", {}, true, "", "", "", "sq mi", false, true, true, true, true},
      {"velocity segments", {{F::Shallow1Length, "300"}}, false, "", "", "", "sq mi", true, false, true, true, false},
      {"a second channel alone", {{F::Channel2Length, "300"}}, false, "", "", "2", "sq mi", true, false, true, true,
       false},
      {"lag data at any area", {{F::LagLength, "900"}}, false, "40", "75", "", "sq mi", true, false, false, false,
       true},
  };
  for (const Case& c : cases) {
    SubArea a;
    a.field.Set(F::Identifier, "SA1");
    for (auto& [f, v] : c.fields) a.field.Set(static_cast<size_t>(f), v);
    // The same first and last index makes a range of one land-use row.
    if (c.landUseRows) a.firstLandUse = a.lastLandUse = 1;
    SubAreaButtonInputs in{&a, "SA1", c.box4, c.box5, c.box6, c.unit};
    SubAreaButtons b = UpdateSubAreaButtons(SubAreaButtons{}, in);
    EXPECT_EQ(c.areaCn, b.areaAndCurveNumber) << c.what;
    EXPECT_EQ(c.tc, b.timeOfConcentration) << c.what;
    EXPECT_EQ(c.landUse, b.landUse) << c.what;
    EXPECT_EQ(c.velocity, b.velocity) << c.what;
    EXPECT_EQ(c.lag, b.lag) << c.what;
  }
}

TEST(SubAreaButtons, WithoutASubAreaOnlyHidingRulesApply) {
  // All buttons start shown, so any that is off afterwards was hidden by the call.
  SubAreaButtons shown{true, true, true, true, true};
  SubAreaButtons b = UpdateSubAreaButtons(shown, {nullptr, "SA9", "", "", "", "sq mi"});
  EXPECT_TRUE(b.landUse && b.velocity && b.lag);  // nothing changes
  // The area of 2 sq mi is under the lag limit, so its size is not what hides the lag button.
  b = UpdateSubAreaButtons(shown, {nullptr, "SA9", "2", "", "1", "sq mi"});
  EXPECT_FALSE(b.landUse || b.velocity || b.lag);
  // Differs from the first call only in its blank identifier, which is enough to hide all three.
  b = UpdateSubAreaButtons(shown, {nullptr, " ", "", "", "", "sq mi"});
  EXPECT_FALSE(b.landUse || b.velocity || b.lag);
}

// One rule counts a sub-area's segments for the window and the writer alike: a field of any
// velocity-method line, typed alone, closes the time-of-concentration box, and the writer drops
// the time only then; beside any other line the time is written.
TEST(SubAreaButtons, TheTimeBoxIsClosedWhereverTheWriterWouldDropTheTime) {
  // Driven by the line tables, so a field added to a line is covered here without a new case.
  for (const SubAreaLine& l : kSubAreaLines)
    for (RecordFields form : {l.fields, l.shortForm})
      for (const FieldSpec& f : form) {
        SCOPED_TRACE(std::string(l.keyword) + " field " + std::to_string(f.field));
        SubAreaTable t;
        const int i = t.Append("SA1");
        t.SetField(f.field, i, f.kind == FieldKind::Code ? "P" : "0.02");
        // Box 6 is passed empty and the time is not stored yet, so the answer rests on the single
        // field.
        const SubAreaButtons b = UpdateSubAreaButtons(SubAreaButtons{}, {&t.At(i), "SA1", "", "", "", "sq mi"});
        const bool segments = l.owner == SubAreaDetail::Velocity;
        if (segments) {
          EXPECT_FALSE(b.timeOfConcentration);
          EXPECT_TRUE(b.velocity);
          EXPECT_FALSE(b.lag);
        }
        // Stored directly, past the box that may be closed, to leave the decision to the writer.
        // The value has a decimal point already, so it is written without an added one and can be
        // compared as text.
        t.SetField(F::Tc, i, "1.5");
        TempFolder dir;
        const std::string path = dir / "~SubArea.tmp";
        ASSERT_TRUE(t.Write(path));
        // A second table is needed because the writer leaves the time out of the file only; the
        // first table still holds it.
        SubAreaTable back;
        back.Read(path);
        ASSERT_EQ(1, back.Count());
        const bool kept = back.Field(F::Tc, 1) == "1.5";
        EXPECT_EQ(!segments, kept);
        // Asked in one direction only: stored lag data also closes the box, yet the writer keeps
        // the time beside it.
        if (b.timeOfConcentration) EXPECT_TRUE(kept) << "the box takes a time that is not written";
      }
}
