// Score entries: the digits of one string and at most one code, or nothing for a string not bowled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/records/league.h"

namespace pins::pintally {

inline constexpr int kEntryWidth = WidthOf(BowlerWeekField::Entry1);

// One bowler's entries of the week, one for each string.
using Series = std::vector<std::string>;

Count EntryValue(std::string_view entry);

struct SeriesTotals {
  Count bowler_total = 0;
  Count strings_counted = 0;
  Count team_total = 0;

  bool operator==(const SeriesTotals&) const = default;
};

SeriesTotals TotalsOf(const Series& series);

// The bowler's average as a score: cut or rounded, as the league's options say.
Count WholeAverage(const BowlerRecord& bowler, const Options& options);

// The average cut to two decimals, as a number text: " 156.33".
std::string ShownAverage(const BowlerRecord& bowler);

// Spells out the short forms: nothing for the average, "-" for not bowled, and ".", "/" and "+"
// after digits for the codes. Any other text comes back in lower case.
std::string ExpandEntry(std::string_view typed, const BowlerRecord& bowler, const Options& options);

// The entry that a typed text stands for, in the SERIES SCORES box and on a captain sheet alike:
// empty, digits, digits and one code, or "avg" alone, within the league's maxima. Nothing when it
// is refused.
std::optional<std::string> NormaliseEntry(std::string_view typed, const BowlerRecord& bowler,
                                          const Options& options);

}  // namespace pins::pintally
