#include <gtest/gtest.h>

#include "pintally/rules/bowler_fields.h"
#include "pintally/rules/option_fields.h"
#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using namespace pintally;

TEST(BowlerField, IsHeldToTheLeaguesMaxima) {
  using enum BowlerFieldNumber;
  const struct {
    BowlerFieldNumber field;
    std::string_view highest, too_high;
  } cases[] = {{Average, "300", "300.1"},
               {HighSeries, "900", "901"},
               {HighSingle, "300", "301"},
               {HighNoMark, "100", "101"}};
  League league;
  league.ConfigLines.Set(Option::StringsInSeries, "4");
  for (const auto& [field, highest, too_high] : cases) {
    BowlerRecord bowler;
    EXPECT_EQ(EditBowlerField(league, bowler, field, highest), FieldEdit::Stored);
    EXPECT_EQ(EditBowlerField(league, bowler, field, too_high), FieldEdit::AboveMaximum);
    EXPECT_EQ(bowler.Text(field), highest);
  }
}

TEST(OptionField, IsTakenChangedOrDropped) {
  using enum Option;
  constexpr std::nullopt_t kKept = std::nullopt;
  const struct {
    Option option;
    std::string_view typed;
    std::optional<std::string> value;
  } cases[] = {
      {MaximumStringScore, "450", "450"},
      {MaximumStringScore, "350", kKept},
      {MaximumHighNoMark, "150", "150"},
      {MaximumHighNoMark, "120", kKept},
      {StringsInSeries, "4", "4"},
      {StringsInSeries, "5", kKept},
      {StringsInSeries, "1", kKept},
      {PointsPerString, "0", "0"},
      {PointsPerString, "9", kKept},
      {PointsPerString, "", kKept},
      {NumberOfAverages, "60", "60"},
      {NumberOfAverages, "61", "*"},
      {MensClubMinimum, "600", "600"},
      {TeamDivisions, "9", "9"},
      {TeamDivisions, "0", kKept},
      {BowlerDivisions, "0", kKept},
      {UserFieldTitle, "Splits", "Splits         "},
      {UserFieldTitle, "", "***************"},
      {TeamDivisionOption(3), "East", "East"},
      {TeamDivisionOption(3), "", "3"},
  };
  for (const auto& [option, typed, value] : cases) {
    const OptionInfo& info = *std::ranges::find(OptionTable(), option, &OptionInfo::option);
    EXPECT_EQ(OptionValue(info, typed, 60), value) << info.label << typed;
  }
}

}  // namespace
}  // namespace pins::test
