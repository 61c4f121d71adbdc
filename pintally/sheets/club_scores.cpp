/*
 * Lists the bowlers whose scores reached a club's minimum, with a section for each division and
 * sex. `PrintClubScores` prints a heading, and then `PrintMembers` goes through the weekly
 * records, keeps those that belong to the club, and tests either the whole series or the single
 * games, as the `ClubType` option says. A week that qualifies takes one line. Spares to be left
 * out are found in the bowler records and matched to the weeks by `NameKey`.
 */
#include "pintally/sheets/club_scores.h"

#include <set>
#include <utility>

#include "league/records/groups.h"
#include "pintally/sheets/divisions.h"

namespace pins::pintally {
namespace {

using enum BowlerWeekField;

struct Club {
  // Points to the flag in `Sexes` that says whether the league has anyone for this club.
  bool Sexes::*present;
  std::string_view sex;
  std::string_view title;
  int title_column;
  Option minimum;
};

constexpr auto kClubs = std::to_array<Club>({
    {&Sexes::LadiesPresent, "F", "LADIES ", 32, Option::LadiesClubMinimum},
    {&Sexes::MenPresent, "M", "MENS ", 33, Option::MensClubMinimum},
});

// The league's own option decides this, whatever the print option says.
std::set<std::string> SparesLeftOut(const League& league) {
  std::set<std::string> names;
  for (const BowlerRecord& bowler : league.BowlerRecords) {
    if (IsLeftOutAsSpare(league.ConfigLines, bowler)) names.insert(NameKey(bowler));
  }
  return names;
}

void PrintHeading(const SheetJob& job, const Pass& pass, const Club& club) {
  SheetWriter& sheet = job.sheet;
  const std::string title = std::string(club.title) + job.options.Text(club.minimum) + " CLUB";
  sheet.EndLine();
  PrintUnderlined(sheet, club.title_column, pass.Titled(title));
  sheet.PrintSheetLine(10,
                       "DATE           NAME                          1    2    3    4    TOTAL");
  sheet.PrintSheetLine(10,
                       "----           ----                         --------------------------");
  sheet.EndLine();
}

void WriteDateAndName(SheetWriter& sheet, const BowlerWeekRecord& week) {
  sheet.WriteSheetItem(10, week.GetField(Date));
  sheet.WriteSheetItem(25, BowlerName(week, NameOrder::FirstLast));
}

// `column` is where a score of two digits starts; one of three ends in the same place.
void WriteScore(SheetWriter& sheet, int column, std::string_view score) {
  // 98 starts at `column` and 203 one to the left, so both end at `column + 1`.
  sheet.WriteSheetItem(LeadingNumber(score) >= 100 ? column - 1 : column, score);
}

void WriteEntry(SheetWriter& sheet, const BowlerWeekRecord& week, int string) {
  WriteScore(sheet, 55 + 5 * string, week.Text(EntryField(string)));
}

void PrintClubSeries(SheetWriter& sheet, const BowlerWeekRecord& week, Count minimum) {
  if (week.Number(SeriesPins) < minimum) return;
  WriteDateAndName(sheet, week);
  for (int string = 0; string < StringsOf(week); ++string) WriteEntry(sheet, week, string);
  WriteScore(sheet, 77, week.Text(SeriesPins));
  sheet.EndLine();
}

void PrintClubGames(SheetWriter& sheet, const BowlerWeekRecord& week, Count minimum) {
  bool listed = false;
  for (int string = 0; string < StringsOf(week); ++string) {
    if (week.Number(EntryField(string)) < minimum) continue;
    // The first game that reaches the minimum writes the date and name; later ones share the line.
    // With a minimum of 200, games of 180, 210 and 205 leave the first column blank and put 210 at
    // 59 and 205 at 64.
    if (!std::exchange(listed, true)) WriteDateAndName(sheet, week);
    WriteEntry(sheet, week, string);
  }
  if (listed) sheet.EndLine();
}

void PrintMembers(const SheetJob& job, const Pass& pass, const Club& club) {
  const std::set<std::string> spares = SparesLeftOut(job.league);
  const std::string& type = job.options.Text(Option::ClubType);
  const Count minimum = job.options.Number(club.minimum);
  for (const BowlerWeekRecord& week : *job.weeks) {
    if (week.IsErased() || week.GetField(Sex) != club.sex || !pass.Holds(week)) continue;
    if (spares.contains(NameKey(week))) continue;
    // "T" tests the series total, "S" the games one by one.
    if (type == "T") PrintClubSeries(job.sheet, week, minimum);
    if (type == "S") PrintClubGames(job.sheet, week, minimum);
  }
  job.sheet.EndLine();
}

}  // namespace

Error PrintClubScores(const SheetJob& job) {
  const Sexes sexes = FindSexesPresent(job.league);
  for (const Pass& pass : BowlerPasses(job.options)) {
    for (const Club& club : kClubs) {
      if (!(sexes.*club.present)) continue;
      PrintHeading(job, pass, club);
      // The heading is out before the weeks are looked at, so a league that has no weeks on file
      // ends with that heading and no error. Any other failure goes back to the caller.
      if (!job.weeks) return job.weeks.error() == Error::NotFound ? Error::None : job.weeks.error();
      PrintMembers(job, pass, club);
    }
  }
  return Error::None;
}

}  // namespace pins::pintally
