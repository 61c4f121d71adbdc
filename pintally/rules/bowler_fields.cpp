/*
 * Checks a typed bowler field and stores it only if it passes, so a refused answer leaves the
 * record as it was. Team names are replaced by the league's own spelling.
 */
#include "pintally/rules/bowler_fields.h"

#include "league/records/field_values.h"

namespace pins::pintally {

using enum BowlerFieldNumber;

std::optional<std::string> FindTeamName(const League& league, std::string_view typed) {
  const std::optional<int> team = FindTeam(league, typed);
  if (!team) return std::nullopt;
  return std::string(Trim(league.TeamTable[*team].Text(TeamFieldNumber::Name)));
}

FieldEdit EditBowlerField(const League& league, BowlerRecord& bowler, BowlerFieldNumber field,
                          std::string_view typed) {
  std::string text = Capitalised(typed);
  if (field == Team) {
    const std::optional<std::string> team = FindTeamName(league, typed);
    if (!team) return FieldEdit::UnknownTeam;
    text = *team;
  }
  // The check sees the text as typed, while the capitalised text or the found team name is what
  // gets stored.
  switch (CheckField(field, typed, league.ConfigLines)) {
    case FieldCheck::Refused: return FieldEdit::Refused;
    case FieldCheck::AboveMaximum: return FieldEdit::AboveMaximum;
    case FieldCheck::Fits: break;
  }
  bowler.SetField(field, text);
  // Comes after the store, because the average has to be worked out from the new value.
  if (SetsAverage(field)) UpdateAverage(bowler);
  return FieldEdit::Stored;
}

}  // namespace pins::pintally
