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

constexpr auto kCodes = std::to_array({kAverageCode, kNoMarkCode, kBowledOutCode, kNoTeamCode});

bool IsDigits(std::string_view text) { return std::ranges::all_of(text, IsDigit); }

// Digits and at most one code, or the average's code alone. Digits without a code are three at
// most, as no score has more.
bool IsWellFormed(std::string_view entry) {
  if (entry.empty() || entry == kAverageCode) return true;
  const std::size_t digits = std::min(entry.find_first_not_of("0123456789"), entry.size());
  const std::string_view code = entry.substr(digits);
  if (digits == 0) return false;
  if (code.empty()) return digits <= 3;
  return std::ranges::find(kCodes, code) != kCodes.end();
}

// False for a score above the league's maximum, and for a game without a mark above its own.
bool IsWithinLimits(std::string_view entry, const Options& options) {
  if (IsAboveStringMaximum(entry, options)) return false;
  return !entry.ends_with(kNoMarkCode) ||
         EntryValue(entry) <= options.Number(Option::MaximumHighNoMark);
}

}  // namespace

Count EntryValue(std::string_view entry) { return RoundToWhole(LeadingDecimal(entry)); }

SeriesTotals TotalsOf(const Series& series) {
  SeriesTotals totals;
  for (const std::string& entry : series) {
    if (entry.empty()) continue;
    if (!entry.ends_with(kNoTeamCode)) totals.team_total += EntryValue(entry);
    if (entry.ends_with(kAverageCode)) continue;
    totals.bowler_total += EntryValue(entry);
    ++totals.strings_counted;
  }
  return totals;
}

Count WholeAverage(const BowlerRecord& bowler, const Options& options) {
  const double rounding = options.IsYes(Option::RoundEntryAverages) ? 0.5 : 0;
  return static_cast<Count>(std::floor(AverageOf(bowler) + rounding));
}

std::string ShownAverage(const BowlerRecord& bowler) {
  // Cut as text: in binary, 150.1 times 100 falls just short of 15010.
  std::string_view average = bowler.Text(BowlerFieldNumber::Average);
  if (Contains(average, '.')) average = average.substr(0, average.find('.') + 3);
  return RealText(static_cast<float>(LeadingDecimal(average)));
}

std::string ExpandEntry(std::string_view typed, const BowlerRecord& bowler,
                        const Options& options) {
  if (typed.empty()) return std::to_string(WholeAverage(bowler, options)).append(kAverageCode);
  if (typed == "-") return {};
  for (const auto& [sign, code] : kShortForms) {
    if (typed.ends_with(sign) && IsDigits(typed.substr(0, typed.size() - 1))) {
      return std::to_string(LeadingNumber(typed)).append(code);
    }
  }
  return LowerCase(typed);
}

std::optional<std::string> NormaliseEntry(std::string_view typed, const BowlerRecord& bowler,
                                          const Options& options) {
  std::string entry = ExpandEntry(typed, bowler, options);
  if (!IsWellFormed(entry) || !IsWithinLimits(entry, options)) return std::nullopt;
  return entry;
}

}  // namespace pins::pintally
