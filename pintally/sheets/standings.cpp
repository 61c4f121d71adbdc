/*
 * Prints the teams from one sort by points won, in a plain or an enhanced table.
 * PrintTeamStandings picks a pair of functions for heads and rows, then filters the same order for
 * every pass, so each division keeps the overall ranking. Points played, the total and the
 * percentage are worked out from points won and lost as the rows are written.
 */
#include "pintally/sheets/standings.h"

#include "league/records/sorting.h"
#include "pintally/sheets/divisions.h"

namespace pins::pintally {
namespace {

using enum TeamFieldNumber;

Count PointsPlayed(const TeamRecord& team) {
  return team.Number(PointsWon) + team.Number(PointsLost);
}

// Rounded to 32 bits only once, so that 83 of 125 is 66.4 and not a hair less.
float PercentageWon(const TeamRecord& team) {
  // A team that has not played yet shows 0 instead of dividing by zero.
  if (PointsPlayed(team) == 0) return 0;
  // For 83 of 125 this is 8300 / 125. The exactness matters because FormatTenths may cut: a value
  // just below 66.4 would be printed as 66.3.
  return static_cast<float>(static_cast<double>(100 * team.Number(PointsWon)) /
                            static_cast<double>(PointsPlayed(team)));
}

// The three figures below " WON   LOST  TOTAL", which starts at `column`.
void WritePoints(SheetWriter& sheet, int column, const TeamRecord& team) {
  // The offsets fit the head text: with column 40 the points won end in column 43, below the N of
  // WON. The enhanced table has the same three heads starting at column 30.
  sheet.WriteRightAligned(column + 4, team.Text(PointsWon));
  sheet.WriteRightAligned(column + 11, team.Text(PointsLost));
  sheet.WriteRightAligned(column + 18, NumberText(PointsPlayed(team)));
}

void PrintPlainHeads(SheetWriter& sheet) {
  sheet.PrintSheetLine(46, "POINTS");
  sheet.PrintSheetLine(20, "TEAM NAME            WON   LOST  TOTAL");
  sheet.PrintSheetLine(20, "---------           ------------------");
  sheet.PrintSheetLine(40, "");
}

void PrintEnhancedHeads(SheetWriter& sheet) {
  sheet.PrintSheetLine(5, "                TOTAL          POINTS                     HIGH");
  sheet.PrintSheetLine(5, "TEAM NAME      PINFALL    WON   LOST  TOTAL  % AVG.  SINGLE  SERIES");
  sheet.PrintSheetLine(5, "---------      -------   ------------------  ------  --------------");
  sheet.PrintSheetLine(50, "");
}

// The line stays open: whatever comes next ends it.
void WritePlainRow(const SheetJob& job, const TeamRecord& team) {
  job.sheet.WriteSheetItem(20, team.Text(Name));
  WritePoints(job.sheet, 40, team);
}

void PrintEnhancedRow(const SheetJob& job, const TeamRecord& team) {
  SheetWriter& sheet = job.sheet;
  sheet.WriteSheetItem(5, team.Text(Name));
  sheet.WriteRightAligned(27, team.Text(Pinfall));
  WritePoints(sheet, 30, team);
  // The percentage goes through text because FormatTenths reads text. A team with half its points
  // gets a whole 50, to which WithDecimal adds the .0 that keeps the column even.
  WriteFigure(sheet, 54, WithDecimal(FormatTenths(RealText(PercentageWon(team)), job.options)));
  sheet.WriteRightAligned(64, team.Text(HighSingle));
  sheet.WriteRightAligned(72, team.Text(HighSeries));
  sheet.EndLine();
}

}  // namespace

void PrintTeamStandings(const SheetJob& job) {
  job.announce("Sorting Team Points...");
  // The order holds indexes into TeamTable; the table itself is not rearranged.
  const TeamOrder order = SortTeamIndex(job.league, PointsWon);
  job.announce("Printing Team Standings...");

  const bool enhanced = job.options.IsYes(Option::EnhancedTeamStandings);
  // The heads and the row function must be chosen by the same flag, as their columns belong
  // together.
  const auto print_heads = enhanced ? PrintEnhancedHeads : PrintPlainHeads;
  const auto print_row = enhanced ? PrintEnhancedRow : WritePlainRow;

  job.sheet.EndLine(FindSexesPresent(job.league).MenPresent ? 2 : 3);
  PrintUnderlined(job.sheet, 33, "TEAM STANDINGS");
  for (const Pass& pass : StandingsPasses(job.options)) {
    pass.PrintHeading(job.sheet, 1);
    print_heads(job.sheet);
    for (const int index : order) {
      const TeamRecord& team = job.league.TeamTable[index];
      if (!team.IsEmptySlot() && pass.Holds(team)) print_row(job, team);
    }
    // After plain rows this ends the last team's open line; after enhanced rows, which end their
    // own, it adds an empty one. In an undivided sheet the open line is left to PrintSheet.
    if (pass.IsDivision()) job.sheet.EndLine();
  }
}

}  // namespace pins::pintally
