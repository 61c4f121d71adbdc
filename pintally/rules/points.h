// The points of a match.
#pragma once

#include <array>

#include "pintally/rules/match.h"

namespace pins::pintally {

// What one team wins.
struct GamePoints {
  std::array<Count, kMostStrings> games{};
  Count total = 0;  // For the games and the series together.

  bool operator==(const GamePoints&) const = default;
};

// For the first team and the second, as the sheet stands now.
std::array<GamePoints, 2> PointsOf(const Match& match, const Options& options);

// Credits the team with what it won in one match. The rest of the match's points it has lost.
void PostPoints(TeamRecord& team, Count won, const Options& options);

}  // namespace pins::pintally
