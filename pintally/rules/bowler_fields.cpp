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

FieldEdit EditBowlerField(const League& league, BowlerRecord& bowler, BowlerFieldNumber field,
                          std::string_view typed) {
  if (field == Team && !FindTeam(league, typed)) return FieldEdit::UnknownTeam;
  if (IsAboveMaximum(field, LeadingDecimal(typed), league.ConfigLines)) {
    return FieldEdit::AboveMaximum;
  }
  bowler.SetField(field, Capitalised(typed));
  if (SetsAverage(field)) UpdateAverage(bowler);
  return FieldEdit::Stored;
}

}  // namespace pins::pintally
