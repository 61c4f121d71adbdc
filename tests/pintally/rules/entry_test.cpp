/*
 * Checks how typed text becomes a stored score entry, a shown average or a handicap. Tables pair
 * each typed text with the expected result, where an empty optional means that the text is
 * refused. The limits and the rounding come from the options passed in, so the same text can give
 * different results in different leagues.
 */
#include "pintally/rules/entry.h"

#include <gtest/gtest.h>

#include "pintally/rules/team_fields.h"
#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using namespace pintally;

constexpr std::nullopt_t kRefused = std::nullopt;

BowlerRecord WithAverage(std::string_view average) {
  return Bowler({"Lee", "Ann", "F", "1", "~", "N", "0", "0", average});
}

TEST(Entry, IsNormalisedOrRefused) {
  // An empty answer takes the bowler's average, cut from 156.5 to 156, while "-" gives an empty
  // game. The signs ".", "/" and "+" stand for hnm, bo and avg, with 0 when no number precedes
  // them. An hnm stops at 100, so "100." passes and "101." does not.
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"300", "300"},       {"301", kRefused},   {"", "156avg"},       {"-", ""},
      {"-50", kRefused},    {"-50/", kRefused},  {"100.", "100hnm"},   {"101.", kRefused},
      {".", "0hnm"},        {"/", "0bo"},        {"+", "0avg"},        {"99HNM", "99hnm"},
      {"150/", "150bo"},    {"150BO", "150bo"},  {"160+", "160avg"},   {"AVG", "avg"},
      {"160AVG", "160avg"}, {"150*", "150*"},    {"0123", kRefused},   {"0123*", "0123*"},
      {"301+", kRefused},   {"--", kRefused},    {"x", kRefused},      {"AANN", kRefused},
      {"1+2", kRefused},    {"160AV", kRefused}, {"187.6", kRefused},  {"150B0", kRefused},
      {"150B", kRefused},   {"1/2", kRefused},   {"BO", kRefused},     {"HNM", kRefused},
      {"*", kRefused},      {"1+2.", kRefused},  {"15HNM*", kRefused}, {"AVG150", kRefused},
  };
  for (const auto& [typed, entry] : cases) {
    EXPECT_EQ(NormaliseEntry(typed, WithAverage("156.5"), Options()), entry) << typed;
  }
}

TEST(Entry, HoldsEvenAnAverageToTheMaximum) {
  // The average of 301 is filled in by the empty answer, not typed, and still fails the limit of
  // 300.
  EXPECT_EQ(NormaliseEntry("", WithAverage("301"), Options()), kRefused);
}

TEST(Entry, FollowsTheLeaguesOptions) {
  Options options;
  options.Set(Option::MaximumStringScore, "450");
  options.Set(Option::MaximumHighNoMark, "150");
  options.Set(Option::RoundEntryAverages, "Y");
  const BowlerRecord bowler = WithAverage("156.5");
  EXPECT_EQ(NormaliseEntry("450", bowler, options), "450");
  EXPECT_EQ(NormaliseEntry("150.", bowler, options), "150hnm");
  // With rounding on, 156.5 becomes 157 instead of 156.
  EXPECT_EQ(NormaliseEntry("", bowler, options), "157avg");
}

TEST(Entry, ShowsTheAverageCutToTwoDecimals) {
  // Digits past the second decimal are dropped, not rounded: 186.777 shows as 186.77. Trailing
  // zeros go too, along with a bare point.
  EXPECT_EQ(ShownAverage(WithAverage("186.7777777778")), " 186.77");
  EXPECT_EQ(ShownAverage(WithAverage("150.1")), " 150.1");
  EXPECT_EQ(ShownAverage(WithAverage("180.0000000000")), " 180");
}

TEST(Handicap, IsStoredWithItsSignAndItsValue) {
  // The sign is written even for zero, and leading zeros are lost: "050" is stored as "+50".
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"5", "+5"},       {"-12", "-12"},    {"+7", "+7"},     {"0", "+0"},     {"050", "+50"},
      {"150", kRefused}, {"+-5", kRefused}, {"5-", kRefused}, {"+", kRefused}, {"", kRefused}};
  for (const auto& [typed, stored] : cases) EXPECT_EQ(HandicapText(typed), stored) << typed;
}

}  // namespace
}  // namespace pins::test
