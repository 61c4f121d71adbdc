#include "pintally/rules/team_fields.h"

#include <cstdlib>

namespace pins::pintally {
namespace {

void MoveBowlers(League& league, const TeamRecord& team, std::string_view new_name) {
  // Bowlers without a team do not belong to an empty team slot.
  if (team.Text(TeamFieldNumber::Name) == kNoValue) return;
  for (BowlerRecord& bowler : league.BowlerRecords) {
    if (PlaysFor(bowler, team)) bowler.SetField(BowlerFieldNumber::Team, new_name);
  }
}

}  // namespace

bool IsUsableTeamName(std::string_view name) { return !name.starts_with(ErasedEntryChar); }

std::optional<std::string> HandicapText(std::string_view typed) {
  constexpr int kWidth = WidthOf(TeamFieldNumber::Handicap);
  const Count handicap = LeadingNumber(typed);
  if (std::abs(handicap) > Nines(kWidth - 1)) return std::nullopt;
  if (typed.starts_with('+') || typed.starts_with('-')) return std::string(typed);
  // The sign must not push a digit out of the field, as it would with "050".
  return "+" + (Length(typed) < kWidth ? std::string(typed) : std::to_string(handicap));
}

bool EditTeamField(League& league, TeamRecord& team, TeamFieldNumber field,
                   std::string_view typed) {
  if (field == TeamFieldNumber::Name) {
    if (!IsUsableTeamName(typed)) return false;
    MoveBowlers(league, team, typed);
  }
  const std::optional<std::string> text =
      field == TeamFieldNumber::Handicap ? HandicapText(typed) : std::string(typed);
  if (text) team.SetField(field, *text);
  return text.has_value();
}

}  // namespace pins::pintally
