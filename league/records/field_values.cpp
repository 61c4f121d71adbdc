#include "league/records/field_values.h"

#include <algorithm>
#include <cstdlib>

#include "league/records/league.h"

namespace pins {
namespace {

bool IsNumber(std::string_view typed, std::string_view also = "") {
  return std::ranges::all_of(typed, [&](char c) { return IsDigit(c) || Contains(also, c); });
}

FieldCheck FitsIf(bool fits) { return fits ? FieldCheck::Fits : FieldCheck::Refused; }

bool IsAboveMaximum(BowlerFieldNumber field, double value, const Options& options) {
  using enum BowlerFieldNumber;
  switch (field) {
    case Average:
    case HighSingle: return value > StringMaximum(options);
    case HighSeries:
      return value > 3 * StringMaximum(options);  // However many strings a series has.
    case HighNoMark: return value > LeadingDecimal(options.Text(Option::MaximumHighNoMark));
    default: return false;
  }
}

}  // namespace

double StringMaximum(const Options& options) {
  return LeadingDecimal(options.Text(Option::MaximumStringScore));
}

bool IsAboveStringMaximum(std::string_view entry, const Options& options) {
  return LeadingDecimal(entry) > StringMaximum(options);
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

FieldCheck CheckField(TeamFieldNumber field, std::string_view typed, const Options& /*options*/) {
  switch (field) {
    case TeamFieldNumber::Name: return FieldCheck::Fits;
    case TeamFieldNumber::Division: return FitsIf(IsDivision(typed));
    case TeamFieldNumber::Handicap: return FitsIf(HandicapText(typed).has_value());
    default: return FitsIf(IsNumber(typed));
  }
}

FieldCheck CheckField(BowlerFieldNumber field, std::string_view typed, const Options& options) {
  using enum BowlerFieldNumber;
  switch (field) {
    case LastName:
    case FirstName:
    case Sex:
    case Team:
    case Spare: return FieldCheck::Fits;
    case Division: return FitsIf(IsDivision(typed));
    default:
      if (!IsNumber(typed, field == Average ? "." : "")) return FieldCheck::Refused;
      return IsAboveMaximum(field, LeadingDecimal(typed), options) ? FieldCheck::AboveMaximum
                                                                   : FieldCheck::Fits;
  }
}

}  // namespace pins
