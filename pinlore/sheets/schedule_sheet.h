// Who meets whom on which lanes, week by week.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/print/sheet_writer.h"
#include "league/records/league.h"

namespace pins::pinlore {

// The name of the pairing table for this many teams. Its first item is the number of weeks it
// holds; the pairings follow week by week, such as "3-8", with the teams counted from 1.
std::string ScheduleTable(int teams);

// How many pairings a table has for each week. With 3, 7, 11... teams that is one more than there
// are matches.
int PairingsPerWeek(int teams);

// The divisions to schedule one after the other: those that the options count, and any other that
// holds a team.
std::vector<int> DivisionsToSchedule(const League& league);

// The names of the teams in the division, or of all teams.
std::vector<std::string_view> TeamsToSchedule(const League& league, std::optional<int> division);

struct Schedule {
  std::string_view title;
  std::string date;
  std::optional<std::string_view> division_name;  // Only where there are several.
  std::vector<std::string_view> teams;
  std::span<const std::string> pairings;
  int weeks = 0;
  Count start_lane = 1;

  int TeamCount() const { return static_cast<int>(teams.size()); }
};

// False when it had to break off at an item that is no pairing, or at the end of the table.
[[nodiscard]] bool PrintSchedule(SheetWriter& sheet, const Schedule& schedule);

}  // namespace pins::pinlore
