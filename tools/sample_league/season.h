#pragma once

#include <vector>

#include "league/records/league.h"

namespace pins::sample {

struct Season {
  League league;
  std::vector<BowlerWeekRecord> bowler_weeks;
  std::vector<TeamWeekRecord> team_weeks;
};

// Ten Tuesdays of the sample league, posted as captain sheets. They are the same on every machine.
Season BowlSeason();

}  // namespace pins::sample
