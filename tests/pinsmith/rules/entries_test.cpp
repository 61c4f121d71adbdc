/*
 * Checks the order in which bowlers are sorted and the two fields of a week that are worked out
 * from its entries, the strings counted and the series pins.
 */
#include "pinsmith/rules/entries.h"

#include <gmock/gmock.h>

#include "pinsmith/rules/weeks.h"
#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using namespace pinsmith;

TEST(SortBowlers, GoesByCharacterCodeAndKeepsNamesakesInOrder) {
  // Capitals come before small letters, so "de Wit" follows "Leek". The empty slot's "~" comes
  // next, and 0x90 last, which holds only if bytes are compared as unsigned. The two BOBs go in as
  // 2, then 1, and must stay so.
  const std::vector sorted = {
      Bowler({"Lee", "AL"}),
      Bowler({"Lee", "BOB", "M", "2"}),
      Bowler({"Lee", "BOB", "M", "1"}),
      Bowler({"Lee", "CHRIS"}),
      Bowler({"Leek", "AL"}),
      Bowler({"de Wit"}),
      Bowler({}),
      Bowler({"\x90mile"}),
  };
  std::vector<BowlerRecord> bowlers;
  for (const int index : {7, 6, 3, 1, 5, 4, 2, 0}) bowlers.push_back(sorted[index]);
  SortBowlers(bowlers);
  EXPECT_EQ(bowlers, sorted);
}

TEST(DerivedFields, FollowTheEntries) {
  struct Case {
    std::array<std::string_view, 3> entries;
    std::string_view strings_counted;
    std::string_view series_pins;
  };
  // Letters and marks after the digits are not read: 189 + 200 + 11 = 400. An "avg" entry adds
  // neither a string nor pins, while "-" and "bo" count as strings without pins. Pins stop at
  // 9999.
  const Case cases[] = {
      {{"189hnm", "200bo", "11*"}, "3", "400"},
      {{"150avg", "", "120"}, "1", "120"},
      {{"avg", "-", "bo"}, "2", "0"},
      {{"999999", "1", "1"}, "3", "9999"},
  };
  for (const auto& [entries, strings_counted, series_pins] : cases) {
    auto week = BowlerWeek({"", "", "", "", "", "3", "9", entries[0], entries[1], entries[2]});
    RecountStringsCounted(week);
    RecountSeriesPins(week);
    EXPECT_EQ(week.Text(BowlerWeekField::StringsCounted), strings_counted) << entries[0];
    EXPECT_EQ(week.Text(BowlerWeekField::SeriesPins), series_pins) << entries[0];
  }
}

}  // namespace
}  // namespace pins::test
