// Weekly records and their owners, the teams and bowlers whose results they hold.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/records/records.h"

namespace pins::pinsmith {

// What an owner and its weekly records have in common: the names in any letter case and, for a
// bowler, the exact sex and division.
template <typename Field>
std::string IdentityOf(const Record<Field>& record) {
  std::string identity = UpperCase(record.GetField(record.kName));
  if constexpr (requires { Field::FirstName; }) {
    identity += UpperCase(record.GetField(Field::FirstName));
    identity.append(record.GetField(Field::Sex)).append(record.GetField(Field::Division));
  }
  return identity;
}

// An erased record is nobody's.
template <typename Week, typename Owner>
bool BelongsTo(const Week& week, const Owner& owner) {
  return !week.IsErased() && IdentityOf(week) == IdentityOf(owner);
}

// Whether the record is erased and, but for that, the owner's.
template <typename Week, typename Owner>
bool WasErasedFrom(const Week& week, const Owner& owner) {
  return week.IsErased() && IdentityOf(week).substr(1) == IdentityOf(owner).substr(1);
}

// Erases the record, or gives an erased one the first character of its owner's name back.
template <typename Week, typename Owner>
void ToggleErased(Week& week, const Owner& owner) {
  std::string name(week.GetField(Week::kName));
  name.front() = week.IsErased() ? owner.GetField(Owner::kName).front() : ErasedEntryChar;
  week.SetField(Week::kName, name);
}

// Undeletes the record under its owner's present spelling.
template <typename Week, typename Owner>
void RestoreName(Week& week, const Owner& owner) {
  week.SetField(Week::kName, owner.GetField(Owner::kName));
}

// In file order.
template <typename Week, typename Owner>
std::vector<Week> WeeksOf(const Owner& owner, std::vector<Week> weeks) {
  std::erase_if(weeks, [&](const Week& week) { return !BelongsTo(week, owner); });
  return weeks;
}

// Two dates as "mm-dd-yyyy". Both days belong to the range.
struct DateRange {
  std::string start;
  std::string finish;

  bool Holds(std::string_view date) const;
};

template <typename Week>
std::vector<Week> WeeksWithin(const DateRange& range, std::span<const Week* const> weeks) {
  std::vector<Week> within;
  for (const Week* week : weeks) {
    if (range.Holds(week->GetField(Week::Field::Date))) within.push_back(*week);
  }
  return within;
}

// Whether a score entry carries the code, which is in lower case, anywhere and in any letter case.
bool HasCode(std::string_view entry, std::string_view code);

// The pins of the games that were played, and of the entries that are not averages.
Count SeriesOf(const TeamWeekRecord& week);
Count SeriesOf(const BowlerWeekRecord& week);

// These bring the fields that follow from the entries into step with them.
void RecountStringsCounted(BowlerWeekRecord& week);
void RecountSeriesPins(BowlerWeekRecord& week);

}  // namespace pins::pinsmith
