#include "pintally/rules/team_fields.h"

#include <algorithm>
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

// What the field stores of a typed answer; nothing when the answer is refused.
std::optional<std::string> StoredText(TeamFieldNumber field, std::string_view typed) {
  if (field == TeamFieldNumber::Name) return TypedTeamName(typed);
  if (field == TeamFieldNumber::Handicap) return HandicapText(typed);
  if (field == TeamFieldNumber::Division && !IsDivision(typed)) return std::nullopt;
  return std::string(typed);
}

}  // namespace

std::optional<std::string> TypedTeamName(std::string_view typed) {
  const std::string_view name = Trim(typed);
  if (name.empty() || name.starts_with(ErasedEntryChar)) return std::nullopt;
  return std::string(name);
}

std::optional<std::string> HandicapText(std::string_view typed) {
  constexpr int kWidth = WidthOf(TeamFieldNumber::Handicap);
  const bool has_sign = typed.starts_with('+') || typed.starts_with('-');
  const std::string_view digits = typed.substr(has_sign ? 1 : 0);
  if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
  const Count handicap = LeadingNumber(typed);
  if (std::abs(handicap) > Nines(kWidth - 1)) return std::nullopt;
  if (has_sign) return std::string(typed);
  // The sign must not push a digit out of the field, as it would with "050".
  return "+" + (Length(typed) < kWidth ? std::string(typed) : std::to_string(handicap));
}

bool EditTeamField(League& league, TeamRecord& team, TeamFieldNumber field,
                   std::string_view typed) {
  const std::optional<std::string> text = StoredText(field, typed);
  if (!text) return false;
  if (field == TeamFieldNumber::Name) MoveBowlers(league, team, *text);
  team.SetField(field, *text);
  return true;
}

}  // namespace pins::pintally
