/*
 * Builds and clears the fixed-width slots of teams and bowlers, and handles averages and dates as
 * text. Both makers of an empty bowler go through ClearBowler; they differ in the bytes it leaves
 * alone and in the spare field.
 */
#include "league/records/records.h"

namespace pins {

TeamRecord BlankTeam() {
  using enum TeamFieldNumber;
  TeamRecord team;
  team.SetField(Name, kNoValue);
  team.SetNumber(Division, 1);
  for (const auto field : {Handicap, PointsWon, PointsLost, HighSingle, HighSeries, Pinfall}) {
    team.SetNumber(field, 0);
  }
  return team;
}

BowlerRecord NewLeagueBowler() {
  // Bytes that ClearBowler does not write stay NUL here, where AppendedBowler leaves blanks.
  BowlerRecord bowler(std::string(BowlerRecord::kSize, '\0'));
  ClearBowler(bowler);
  return bowler;
}

BowlerRecord AppendedBowler() {
  BowlerRecord bowler;
  ClearBowler(bowler);
  // Must follow ClearBowler, which has just stored "N" here.
  bowler.SetField(BowlerFieldNumber::Spare, kNoValue);
  return bowler;
}

void ClearBowler(BowlerRecord& bowler) {
  using enum BowlerFieldNumber;
  for (const auto field : {LastName, FirstName, Sex, Team}) bowler.SetField(field, kNoValue);
  bowler.SetNumber(Division, 1);
  bowler.SetField(Spare, "N");
  for (const auto field :
       {Strings, Pinfall, Average, HighSeries, HighSingle, HighNoMark, UserField}) {
    bowler.SetNumber(field, 0);
  }
}

double AverageOf(const BowlerRecord& bowler) {
  return LeadingDecimal(bowler.GetField(BowlerFieldNumber::Average));
}

void UpdateAverage(BowlerRecord& bowler) {
  using enum BowlerFieldNumber;
  const Count strings = bowler.Number(Strings);
  // A slot fresh from ClearBowler has 0 strings and keeps its average of 0.
  if (strings != 0) bowler.SetField(Average, ShortAverageText(bowler.Number(Pinfall), strings));
}

std::string DateText(const DateTime& date) {
  return TwoDigits(date.month) + "-" + TwoDigits(date.day) + "-" + std::to_string(date.year);
}

}  // namespace pins
