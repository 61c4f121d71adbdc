// The orders in which bowlers and teams are listed.
//
// All of them come from one Shell sort that starts from file order. Its exact steps decide how ties
// fall on the printed sheets, so no other sort may take its place.
#pragma once

#include <vector>

#include "league/records/league.h"

namespace pins {

// Indexes into `BowlerRecords`, and into `TeamTable`, in the order to list them. An order is worked
// out afresh whenever it is wanted, so it can never be out of date.
using BowlerOrder = std::vector<int>;
using TeamOrder = std::vector<int>;

// By team name upwards; by the average, a high score or the user field downwards. Any other key
// gives slot order.
BowlerOrder SortBowlerIndex(const League& league, BowlerFieldNumber key);

// The order of a captain sheet: from the lowest average upwards or, as the options say, by slot.
BowlerOrder BowlingOrder(const League& league);

// By the key downwards, and equal keys by total pinfall.
TeamOrder SortTeamIndex(const League& league, TeamFieldNumber key);

// These move the records themselves, into byte order of their names: empty slots come last.
void SortBowlersByName(League& league);
void SortTeamsByName(League& league);

}  // namespace pins
