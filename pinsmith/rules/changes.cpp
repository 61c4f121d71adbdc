/*
 * Decides whether an edit to a team or bowler is a rename, and carries the new name into the
 * records of other files that hold a copy of the old one. A team is matched by its name alone,
 * through `ReplaceValue`. A bowler is matched by several fields, and `kCopiedFields` rules the
 * test for a rename, the search for weeks and the copying alike. The functions change only the
 * vectors they are given, and saving is left to the caller.
 */
#include "pinsmith/rules/changes.h"

#include <algorithm>
#include <array>

namespace pins::pinsmith {
namespace {

// The fields that a bowler's weekly records copy from the slot.
struct CopiedField {
  BowlerFieldNumber in_slot;
  BowlerWeekField in_week;
};

// A field added here also becomes part of what a week must match and of what counts as a rename.
// `Division` is the exception in matching, where `IsWeekOf` may pass over it.
constexpr std::array<CopiedField, 4> kCopiedFields = {{
    {BowlerFieldNumber::LastName, BowlerWeekField::LastName},
    {BowlerFieldNumber::FirstName, BowlerWeekField::FirstName},
    {BowlerFieldNumber::Sex, BowlerWeekField::Sex},
    {BowlerFieldNumber::Division, BowlerWeekField::Division},
}};

std::string_view NameOf(const TeamRecord& team) { return team.GetField(TeamFieldNumber::Name); }

// Whether the week has the slot's names and sex, and its division too when `by_division`.
bool IsWeekOf(const BowlerWeekRecord& week, const BowlerRecord& slot, bool by_division) {
  return std::ranges::all_of(kCopiedFields, [&](CopiedField field) {
    return (field.in_week == BowlerWeekField::Division && !by_division) ||
           week.GetField(field.in_week) == slot.GetField(field.in_slot);
  });
}

// Whether one of the slots has the bowler's names and sex, exactly, in another division.
bool HasNamesake(std::span<const BowlerRecord> slots, const BowlerRecord& bowler) {
  const auto same = [&](const BowlerRecord& other, BowlerFieldNumber field) {
    return other.GetField(field) == bowler.GetField(field);
  };
  // The bowler's own slot may be among `slots`: its division is the same, so it does not count as
  // a namesake.
  return std::ranges::any_of(slots, [&](const BowlerRecord& other) {
    return same(other, BowlerFieldNumber::LastName) && same(other, BowlerFieldNumber::FirstName) &&
           same(other, BowlerFieldNumber::Sex) && !same(other, BowlerFieldNumber::Division);
  });
}

}  // namespace

bool IsRename(const TeamRecord& before, const TeamRecord& after) {
  return !before.IsEmptySlot() && !after.IsEmptySlot() && NameOf(before) != NameOf(after);
}

bool IsRename(const BowlerRecord& before, const BowlerRecord& after) {
  // For a bowler a change of division alone is enough, since the weekly records copy that too.
  return !before.IsEmptySlot() && !after.IsEmptySlot() &&
         std::ranges::any_of(kCopiedFields, [&](CopiedField field) {
           return before.GetField(field.in_slot) != after.GetField(field.in_slot);
         });
}

void RenameTeamInBowlers(std::vector<BowlerRecord>& bowlers, const TeamRecord& before,
                         const TeamRecord& after) {
  // An empty old name would match each bowler whose team field is empty.
  ReplaceValue(bowlers, BowlerFieldNumber::Team, NameOf(before), NameOf(after));
}

void RenameInWeeks(std::vector<TeamWeekRecord>& weeks, const TeamRecord& before,
                   const TeamRecord& after) {
  ReplaceValue(weeks, TeamWeekField::Name, NameOf(before), NameOf(after));
}

void RenameInWeeks(std::vector<BowlerWeekRecord>& weeks, std::span<const BowlerRecord> slots,
                   int number, const BowlerRecord& after) {
  // `slots` must still hold the old record at index `number`. If the edited one were stored there
  // first, the search would look for the new name and miss the old weeks.
  const BowlerRecord& before = slots[number];
  // With an Ann Lee in division A and another in B, renaming the first touches only weeks of A.
  // Without the second, her weeks of any division are found and get the new one.
  const bool by_division = HasNamesake(slots, before);
  for (BowlerWeekRecord& week : weeks) {
    if (!IsWeekOf(week, before, by_division)) continue;
    for (const auto [in_slot, in_week] : kCopiedFields) {
      week.SetField(in_week, after.GetField(in_slot));
    }
  }
}

}  // namespace pins::pinsmith
