// The rules for what is typed into a team's record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "league/records/field_values.h"
#include "league/records/league.h"

namespace pins::pintally {

// The name as it is stored, without leading blanks. Nothing for a name that is empty, or that would
// make all the team's weekly records look erased.
std::optional<std::string> TypedTeamName(std::string_view typed);

// Stores the answer, or returns false when it is refused. A renamed team takes its bowlers along.
[[nodiscard]] bool EditTeamField(League& league, TeamRecord& team, TeamFieldNumber field,
                                 std::string_view typed);

}  // namespace pins::pintally
