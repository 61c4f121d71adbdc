// The keys under which the sheets gather records.
#pragma once

#include <string>

#include "league/records/groups.h"
#include "league/records/records.h"

namespace pins::season {

// Both names of a bowler's slot or weekly record, exactly as they are spelled.
template <typename Field>
std::string NameKey(const Record<Field>& bowler) {
  return std::string(bowler.GetField(Field::LastName)).append(bowler.GetField(Field::FirstName));
}

}  // namespace pins::season
