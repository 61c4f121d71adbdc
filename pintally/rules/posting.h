// What an accepted series does to the league.
#pragma once

#include "league/records/league.h"
#include "pintally/rules/entry.h"

namespace pins::pintally {

// Which series may become a bowler's high series.
enum class HighSeriesRule { AnySeries, FullSeriesOnly };

// Adds the series to the bowler's strings, pinfall, average and high scores.
void PostToBowler(BowlerRecord& bowler, const Series& series, HighSeriesRule rule);

// Adds the series to the pinfall of the bowler's team, if he or she is on one. False when the
// league has no team of that name.
[[nodiscard]] bool PostToTeam(League& league, const BowlerRecord& bowler, const Series& series);

// Whether the league keeps a weekly record of every series.
bool KeepsBowlerWeeks(const Options& options);

BowlerWeekRecord WeekOf(const BowlerRecord& bowler, const Series& series, const DateTime& date);

}  // namespace pins::pintally
