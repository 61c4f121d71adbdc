// Changes that run through a whole file. The file is replaced whole or left as it was, and it is
// not touched when no record needs the change.
#pragma once

#include <string_view>

#include "league/records/records.h"
#include "platform/result.h"

namespace pins::editor {

// Whether the edit changes what other files know the record by. Filling an empty slot does not.
bool IsRename(const TeamRecord& before, const TeamRecord& after);
bool IsRename(const BowlerRecord& before, const BowlerRecord& after);

// These find the records by the old name exactly as it was spelled.
Error RenameTeamInBowlers(std::string_view path, const TeamRecord& before, const TeamRecord& after);
Error RenameInWeeks(std::string_view path, const TeamRecord& before, const TeamRecord& after);
// A bowler's weeks are found by name and sex, and get the division too.
Error RenameInWeeks(std::string_view path, const BowlerRecord& before, const BowlerRecord& after);

// Gives every record of the old date the new one, erased records too.
template <typename Week>
Error ChangeDates(std::string_view path, std::string_view old_date, std::string_view new_date);

}  // namespace pins::editor
