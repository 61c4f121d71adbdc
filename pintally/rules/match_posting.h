// What an accepted match does to the league.
#pragma once

#include <vector>

#include "pintally/rules/match.h"

namespace pins::pintally {

// Adds the match to the figures of its bowlers and its two teams.
void PostMatch(League& league, const Match& match);

// Whether the league keeps a weekly record of each team's match.
bool KeepsTeamWeeks(const Options& options);

// The match's weekly records, the first team's first, whether or not the league keeps them.
std::vector<BowlerWeekRecord> BowlerWeeksOf(const League& league, const Match& match,
                                            const DateTime& date);
std::vector<TeamWeekRecord> TeamWeeksOf(const League& league, const Match& match,
                                        const DateTime& date);

}  // namespace pins::pintally
