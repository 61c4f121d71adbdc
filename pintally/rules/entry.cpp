#include "pintally/rules/entry.h"

#include <array>
#include <cmath>

namespace pins::pintally {
namespace {

struct ShortForm {
  char sign;
  std::string_view code;
};

constexpr auto kShortForms =
    std::to_array<ShortForm>({{'.', kNoMarkCode}, {'/', kBowledOutCode}, {'+', kAverageCode}});

bool HasCode(std::string_view entry) {
  return entry.ends_with(kAverageCode) || entry.ends_with(kNoMarkCode) ||
         entry.ends_with(kBowledOutCode) || entry.ends_with(kNoTeamCode);
}

bool IsTooHigh(std::string_view entry, const Options& options) {
  return LeadingDecimal(entry) > LeadingDecimal(options.Text(Option::MaximumStringScore));
}

// False for a negative score, and for a game without a mark that is above the league's limit.
bool IsPossible(std::string_view entry, const Options& options) {
  if (LeadingDecimal(entry) < 0) return false;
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
    if (typed.ends_with(sign)) return std::to_string(LeadingNumber(typed)).append(code);
  }
  return std::string(typed);
}

std::optional<std::string> NormaliseEntry(std::string_view typed, const BowlerRecord& bowler,
                                          const Options& options) {
  if (IsTooHigh(typed, options)) return {};

  std::string entry = ExpandEntry(typed, bowler, options);
  if (HasCode(LowerCase(entry))) entry = LowerCase(entry);
  const bool well_formed = entry.size() <= 3 || HasCode(entry);
  if (!well_formed || !IsPossible(entry, options)) return {};
  return entry;
}

std::optional<std::string> NormaliseGame(std::string_view typed, const BowlerRecord& bowler,
                                         const Options& options) {
  std::string entry = ExpandEntry(LowerCase(typed), bowler, options);
  if (IsTooHigh(entry, options) || !IsPossible(entry, options)) return {};
  return entry;
}

}  // namespace pins::pintally
