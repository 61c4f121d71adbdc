#include "pintally/rules/bowler_fields.h"

namespace pins::pintally {
namespace {

using enum BowlerFieldNumber;

bool IsAboveMaximum(BowlerFieldNumber field, double value, const Options& options) {
  const double best_string = LeadingDecimal(options.Text(Option::MaximumStringScore));
  switch (field) {
    case Average:
    case HighSingle: return value > best_string;
    case HighSeries: return value > 3 * best_string;  // However many strings a series has.
    case HighNoMark: return value > LeadingDecimal(options.Text(Option::MaximumHighNoMark));
    default: return false;
  }
}

}  // namespace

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
  if (field == Division && !IsDivision(typed)) return FieldEdit::Refused;
  if (IsAboveMaximum(field, LeadingDecimal(typed), league.ConfigLines)) {
    return FieldEdit::AboveMaximum;
  }
  bowler.SetField(field, text);
  if (SetsAverage(field)) UpdateAverage(bowler);
  return FieldEdit::Stored;
}

}  // namespace pins::pintally
