/*
 * Lists the league's whole bowler or team table in fixed columns, one line for a record. Both
 * entry points hand PrintDatabase their records, the passes made from the print options and a
 * function that prints the column heads. It writes the dated title once, then goes through the
 * full table again for each pass, taking the records that the pass holds. The record's type picks
 * the WriteRow overload, which leaves the line open for PrintDatabase to end.
 */
#include "pintally/sheets/databases.h"

#include <cmath>

#include "pintally/sheets/divisions.h"

namespace pins::pintally {
namespace {

void PrintBowlerHeads(SheetWriter& sheet, const Pass& pass) {
  pass.PrintHeading(sheet, 0);
  sheet.PrintSheetLine(
      1, "Bowler Name/Sex         S Team Name      STGS Pinfall  Average  SER HIS HNM USR");
  sheet.PrintSheetLine(
      1, "----------------------- - ------------   ---- -------  -------- --- --- --- ---");
}

// The start of the field as it is stored, with its point in column 59.
void WriteAverage(SheetWriter& sheet, const BowlerRecord& bowler) {
  // The start moves one column left for each further digit of the whole part, which keeps the
  // points of 99 and 100 below each other. From 100 up one more character is taken, so that
  // averages of two and three digits show equally many decimals.
  const auto whole = static_cast<Count>(std::floor(AverageOf(bowler)));
  sheet.WriteSheetItem(60 - Length(NumberText(whole)),
                       bowler.GetField(BowlerFieldNumber::Average).substr(0, whole > 99 ? 8 : 7));
}

void WriteRow(const SheetJob& job, const BowlerRecord& bowler) {
  using enum BowlerFieldNumber;
  SheetWriter& sheet = job.sheet;
  sheet.WriteSheetItem(1, PrintBowlerName(job.league, bowler, 21));
  sheet.WriteSheetItem(23, bowler.GetField(Sex));
  sheet.WriteSheetItem(25, bowler.GetField(Spare));
  sheet.WriteSheetItem(27, bowler.GetField(Team));
  // The edge given is the column after the last character: strings end in column 45, below the
  // last dash of STGS. A changed edge needs the same change in the heads above.
  sheet.WriteRightAligned(46, bowler.Text(Strings));
  sheet.WriteRightAligned(54, bowler.Text(Pinfall));
  WriteAverage(sheet, bowler);
  sheet.WriteRightAligned(68, bowler.Text(HighSeries));
  sheet.WriteRightAligned(72, bowler.Text(HighSingle));
  sheet.WriteRightAligned(76, bowler.Text(HighNoMark));
  sheet.WriteRightAligned(80, bowler.Text(UserField));
}

void PrintTeamHeads(SheetWriter& sheet, const Pass& pass) {
  pass.PrintHeading(sheet, 1);
  sheet.PrintSheetLine(5, "                 Team    Points   Points    High    High      Total");
  sheet.PrintSheetLine(5, "Team Name        HCap      Won     Lost    Single  Total     Pinfall");
  sheet.PrintSheetLine(5, "--------------   ----    ------   ------   ------  -----     -------");
  sheet.EndLine();
}

void WriteRow(const SheetJob& job, const TeamRecord& team) {
  using enum TeamFieldNumber;
  SheetWriter& sheet = job.sheet;
  sheet.WriteSheetItem(5, team.Text(Name));
  sheet.WriteRightAligned(25, team.Text(Handicap));
  sheet.WriteRightAligned(35, team.Text(PointsWon));
  sheet.WriteRightAligned(44, team.Text(PointsLost));
  sheet.WriteRightAligned(53, team.Text(HighSingle));
  sheet.WriteRightAligned(61, team.Text(HighSeries));
  sheet.WriteRightAligned(73, team.Text(Pinfall));
}

template <typename RecordType>
void PrintDatabase(const SheetJob& job, const std::vector<RecordType>& records,
                   const std::vector<Pass>& passes,
                   void (*print_heads)(SheetWriter&, const Pass&)) {
  const std::string& title = job.league.LeagueTitle;
  job.sheet.PrintDatedLine(title, job.date);
  job.sheet.PrintUnderline(Length(title));
  job.sheet.EndLine();

  for (const Pass& pass : passes) {
    print_heads(job.sheet, pass);
    for (const RecordType& record : records) {
      // An undivided pass holds every record. When printing by division, a record whose division
      // number is outside 1 to the division count fits no pass and is not listed.
      if (pass.Holds(record) && !(job.omit_blank_records && record.IsEmptySlot())) {
        WriteRow(job, record);
        job.sheet.EndLine();
      }
      // Asked for skipped records too, so a long run of blank slots can still be stopped. The
      // return drops the remaining passes as well, but PrintSheet still ends the sheet and ejects
      // the page if the options say so.
      if (job.stop_wanted()) return;
    }
    if (pass.IsDivision()) job.sheet.EndLine();
  }
}

}  // namespace

void PrintBowlerDatabase(const SheetJob& job) {
  job.announce("Printing. Press 'Esc' to Stop.");
  PrintDatabase(job, job.league.BowlerRecords, BowlerPasses(job.options), PrintBowlerHeads);
}

void PrintTeamDatabase(const SheetJob& job) {
  job.announce("Printing. Press 'ESC' to Stop.");
  PrintDatabase(job, job.league.TeamTable, TeamPasses(job.options), PrintTeamHeads);
}

}  // namespace pins::pintally
