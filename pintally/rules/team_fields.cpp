#include "pintally/rules/team_fields.h"

namespace pins::pintally {
namespace {

void MoveBowlers(League& league, const TeamRecord& team, std::string_view new_name) {
  // Bowlers without a team do not belong to an empty team slot.
  if (team.Text(TeamFieldNumber::Name) == kNoValue) return;
  for (BowlerRecord& bowler : league.BowlerRecords) {
    if (PlaysFor(bowler, team)) bowler.SetField(BowlerFieldNumber::Team, new_name);
  }
}

// What the field stores of a typed answer; nothing when the answer is refused.
std::optional<std::string> StoredText(TeamFieldNumber field, std::string_view typed,
                                      const Options& options) {
  if (field == TeamFieldNumber::Name) return TypedTeamName(typed);
  if (CheckField(field, typed, options) != FieldCheck::Fits) return std::nullopt;
  if (field == TeamFieldNumber::Handicap) return HandicapText(typed);
  return std::string(typed);
}

}  // namespace

std::optional<std::string> TypedTeamName(std::string_view typed) {
  const std::string_view name = Trim(typed);
  if (name.empty() || name.starts_with(ErasedEntryChar)) return std::nullopt;
  return std::string(name);
}

bool EditTeamField(League& league, TeamRecord& team, TeamFieldNumber field,
                   std::string_view typed) {
  const std::optional<std::string> text = StoredText(field, typed, league.ConfigLines);
  if (!text) return false;
  if (field == TeamFieldNumber::Name) MoveBowlers(league, team, *text);
  team.SetField(field, *text);
  return true;
}

}  // namespace pins::pintally
