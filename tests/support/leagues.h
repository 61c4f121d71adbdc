// Small leagues for tests, written field by field.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "league/records/league.h"
#include "tests/support/scratch.h"

namespace pins::test {

// The values of a record's first fields, in their order in the file.
using Fields = std::initializer_list<std::string_view>;

// Team({"Eagles", "1", "+5"}); the fields left out are those of an empty slot.
TeamRecord Team(Fields fields);
BowlerRecord Bowler(Fields fields);
// The fields left out are blank.
BowlerWeekRecord BowlerWeek(Fields fields);
TeamWeekRecord TeamWeek(Fields fields);

// A league named TEST, titled "Test League", filled up with empty slots to `team_size` a team.
League MakeLeague(std::vector<TeamRecord> teams, int team_size, std::vector<BowlerRecord> bowlers);

// Writes the control, team, bowler and configuration files.
void WriteLeague(const Scratch& scratch, const League& league);

// Today as the programs date their records.
std::string Today();

}  // namespace pins::test
