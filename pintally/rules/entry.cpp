/*
 * Turns typed score text into stored entries, and entries into pin counts. NormaliseEntry lets
 * ExpandEntry spell out the short forms before CheckEntry runs, so the limits apply to the full
 * text and not to the short form. TotalsOf keeps the bowler's pins apart from the team's, because
 * a code can withhold an entry from one of the two.
 */
#include "pintally/rules/entry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "league/records/field_values.h"

namespace pins::pintally {
namespace {

struct ShortForm {
  char sign;
  std::string_view code;
};

constexpr auto kShortForms =
    std::to_array<ShortForm>({{'.', kNoMarkCode}, {'/', kBowledOutCode}, {'+', kAverageCode}});

bool IsDigits(std::string_view text) { return std::ranges::all_of(text, IsDigit); }

}  // namespace

Count EntryValue(std::string_view entry) { return RoundToWhole(LeadingDecimal(entry)); }

SeriesTotals TotalsOf(const Series& series) {
  SeriesTotals totals;
  for (const std::string& entry : series) {
    if (entry.empty()) continue;
    // With "150" and a 160 that carries kAverageCode, bowler_total is 150, strings_counted 1 and
    // team_total 310. An entry with kNoTeamCode does the reverse: it counts for the bowler alone.
    if (!entry.ends_with(kNoTeamCode)) totals.team_total += EntryValue(entry);
    if (entry.ends_with(kAverageCode)) continue;
    totals.bowler_total += EntryValue(entry);
    ++totals.strings_counted;
  }
  return totals;
}

Count WholeAverage(const BowlerRecord& bowler, const Options& options) {
  // Adding 0.5 before the floor rounds halves up: 156.5 gives 157 with the option and 156 without
  // it.
  const double rounding = options.IsYes(Option::RoundEntryAverages) ? 0.5 : 0;
  return static_cast<Count>(std::floor(AverageOf(bowler) + rounding));
}

std::string ShownAverage(const BowlerRecord& bowler) {
  // Cut as text: in binary, 150.1 times 100 falls just short of 15010.
  std::string_view average = bowler.Text(BowlerFieldNumber::Average);
  // Keeps the point and two digits after it; substr stops at the end when there are fewer.
  if (Contains(average, '.')) average = average.substr(0, average.find('.') + 3);
  return RealText(static_cast<float>(LeadingDecimal(average)));
}

std::string ExpandEntry(std::string_view typed, const BowlerRecord& bowler,
                        const Options& options) {
  if (typed.empty()) return std::to_string(WholeAverage(bowler, options)).append(kAverageCode);
  if (typed == "-") return {};
  for (const auto& [sign, code] : kShortForms) {
    // "180/" becomes 180 with kBowledOutCode, while "18a/" fails the digit test and falls through
    // to lower case.
    if (typed.ends_with(sign) && IsDigits(typed.substr(0, typed.size() - 1))) {
      return std::to_string(LeadingNumber(typed)).append(code);
    }
  }
  return LowerCase(typed);
}

std::optional<std::string> NormaliseEntry(std::string_view typed, const BowlerRecord& bowler,
                                          const Options& options) {
  std::string entry = ExpandEntry(typed, bowler, options);
  if (CheckEntry(entry, options) != FieldCheck::Fits) return std::nullopt;
  return entry;
}

}  // namespace pins::pintally
