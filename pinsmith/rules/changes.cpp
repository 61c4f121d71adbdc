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

constexpr std::array<CopiedField, 4> kCopiedFields = {{
    {BowlerFieldNumber::LastName, BowlerWeekField::LastName},
    {BowlerFieldNumber::FirstName, BowlerWeekField::FirstName},
    {BowlerFieldNumber::Sex, BowlerWeekField::Sex},
    {BowlerFieldNumber::Division, BowlerWeekField::Division},
}};

std::string_view NameOf(const TeamRecord& team) { return team.GetField(TeamFieldNumber::Name); }

}  // namespace

bool IsRename(const TeamRecord& before, const TeamRecord& after) {
  return !before.IsEmptySlot() && !after.IsEmptySlot() && NameOf(before) != NameOf(after);
}

bool IsRename(const BowlerRecord& before, const BowlerRecord& after) {
  return !before.IsEmptySlot() && !after.IsEmptySlot() &&
         std::ranges::any_of(kCopiedFields, [&](CopiedField field) {
           return before.GetField(field.in_slot) != after.GetField(field.in_slot);
         });
}

void RenameTeamInBowlers(std::vector<BowlerRecord>& bowlers, const TeamRecord& before,
                         const TeamRecord& after) {
  ReplaceValue(bowlers, BowlerFieldNumber::Team, NameOf(before), NameOf(after));
}

void RenameInWeeks(std::vector<TeamWeekRecord>& weeks, const TeamRecord& before,
                   const TeamRecord& after) {
  ReplaceValue(weeks, TeamWeekField::Name, NameOf(before), NameOf(after));
}

void RenameInWeeks(std::vector<BowlerWeekRecord>& weeks, const BowlerRecord& before,
                   const BowlerRecord& after) {
  for (BowlerWeekRecord& week : weeks) {
    const bool found = std::ranges::all_of(kCopiedFields, [&](CopiedField field) {
      return field.in_week == BowlerWeekField::Division ||
             week.GetField(field.in_week) == before.GetField(field.in_slot);
    });
    if (!found) continue;
    for (const auto [in_slot, in_week] : kCopiedFields) {
      week.SetField(in_week, after.GetField(in_slot));
    }
  }
}

}  // namespace pins::pinsmith
