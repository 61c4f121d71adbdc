// Changes that run through all records of a file.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/records/records.h"
#include "pinsmith/rules/weeks.h"

namespace pins::pinsmith {

// Whether the edit changes what other files know the record by. Filling an empty slot does not,
// and neither does emptying one: its weekly records keep the name.
bool IsRename(const TeamRecord& before, const TeamRecord& after);
bool IsRename(const BowlerRecord& before, const BowlerRecord& after);

// Whether the edited record of slot `number` has come to be known as another slot is, in the way
// that weekly records know their owners. Two such would share their weeks for good.
template <typename Owner>
bool TakesAnotherSlotsName(const std::vector<Owner>& slots, int number, const Owner& edited) {
  const std::string identity = IdentityOf(edited);
  return !edited.IsEmptySlot() && identity != IdentityOf(slots[number]) &&
         std::ranges::any_of(slots,
                             [&](const Owner& slot) { return IdentityOf(slot) == identity; });
}

// These find the records by the old name exactly as it was spelled.
void RenameTeamInBowlers(std::vector<BowlerRecord>& bowlers, const TeamRecord& before,
                         const TeamRecord& after);
void RenameInWeeks(std::vector<TeamWeekRecord>& weeks, const TeamRecord& before,
                   const TeamRecord& after);
// A bowler's weeks are found by name and sex, and get the division too. Where another slot has the
// same name and sex in another division, they are found by the division as well.
void RenameInWeeks(std::vector<BowlerWeekRecord>& weeks, std::span<const BowlerRecord> slots,
                   int number, const BowlerRecord& after);

// Gives every record that has just this value in the field the new one, erased records too.
template <typename Field>
void ReplaceValue(std::vector<Record<Field>>& records, Field field, std::string_view before,
                  std::string_view after) {
  for (Record<Field>& record : records) {
    if (record.GetField(field) == before) record.SetField(field, after);
  }
}

}  // namespace pins::pinsmith
