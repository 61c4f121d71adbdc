/*
 * Judges typed team and bowler fields and score entries. Form comes first and size second: text
 * that is no value is refused before its number is compared with a maximum from the league's
 * options. HandicapText both checks and converts, and CheckField uses it just for the check, so
 * the two agree on what a handicap is.
 */
#include "league/records/field_values.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "league/records/league.h"

namespace pins {
namespace {

// At least one digit, and nothing but digits and the characters `also` allows.
bool IsNumber(std::string_view typed, std::string_view also = "") {
  // `all_of` holds for empty text, and also for "." when a point is allowed, so the search for a
  // digit is what turns both down.
  return std::ranges::any_of(typed, IsDigit) &&
         std::ranges::all_of(typed, [&](char c) { return IsDigit(c) || Contains(also, c); });
}

FieldCheck FitsIf(bool fits) { return fits ? FieldCheck::Fits : FieldCheck::Refused; }

double NoMarkMaximum(const Options& options) {
  return LeadingDecimal(options.Text(Option::MaximumHighNoMark));
}

// A value equal to the maximum still passes. With a string maximum of 300, a series of 900 fits
// and 901 is above. Fields without a case here have no upper bound.
bool IsAboveMaximum(BowlerFieldNumber field, double value, const Options& options) {
  using enum BowlerFieldNumber;
  switch (field) {
    case Average:
    case HighSingle: return value > StringMaximum(options);
    case HighSeries:
      return value > 3 * StringMaximum(options);  // However many strings a series has.
    case HighNoMark: return value > NoMarkMaximum(options);
    default: return false;
  }
}

constexpr auto kCodes = std::to_array({kAverageCode, kNoMarkCode, kBowledOutCode, kNoTeamCode});

// Digits without a code are three at most, as no score has more.
bool IsWellFormedEntry(std::string_view entry) {
  if (entry.empty() || entry == kAverageCode) return true;
  // When the entry is all digits the search finds nothing and returns `npos`. The `min` turns that
  // into the entry's length, so "180" gives 3 digits and an empty code.
  const std::size_t digits = std::min(entry.find_first_not_of("0123456789"), entry.size());
  const std::string_view code = entry.substr(digits);
  if (digits == 0) return false;
  if (code.empty()) return digits <= 3;
  // The whole rest must equal one code exactly, so two codes in a row or a code in another case
  // are refused.
  return std::ranges::find(kCodes, code) != kCodes.end();
}

bool IsAverage(std::string_view typed) {
  return IsNumber(typed, ".") && std::ranges::count(typed, '.') <= 1;
}

}  // namespace

double StringMaximum(const Options& options) {
  return LeadingDecimal(options.Text(Option::MaximumStringScore));
}

FieldCheck CheckEntry(std::string_view entry, const Options& options) {
  if (!IsWellFormedEntry(entry)) return FieldCheck::Refused;
  const double value = LeadingDecimal(entry);
  const bool no_mark = entry.ends_with(kNoMarkCode);
  // An entry with the no-mark code has to pass both limits, as it is also a score of one string.
  return value > StringMaximum(options) || (no_mark && value > NoMarkMaximum(options))
             ? FieldCheck::AboveMaximum
             : FieldCheck::Fits;
}

std::optional<std::string> HandicapText(std::string_view typed) {
  constexpr int kWidth = WidthOf(TeamFieldNumber::Handicap);
  const bool has_sign = typed.starts_with('+') || typed.starts_with('-');
  const std::string_view digits = typed.substr(has_sign ? 1 : 0);
  // A sign alone leaves no digits, which `all_of` would accept, hence the separate test for empty
  // text.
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
      // Only the average may have a point: "180.5" passes there but is refused as a high single.
      if (field == Average ? !IsAverage(typed) : !IsNumber(typed)) return FieldCheck::Refused;
      return IsAboveMaximum(field, LeadingDecimal(typed), options) ? FieldCheck::AboveMaximum
                                                                   : FieldCheck::Fits;
  }
}

}  // namespace pins
