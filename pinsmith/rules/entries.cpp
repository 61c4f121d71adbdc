/*
 * Converts between stored text and the text a user edits, for form fields and for weekly grid
 * cells. EntryText and StoredText form a pair and must be given the same EntryRule. For cells,
 * CellText gives the starting text and StoreCell compares the typed text with it. StoreCell does
 * no validation, so CheckCell has to be asked first.
 */
#include "pinsmith/rules/entries.h"

#include <algorithm>
#include <utility>

namespace pins::pinsmith {

std::string IntegerText(Count number) { return std::to_string(number); }

// The digit check skips one leading sign and then wants digits to the end, so "12a" and "1-2" give
// 0 rather than the number they begin with.
Count PlainNumber(std::string_view text) {
  std::string_view digits = Trim(text);
  if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
  return std::ranges::all_of(digits, IsDigit) ? LeadingNumber(text) : 0;
}

std::string_view EntryText(std::string_view stored, EntryRule rule) {
  const std::string_view text = TrimRight(stored);
  return rule.clearable && text == kNoValue ? "" : text;
}

std::string StoredText(std::string_view stored, std::string_view typed, EntryRule rule) {
  if (typed.empty()) return std::string(rule.clearable ? kNoValue : stored);
  return rule.capitalised ? Capitalised(typed) : std::string(typed);
}

std::string_view CellText(const TeamWeekRecord& week, TeamWeekField field) {
  return field >= TeamWeekField::Game1 ? Trim(week.GetField(field)) : week.GetField(field);
}

std::string_view CellText(const BowlerWeekRecord& week, BowlerWeekField field) {
  return Trim(week.GetField(field));
}

bool StoreCell(TeamWeekRecord& week, TeamWeekField field, std::string_view typed) {
  if (typed == CellText(week, field)) return false;
  const bool points_of_a_game = field < TeamWeekField::TotalPoints;
  // Emptying the points of a single game leaves the stored text as it was, though the result is
  // still true.
  if (!typed.empty() || !points_of_a_game) week.SetField(field, typed);
  return true;
}

bool StoreCell(BowlerWeekRecord& week, BowlerWeekField field, std::string_view typed) {
  // Folded before the comparison, so retyping a stored lower-case entry in capitals is no change.
  const std::string entry = LowerCase(typed);
  if (entry == CellText(week, field)) return false;
  week.SetField(field, entry);
  return true;
}

FieldCheck CheckCell(const TeamRecord& team, TeamWeekField field, std::string_view typed,
                     const Bounds& bounds) {
  // The won total starts from its stored text, blank included.
  if (!std::ranges::all_of(Trim(typed), IsDigit)) return FieldCheck::Refused;
  if (field < TeamWeekField::Game1) return FieldCheck::Fits;
  // A handicap below 0 takes nothing off: the league may keep its games without handicap.
  const double handicap = std::max(LeadingDecimal(team.GetField(TeamFieldNumber::Handicap)), 0.0);
  // With a maximum of 200, 5 places and a handicap of 30 the reach is 1030: a game of 1030 fits
  // and 1031 is above it.
  const double reach = StringMaximum(bounds.options) * bounds.places + handicap;
  return LeadingDecimal(typed) > reach ? FieldCheck::AboveMaximum : FieldCheck::Fits;
}

FieldCheck CheckCell(const BowlerRecord& /*bowler*/, BowlerWeekField /*field*/,
                     std::string_view typed, const Bounds& bounds) {
  return CheckEntry(LowerCase(typed), bounds.options);
}

void ClearStandings(TeamRecord& team) {
  using enum TeamFieldNumber;
  for (const auto field : {PointsWon, PointsLost, HighSingle, HighSeries, Pinfall}) {
    team.SetNumber(field, 0);
  }
}

void SortBowlers(std::vector<BowlerRecord>& bowlers) {
  std::ranges::stable_sort(bowlers, {}, [](const BowlerRecord& bowler) {
    return std::pair(bowler.GetField(BowlerFieldNumber::LastName),
                     bowler.GetField(BowlerFieldNumber::FirstName));
  });
}

}  // namespace pins::pinsmith
