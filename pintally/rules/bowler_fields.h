// The rules for what is typed into a bowler's record.
#pragma once

#include <string_view>

#include "league/records/league.h"

namespace pins::pintally {

enum class FieldEdit { Stored, UnknownTeam, AboveMaximum };

// Whether the average follows a change of this field.
constexpr bool SetsAverage(BowlerFieldNumber field) {
  return field == BowlerFieldNumber::Strings || field == BowlerFieldNumber::Pinfall;
}

// Stores the answer, unless it is refused, and keeps the average in step.
FieldEdit EditBowlerField(const League& league, BowlerRecord& bowler, BowlerFieldNumber field,
                          std::string_view typed);

}  // namespace pins::pintally
