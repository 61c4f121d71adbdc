/*
 * Prints the teams in pairs across the page, each with its bowlers and the total of their
 * averages. For every pass, Roster collects a Half per team from the sorted bowler order, and
 * PrintPair lays two of them out with the side-by-side list functions before adding the totals.
 * The halves hold pointers into the league's bowler records, which must stay in place until the
 * pair is printed.
 */
#include "pintally/sheets/rosters.h"

#include "pintally/sheets/divisions.h"
#include "pintally/sheets/side_by_side.h"

namespace pins::pintally {
namespace {

Half Roster(const SheetJob& job, const BowlerOrder& order, const TeamRecord& team) {
  Half roster{.title = UpperCase(team.Text(TeamFieldNumber::Name))};
  for (const int slot : order) {
    const BowlerRecord& bowler = job.league.BowlerRecords[slot];
    if (PlaysFor(bowler, team) && !IsLeftOutAsSpare(job.options, bowler)) {
      roster.bowlers.push_back(&bowler);
    }
  }
  return roster;
}

// The averages are added as shown, in whole tenths.
void WriteTotal(const SheetJob& job, int column, const Half& roster) {
  Count tenths = 0;
  for (const BowlerRecord* bowler : roster.bowlers) {
    const std::string shown = FormatTenths(bowler->Text(BowlerFieldNumber::Average), job.options);
    // The total thus agrees with the averages printed above it. With averages cut, 186.66 and
    // 150.25 show as 186.6 and 150.2 and add up to 3368 tenths, so 336.8, where the unrounded sum
    // would give 336.9.
    tenths += RoundToWhole(LeadingDecimal(shown) * 10);
  }
  job.sheet.WriteSheetItem(column + 23, "TOTAL");
  // 35 is the default value_edge of ListLayout, which PrintPair uses, so the total's point falls
  // below those of the averages. Change the two together.
  WriteFigure(job.sheet, column + 35, WithDecimal(RealText(static_cast<float>(tenths) / 10)));
}

// The right roster has no title when the left team stands alone.
void PrintPair(const SheetJob& job, const Half& left, const Half& right) {
  SheetWriter& sheet = job.sheet;
  const SideBySide pair{.key = BowlerFieldNumber::Average, .left = left, .right = right};
  sheet.EndLine();
  PrintListTitles(sheet, pair);
  PrintListEntries(job, pair);

  const bool alone = right.title.empty();
  sheet.WriteSheetItem(LadiesColumn + 30, "-------");
  if (!alone) sheet.WriteSheetItem(MensColumn + 30, "-------");
  sheet.EndLine();
  WriteTotal(job, LadiesColumn, left);
  if (!alone) WriteTotal(job, MensColumn, right);
  sheet.EndLine(2);
}

}  // namespace

void PrintTeamRosters(const SheetJob& job, const BowlerOrder& order) {
  for (const Pass& pass : StandingsPasses(job.options)) {
    pass.PrintHeading(job.sheet, 1);
    std::vector<Half> rosters;
    for (const TeamRecord& team : job.league.TeamTable) {
      if (!team.IsEmptySlot() && pass.Holds(team)) rosters.push_back(Roster(job, order, team));
    }
    // An odd number of teams gets an empty half at the end, so that i + 1 below is always a valid
    // index. Its empty title is what PrintPair takes as the sign that the left team stands alone.
    if (rosters.size() % 2 != 0) rosters.emplace_back();
    for (std::size_t i = 0; i < rosters.size(); i += 2) PrintPair(job, rosters[i], rosters[i + 1]);
  }
  job.sheet.EndLine();
}

}  // namespace pins::pintally
