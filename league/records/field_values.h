// What a team's and a bowler's fields, and the score of a string, may hold: the rules by which
// every program takes a typed value into them. An empty answer to a field stores nothing, so none
// is judged here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "league/records/options.h"
#include "league/records/records.h"

namespace pins {

enum class FieldCheck {
  Fits,
  Refused,       // Not a value of the field, such as a division of 0 or a "-" among the points.
  AboveMaximum,  // More than the league's options allow.
};

// The highest score of one string that the league takes.
double StringMaximum(const Options& options);

// A string's entry as score entry stores it: nothing, at most three digits, digits and one code, or
// the average's code alone, in lower case. A game is never above the league's highest score, nor
// one without a mark above its highest no-mark.
FieldCheck CheckEntry(std::string_view entry, const Options& options);

// The handicap as it is stored, with its sign; nothing when it is not digits after an optional
// sign, or is outside -99 to +99.
std::optional<std::string> HandicapText(std::string_view typed);

// Names are free. A number is digits, which a handicap may follow a sign with and an average may
// have one point among; a sign or a point alone is none. The league's maxima bound a bowler's
// average and highs; a team's have none.
FieldCheck CheckField(TeamFieldNumber field, std::string_view typed, const Options& options);
FieldCheck CheckField(BowlerFieldNumber field, std::string_view typed, const Options& options);

}  // namespace pins
