#include "toolkit/RecordChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/Numbers.h"
#include "toolkit/RecordStore.h"

using namespace syl;

namespace {

using Kind = RecordChoice::Kind;

// A store of one-field records named by `names`, record k holding names[k - 1].
RecordStore Named(const std::vector<std::string>& names) {
  RecordStore s;
  s.Reset(1, 1);
  for (const std::string& name : names) s.AddRecord(std::vector<std::string>{"", name});
  return s;
}

constexpr std::string_view kOutlet[] = {"OUTLET"};

}  // namespace

TEST(RecordChoice, ATypedNameShowsItsRecordStartsOneOrChoosesNone) {
  // Record 3 repeats record 1's name in another letter case; record 4 lost its name.
  const RecordStore s = Named({"R1", " R2", "r1", "", "OUTLET"});
  const ChoiceRules seek{.seekBlank = true};
  const ChoiceRules seekAndKeep{.seekBlank = true, .newFromBlanks = true};
  const ChoiceRules outlet{.noRecord = kOutlet};
  struct Case {
    const char* typed;
    ChoiceRules rules;
    RecordChoice expected;
  } cases[] = {
      {"R1", {}, {Kind::Show, 3}},         // another case, the last of the name
      {"  r2  ", {}, {Kind::Show, 2}},     // trimmed on both sides
      {"r1", {}, {Kind::Show, 3}},         // the record shown chosen again
      {"R9", {}, {Kind::New}},
      {"R9", seek, {Kind::New}},
      {"", {}, {Kind::None}},              // a blank is not looked up
      {"   ", {}, {Kind::None}},
      {"", seek, {Kind::Show, 4}},         // unless the window looks it up
      {" ", seek, {Kind::Show, 4}},
      {"outlet", outlet, {Kind::Show, 5}}, // a record of that name is shown all the same
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, ChooseRecord(s, 1, c.typed, c.rules)) << "[" << c.typed << "]";

  // Without a record of a blank name or of the outlet.
  const RecordStore named = Named({"R1"});
  struct Unfound {
    const char* typed;
    ChoiceRules rules;
    Kind expected;
  } unfound[] = {
      {"", seek, Kind::None},         {"  ", seek, Kind::None},        {"", seekAndKeep, Kind::None},
      {"  ", seekAndKeep, Kind::New}, {" Outlet ", outlet, Kind::None}, {"OUTLETS", outlet, Kind::New},
  };
  for (const Unfound& c : unfound)
    EXPECT_EQ(c.expected, ChooseRecord(named, 1, c.typed, c.rules).kind) << "[" << c.typed << "]";
}

TEST(RecordChoice, AWindowsOwnLookUpDecidesWhatANameNames) {
  // A table whose names count letter case, as the local entries do.
  const std::vector<std::string> names{"Meadow", "Pasture"};
  std::vector<std::string> asked;
  const RecordFinder exact = [&](std::string_view name) {
    asked.emplace_back(name);
    for (size_t k = names.size(); k > 0; --k)
      if (names[k - 1] == Trim(name)) return static_cast<int>(k);
    return 0;
  };
  EXPECT_EQ((RecordChoice{Kind::Show, 2}), ChooseRecord(" Pasture", exact));
  EXPECT_EQ(Kind::New, ChooseRecord("meadow", exact).kind);
  EXPECT_EQ(Kind::None, ChooseRecord("  ", exact).kind);
  EXPECT_EQ((std::vector<std::string>{" Pasture", "meadow"}), asked);  // the blank was never looked up
}

TEST(RecordChoice, FollowingAChoiceTakesItsOneStepAndGivesTheRecordChosen) {
  std::vector<std::string> steps;
  const ChoiceSteps window{.show = [&](int k) { steps.push_back("show " + std::to_string(k)); },
                           .startNew = [&] {
                             steps.push_back("new");
                             return 7;
                           },
                           .none = [&] { steps.push_back("none"); }};
  EXPECT_EQ(3, FollowChoice({Kind::Show, 3}, window));
  EXPECT_EQ(7, FollowChoice({Kind::New}, window));
  EXPECT_EQ(0, FollowChoice({Kind::None}, window));
  EXPECT_EQ((std::vector<std::string>{"show 3", "new", "none"}), steps);

  // A window with nothing to do for none leaves that step out.
  EXPECT_EQ(0, FollowChoice({Kind::None}, {.show = window.show, .startNew = window.startNew}));
}
