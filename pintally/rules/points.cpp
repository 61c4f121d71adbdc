/*
 * Awards the points of a match and books them on a team. PointsOf makes the same comparison once
 * from each side, first game by game and then over the series.
 */
#include "pintally/rules/points.h"

namespace pins::pintally {
namespace {

struct Stakes {
  Count win;
  Count tie;
};

GamePoints PointsAgainst(const Side& side, const Side& other, const Options& options) {
  using enum Option;
  const Stakes per_game = {options.Number(PointsPerString), options.Number(PointsPerStringTie)};
  const Stakes per_series = {options.Number(PointsPerSeries), options.Number(PointsPerSeriesTie)};
  const Basis basis = options.IsYes(AwardPointsByGross) ? Basis::Gross : Basis::Net;

  // Forfeits come before the pins: a side that forfeits gets nothing even when it leads, and its
  // opponent wins even when level or behind.
  const auto award = [&](Count lead, Stakes stakes) -> Count {
    if (side.forfeits) return 0;
    if (other.forfeits || lead > 0) return stakes.win;
    return lead == 0 ? stakes.tie : 0;
  };

  GamePoints points;
  for (int game = 0; game < side.strings; ++game) {
    points.games[game] =
        award(side.GameTotal(game, basis) - other.GameTotal(game, basis), per_game);
    points.total += points.games[game];
  }
  // If a win pays 2 and a tie 1, leads of 10, 0 and -5 bring 3 points; the series lead of 5 then
  // adds the win in per_series.
  points.total += award(side.SeriesTotal(basis) - other.SeriesTotal(basis), per_series);
  return points;
}

}  // namespace

std::array<GamePoints, 2> PointsOf(const Match& match, const Options& options) {
  const auto& [first, second] = match;
  return {PointsAgainst(first, second, options), PointsAgainst(second, first, options)};
}

void PostPoints(TeamRecord& team, Count won, const Options& options) {
  team.Add(TeamFieldNumber::PointsWon, won);
  team.Add(TeamFieldNumber::PointsLost, options.PointsPerMatch() - won);
}

}  // namespace pins::pintally
