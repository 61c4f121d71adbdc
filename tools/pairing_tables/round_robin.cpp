#include "tools/pairing_tables/round_robin.h"

#include <algorithm>
#include <vector>

#include "pinlore/sheets/schedule_sheet.h"
#include "platform/text.h"

namespace pins {
namespace {

// Teams count from 1 here, as in the table.
struct Match {
  int left;
  int right;
};

// An odd number of teams stands in a ring. Each week of a round belongs to one of them, and the
// teams equally far to its left and right meet. That team itself sits out or, in an even league,
// meets the one team outside the ring.
int RingSize(int teams) { return teams % 2 == 1 ? teams : teams - 1; }

// The matches of a week that counts from 0, by lane pair.
std::vector<Match> MatchesOfWeek(int teams, int week) {
  const int ring = RingSize(teams);
  const int turn = week % ring;
  const int round = week / ring;

  // Over a round, each team of the ring is at each distance twice, once on either side.
  std::vector<Match> matches;
  for (int distance = 1; distance <= ring / 2; ++distance) {
    matches.push_back({(turn + ring - distance) % ring + 1, (turn + distance) % ring + 1});
  }

  if (teams > ring) {
    // The outsider would have a lane pair to itself. These exchanges take it round all of them
    // and keep the others about even.
    matches.insert(matches.begin(),
                   week % 2 == 0 ? Match{turn + 1, teams} : Match{teams, turn + 1});
    const int distance = 2 * turn % ring;
    std::swap(matches.front(), matches[std::min(distance, ring - distance)]);
  }

  // Four teams cannot all move within one round, so each round starts one lane pair further on.
  std::rotate(matches.begin(), matches.begin() + round % std::ssize(matches), matches.end());
  return matches;
}

}  // namespace

std::string RoundRobinTable(int teams, int weeks) {
  std::vector<std::string> lines = {std::to_string(weeks)};
  for (int week = 0; week < weeks; ++week) {
    std::vector<Match> cells = MatchesOfWeek(teams, week);
    cells.resize(pinlore::PairingsPerWeek(teams), {week % RingSize(teams) + 1, 0});

    std::string& line = lines.emplace_back();
    for (const Match& cell : cells) {
      if (!line.empty()) line += ',';
      line += std::to_string(cell.left) + "-" + std::to_string(cell.right);
    }
  }
  return JoinLines(lines);
}

}  // namespace pins
