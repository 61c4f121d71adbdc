// The totals of a team or a bowler, counted afresh from weekly records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/records/records.h"

namespace pins::pinsmith {

// A high score and the date of the first record that reached it.
struct High {
  Count score = 0;
  std::string date;

  void Offer(Count new_score, std::string_view new_date);
};

// The points that a won string and a won series bring.
struct PointValues {
  Count per_string = 0;
  Count per_series = 0;
};

// From the lines of the configuration file. A line that it lacks counts 0.
PointValues PointValuesOf(std::vector<std::string> lines);

struct TeamTotals {
  PointValues values;
  Count points_won = 0;
  Count points_lost = 0;
  Count strings = 0;
  Count pinfall = 0;
  High single;
  High series;

  void Add(const TeamWeekRecord& week);
  // Replaces the team's standings. A total too wide for its field is stored as 9s.
  void StoreIn(TeamRecord& team) const;
};

struct BowlerTotals {
  Count strings = 0;
  Count pinfall = 0;
  High single;
  High series;
  High no_mark;

  void Add(const BowlerWeekRecord& week);
  // Replaces the bowler's strings, pinfall, average and highs in the same way.
  void StoreIn(BowlerRecord& bowler) const;
};

// The owner with the totals of just these weeks, counted on from the empty `totals`.
template <typename Owner, typename Weeks, typename Totals>
Owner Recounted(Owner owner, const Weeks& weeks, Totals totals) {
  for (const auto& week : weeks) totals.Add(week);
  totals.StoreIn(owner);
  return owner;
}

}  // namespace pins::pinsmith
