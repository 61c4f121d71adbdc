/*
 * Replaces values throughout a file of records. All changes go through ChangeRecords, which reads
 * the whole file, edits a copy and writes it only if something differs. ReplaceValue serves the
 * changes that match on one field, while a bowler's rename matches on several and brings its own
 * edit.
 */
#include "editor/totals/changes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "league/records/files.h"

namespace pins::editor {
namespace {

// The fields that a bowler's weekly records copy from the slot.
struct CopiedField {
  BowlerFieldNumber in_slot;
  BowlerWeekField in_week;
};

// One table decides what counts as a bowler's rename, which weeks match and what is copied into
// them. A field added here takes part in all three.
constexpr std::array<CopiedField, 4> kCopiedFields = {{
    {BowlerFieldNumber::LastName, BowlerWeekField::LastName},
    {BowlerFieldNumber::FirstName, BowlerWeekField::FirstName},
    {BowlerFieldNumber::Sex, BowlerWeekField::Sex},
    {BowlerFieldNumber::Division, BowlerWeekField::Division},
}};

template <typename RecordType, typename Change>
Error ChangeRecords(std::string_view path, Change change) {
  const Result<std::vector<RecordType>> before = ReadRecords<RecordType>(path);
  // A failed read ends here, before anything is written.
  if (!before) return before.error();
  // `before` stays as it was read, to be compared with the edited copy.
  std::vector<RecordType> after = *before;
  std::ranges::for_each(after, change);
  return after == *before ? Error::None : WriteRecords(path, after);
}

template <typename Field>
Error ReplaceValue(std::string_view path, Field field, std::string_view before,
                   std::string_view after) {
  return ChangeRecords<Record<Field>>(path, [&](Record<Field>& record) {
    if (record.GetField(field) == before) record.SetField(field, after);
  });
}

std::string_view NameOf(const TeamRecord& team) { return team.GetField(TeamFieldNumber::Name); }

}  // namespace

bool IsRename(const TeamRecord& before, const TeamRecord& after) {
  // Only the old record is tested for emptiness, so clearing a used slot counts as a rename if the
  // name changes with it.
  return !before.IsEmptySlot() && NameOf(before) != NameOf(after);
}

bool IsRename(const BowlerRecord& before, const BowlerRecord& after) {
  // One differing field is enough, so a new division alone counts.
  return !before.IsEmptySlot() && std::ranges::any_of(kCopiedFields, [&](CopiedField field) {
    return before.GetField(field.in_slot) != after.GetField(field.in_slot);
  });
}

Error RenameTeamInBowlers(std::string_view path, const TeamRecord& before,
                          const TeamRecord& after) {
  return ReplaceValue(path, BowlerFieldNumber::Team, NameOf(before), NameOf(after));
}

Error RenameInWeeks(std::string_view path, const TeamRecord& before, const TeamRecord& after) {
  return ReplaceValue(path, TeamWeekField::Name, NameOf(before), NameOf(after));
}

Error RenameInWeeks(std::string_view path, const BowlerRecord& before, const BowlerRecord& after) {
  return ChangeRecords<BowlerWeekRecord>(path, [&](BowlerWeekRecord& week) {
    const bool found = std::ranges::all_of(kCopiedFields, [&](CopiedField field) {
      // The division is left out of the match, as a week may hold another one: a slot in division
      // 1 still finds its weeks from division 2. The loop below then gives them the slot's new
      // division.
      return field.in_week == BowlerWeekField::Division ||
             week.GetField(field.in_week) == before.GetField(field.in_slot);
    });
    if (!found) return;
    for (const auto [in_slot, in_week] : kCopiedFields) {
      week.SetField(in_week, after.GetField(in_slot));
    }
  });
}

template <typename Week>
Error ChangeDates(std::string_view path, std::string_view old_date, std::string_view new_date) {
  return ReplaceValue(path, Week::Field::Date, old_date, new_date);
}

// The template's body is in this file alone, so each week type that callers elsewhere use needs a
// line here, or the program won't link.
template Error ChangeDates<TeamWeekRecord>(std::string_view, std::string_view, std::string_view);
template Error ChangeDates<BowlerWeekRecord>(std::string_view, std::string_view, std::string_view);

}  // namespace pins::editor
