// The rules for what is typed into a bowler's record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "league/records/league.h"

namespace pins::pintally {

enum class FieldEdit { Stored, UnknownTeam, AboveMaximum, Refused };

// The team a bowler plays for, as the team table spells it. Nothing when there is no such team.
std::optional<std::string> FindTeamName(const League& league, std::string_view typed);

// Whether the average follows a change of this field.
constexpr bool SetsAverage(BowlerFieldNumber field) {
  return field == BowlerFieldNumber::Strings || field == BowlerFieldNumber::Pinfall;
}

// Stores the answer, unless it is refused, and keeps the average in step. A division of 0 is
// refused, and a team is stored as the team table spells it.
FieldEdit EditBowlerField(const League& league, BowlerRecord& bowler, BowlerFieldNumber field,
                          std::string_view typed);

}  // namespace pins::pintally
