#pragma once

#include <string>

namespace pins {

// The text of the pairing table for two or more teams.
//
// In every round each team meets every other once, and the matches move across the lane pairs. A
// round of an odd league has a week for each team to sit out; where its weeks have a cell to spare,
// that cell holds the idle team, as in "5-0".
std::string RoundRobinTable(int teams, int weeks);

}  // namespace pins
