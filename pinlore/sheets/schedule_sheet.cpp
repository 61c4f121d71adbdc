/*
 * Lays out a schedule as a grid, with a row for each week and a column for each pair of lanes,
 * followed by the legend. CellsOfWeek cuts a week out of the flat list of pairings, and WriteRow
 * places the lanes, the dashes and the weeks in the same columns. The numbers in the cells are
 * places in the list of teams, so the order that TeamsToSchedule returns decides who meets whom.
 */
#include "pinlore/sheets/schedule_sheet.h"

#include <set>

#include "pinlore/sheets/layout.h"

namespace pins::pinlore {
namespace {

constexpr int CellColumn(int cell) { return 10 + 6 * cell; }

// "3-8", or " 3- 8" among more than nine teams.
std::string CellText(const Schedule& schedule, Count left, Count right) {
  const int width = schedule.TeamCount() > 9 ? 2 : 1;
  return RightAligned(std::to_string(left), width) + "-" +
         RightAligned(std::to_string(right), width);
}

void WriteRow(SheetWriter& sheet, std::string_view label, const std::vector<std::string>& cells) {
  sheet.WriteSheetItem(1, label);
  int count = 0;
  for (const std::string& cell : cells) sheet.WriteSheetItem(CellColumn(count++), cell);
  // The empty item only moves on to the column after the last cell.
  sheet.WriteSheetItem(CellColumn(count), "");
}

void PrintHeading(SheetWriter& sheet, const Schedule& schedule) {
  sheet.PrintDatedLine(schedule.title, schedule.date);
  sheet.PrintUnderline(Length(schedule.title));
  if (schedule.division_name) {
    sheet.EndLine();
    sheet.PrintSheetLine(1, "Division: " + std::string(*schedule.division_name));
    sheet.EndLine();
  }
  sheet.EndLine();
  sheet.WriteSheetItem(38, "LANE");
  sheet.EndLine(2);

  std::vector<std::string> lanes;
  // Each step takes two neighbouring lanes: 8 teams from lane 1 on give 1-2, 3-4, 5-6 and 7-8.
  for (int i = 0; i < schedule.TeamCount(); i += 2) {
    lanes.push_back(CellText(schedule, schedule.start_lane + i, schedule.start_lane + i + 1));
  }
  WriteRow(sheet, " Date", lanes);
  sheet.EndLine();
  WriteRow(sheet, " ----", std::vector<std::string>(schedule.TeamCount() / 2, "----- "));
  sheet.EndLine(2);
}

// The cells of a week that counts from 0, as far as the table has them.
std::vector<std::string> CellsOfWeek(const Schedule& schedule, int week) {
  const std::size_t count = PairingsPerWeek(schedule.TeamCount());
  std::vector<std::string> cells;
  // With 8 teams a week has 4 pairings, so week 2, counted from 0, takes items 8 to 11. At the end
  // of the table the row stays short, which PrintSchedule notices.
  for (std::size_t i = week * count; cells.size() < count && i < schedule.pairings.size(); ++i) {
    const std::string_view pairing = schedule.pairings[i];
    const std::size_t dash = pairing.find('-');
    if (dash == std::string_view::npos) break;
    cells.push_back(CellText(schedule, LeadingNumber(pairing.substr(0, dash)),
                             LeadingNumber(pairing.substr(dash + 1, 3))));
  }
  return cells;
}

void PrintLegend(SheetWriter& sheet, const std::vector<std::string_view>& teams) {
  sheet.EndLine();
  sheet.PrintSheetLine(1, " Legend");
  sheet.PrintSheetLine(1, " ------");
  sheet.EndLine();
  int number = 0;
  // Numbers the teams from 1, as the pairings do.
  for (const std::string_view team : teams) {
    sheet.PrintSheetLine(1, RightAligned(NumberText(++number), 3).append(" - ").append(team));
  }
}

}  // namespace

std::string ScheduleTable(int teams) { return "TEAM" + std::to_string(teams) + ".DAT"; }

// Halves go to the even number: 5 teams give 2.5 and so 2, but 7 teams give 3.5 and so 4.
int PairingsPerWeek(int teams) { return static_cast<int>(RoundToWhole(teams / 2.0)); }

std::vector<int> DivisionsToSchedule(const League& league) {
  // The set drops duplicates and returns the divisions in rising order.
  std::set<int> divisions;
  for (int division = 1; division <= league.ConfigLines.TeamDivisionCount(); ++division) {
    divisions.insert(division);
  }
  for (const TeamRecord& team : league.TeamTable) {
    if (!team.IsEmptySlot()) {
      divisions.insert(static_cast<int>(team.Number(TeamFieldNumber::Division)));
    }
  }
  return {divisions.begin(), divisions.end()};
}

std::vector<std::string_view> TeamsToSchedule(const League& league, std::optional<int> division) {
  std::vector<std::string_view> names;
  for (const TeamRecord& team : league.TeamTable) {
    if (team.IsEmptySlot() || (division && team.Number(TeamFieldNumber::Division) != *division)) {
      continue;
    }
    names.push_back(team.Text(TeamFieldNumber::Name));
  }
  return names;
}

bool PrintSchedule(SheetWriter& sheet, const Schedule& schedule) {
  PrintHeading(sheet, schedule);
  // This many weeks make up a section, with an empty line after it: with 8 teams after weeks 7, 14
  // and so on. With a single team it is 0, which must not reach the % below.
  const int section_weeks = schedule.TeamCount() - 1;
  for (int week = 1; week <= schedule.weeks; ++week) {
    const std::vector<std::string> cells = CellsOfWeek(schedule, week - 1);
    WriteRow(sheet, "Week" + NumberText(week), cells);
    // The short row has been written by now, but its line is not ended and no legend follows.
    if (std::ssize(cells) < PairingsPerWeek(schedule.TeamCount())) return false;
    sheet.EndLine(section_weeks > 0 && week % section_weeks == 0 ? 2 : 1);
  }
  PrintLegend(sheet, schedule.teams);
  return true;
}

}  // namespace pins::pinlore
