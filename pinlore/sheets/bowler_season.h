// A bowler's figures as they build up over the season.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "league/records/records.h"

namespace pins::pinlore {

// The highest or lowest value so far, and the day on which it was first reached.
struct Extreme {
  float value = 0;   // Until one has been reached, the value to beat.
  std::string date;  // Empty until then.

  bool IsReached() const { return !date.empty(); }
  void Raise(float candidate, std::string_view day);
  void Lower(float candidate, std::string_view day);
};

// All the first strings of a bowler's series, or all the second ones, and so on.
struct StringFigures {
  Extreme low = {999};
  Extreme high;
  Count pins = 0;
  Count count = 0;
};

struct BowlerSeason {
  Count pins = 0;
  Count strings = 0;
  Count incomplete = 0;  // Strings not bowled in a series that was.
  Extreme high_series;
  Extreme low_series = {9999};
  Extreme high_single;
  Extreme low_single = {999};
  Extreme high_no_mark;
  Extreme high_average;
  Extreme low_average = {999};
  std::array<StringFigures, kMostStrings> by_string;
};

// Whether the bowler missed the whole series.
bool IsAbsence(const BowlerWeekRecord& week);

// Counts a series that was bowled, and returns it with the strings that were not blanked.
BowlerWeekRecord AddSeries(BowlerSeason& season, BowlerWeekRecord week);

}  // namespace pins::pinlore
