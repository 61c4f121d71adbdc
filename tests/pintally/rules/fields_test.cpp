/*
 * Checks the rules for editing a single field of a bowler, a team or the league's options. The
 * bowler and team tests change a record in place and then read the field back, so they prove both
 * the verdict and that a refused answer leaves the old value. The option test has no record to
 * change: it looks up the option's table entry and compares the value that the typed text yields.
 */
#include <gtest/gtest.h>

#include "pintally/rules/bowler_fields.h"
#include "pintally/rules/option_fields.h"
#include "pintally/rules/team_fields.h"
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
  // Four strings of 300 could add up to 1200, but the highest series accepted stays at 900.
  league.ConfigLines.Set(Option::StringsInSeries, "4");
  for (const auto& [field, highest, too_high] : cases) {
    BowlerRecord bowler;
    EXPECT_EQ(EditBowlerField(league, bowler, field, highest), FieldEdit::Stored);
    EXPECT_EQ(EditBowlerField(league, bowler, field, too_high), FieldEdit::AboveMaximum);
    // The second edit came after a stored one, so this also shows that a value above the maximum
    // does not overwrite it.
    EXPECT_EQ(bowler.Text(field), highest);
  }
}

TEST(BowlerField, TakesOnePointInAnAverage) {
  const std::pair<std::string_view, FieldEdit> cases[] = {
      {"1.2.3", FieldEdit::Refused}, {"1..5", FieldEdit::Refused}, {"180.", FieldEdit::Stored},
      {".5", FieldEdit::Stored},     {"186.7", FieldEdit::Stored},
  };
  for (const auto& [typed, edit] : cases) {
    BowlerRecord bowler = NewLeagueBowler();
    // The old text is copied before the edit, since the same record is changed by it.
    const std::string before(bowler.Text(BowlerFieldNumber::Average));
    EXPECT_EQ(EditBowlerField(League(), bowler, BowlerFieldNumber::Average, typed), edit) << typed;
    // An accepted average is kept as typed: "180." keeps its point and ".5" gains no zero.
    EXPECT_EQ(bowler.Text(BowlerFieldNumber::Average), edit == FieldEdit::Stored ? typed : before)
        << typed;
  }
}

TEST(BowlerField, TakesATeamAsTheLeagueSpellsItAndNoDivisionZero) {
  using enum BowlerFieldNumber;
  const struct {
    BowlerFieldNumber field;
    std::string_view typed;
    FieldEdit edit;
    // After a refusal this is the new bowler's own value, "~" for the team and "1" for the
    // division. An accepted team takes the league's spelling, so "EAGLES" is stored as "Eagles"
    // and "Owls" as "owls".
    std::string_view stored;
  } cases[] = {
      {Team, "EAGLES", FieldEdit::Stored, "Eagles"},   {Team, " owls", FieldEdit::Stored, "owls"},
      {Team, "Owls", FieldEdit::Stored, "owls"},       {Team, "Hawks", FieldEdit::UnknownTeam, "~"},
      {Division, "0", FieldEdit::Refused, "1"},        {Division, "9", FieldEdit::Stored, "9"},
      {LastName, "smith", FieldEdit::Stored, "Smith"},
  };
  const League league = MakeLeague({test::Team({"Eagles"}), test::Team({"owls"})}, 1, {});
  for (const auto& [field, typed, edit, stored] : cases) {
    BowlerRecord bowler = NewLeagueBowler();
    EXPECT_EQ(EditBowlerField(league, bowler, field, typed), edit) << typed;
    EXPECT_EQ(bowler.Text(field), stored) << typed;
  }
}

TEST(TeamField, IsStoredWithoutLeadingBlanksAndNoDivisionZero) {
  using enum TeamFieldNumber;
  const struct {
    TeamFieldNumber field;
    std::string_view typed;
    std::string_view stored;  // Empty when the answer is refused.
  } cases[] = {
      {Name, " Hawks", "Hawks"}, {Name, "   ", ""},    {Name, " $aves", ""},
      {Division, "0", ""},       {Division, "3", "3"},
  };
  for (const auto& [field, typed, stored] : cases) {
    // The league is built anew for each case, because a rename alters its bowlers as well as the
    // team.
    League league =
        MakeLeague({test::Team({"Eagles", "1"})}, 1, {Bowler({"Lee", "Ann", "F", "1", "Eagles"})});
    TeamRecord& team = league.TeamTable[0];
    // This has to be a copy: the reference above shows the record after the edit.
    const TeamRecord before = team;
    EXPECT_EQ(EditTeamField(league, team, field, typed), !stored.empty()) << typed;
    EXPECT_EQ(team.Text(field), stored.empty() ? before.Text(field) : stored) << typed;
    // Bowlers refer to their team by name, so a rename must reach their records too. After "Hawks"
    // the bowler belongs to Hawks; after a refused name she is still with the Eagles.
    if (field == Name) {
      EXPECT_EQ(league.BowlerRecords[0].Text(BowlerFieldNumber::Team),
                stored.empty() ? "Eagles" : stored);
    }
  }
}

TEST(OptionField, IsTakenChangedOrDropped) {
  using enum Option;
  // No value means that the option keeps what it had, which differs from an empty answer that sets
  // a default.
  constexpr std::nullopt_t kKept = std::nullopt;
  // Some answers are changed instead of dropped: 61 averages, one above the 60 passed below,
  // become "*". A user field title is filled with blanks to 15 characters, or with stars when
  // empty, and an emptied name of division 3 turns back into "3".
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
    // The result of the search is used without a check, so an option added to the cases must also
    // be in OptionTable.
    const OptionInfo& info = *std::ranges::find(OptionTable(), option, &OptionInfo::option);
    EXPECT_EQ(OptionValue(info, typed, 60), value) << info.label << typed;
  }
}

}  // namespace
}  // namespace pins::test
