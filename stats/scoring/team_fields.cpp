#include "stats/scoring/team_fields.h"

#include <cstdlib>

#include "league/records/records.h"

namespace pins::stats {

bool IsUsableTeamName(std::string_view name) { return !name.starts_with(ErasedEntryChar); }

std::optional<std::string> HandicapText(std::string_view typed) {
  constexpr int kWidth = WidthOf(TeamFieldNumber::Handicap);
  const Count handicap = LeadingNumber(typed);
  if (std::abs(handicap) > Nines(kWidth - 1)) return std::nullopt;
  if (typed.starts_with('+') || typed.starts_with('-')) return std::string(typed);
  // The sign must not push a digit out of the field, as it would with "050".
  return "+" + (Length(typed) < kWidth ? std::string(typed) : std::to_string(handicap));
}

}  // namespace pins::stats
