// The rules for what is typed into a bowler's record.
#pragma once

#include <string_view>

#include "league/records/league.h"

namespace pins::stats {

enum class FieldEdit { Stored, UnknownTeam, AboveMaximum };

// Stores the answer, unless it is refused. The average follows the strings and the pinfall.
FieldEdit EditBowlerField(const League& league, BowlerRecord& bowler, BowlerFieldNumber field,
                          std::string_view typed);

}  // namespace pins::stats
