// Numbers as the league files, the screens and the sheets read and write them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pins {

// Any count or sum of a league: wide enough that none overflows.
using Count = std::int64_t;

// The whole number a text begins with, after blanks and a sign; 0 when there is none.
Count LeadingNumber(std::string_view text);

// The same with a decimal point and decimals.
double LeadingDecimal(std::string_view text);

// The nearest whole number; a half goes to the even one.
Count RoundToWhole(double value);

// As many 9s as `width`: where a number stops in a field of that width.
Count Nines(int width);

// The column at which a text of this length is centred on `middle`.
int CentredColumn(int length, int middle = 40);

// The number after a blank or a minus sign: " 12", "-3".
std::string NumberText(Count number);

// The same for a 32-bit value: at most 7 digits, no trailing zeros, no 0 before the point (" .5").
std::string RealText(float value);

// A number on a line of its own in a file: " 12 ".
std::string PrintForm(Count number);

// The value with exactly this many decimals; an exact half goes up.
std::string DecimalText(double value, int decimals);

// The same for a quotient, worked out exactly. A divisor of 0 gives zero.
std::string QuotientText(Count dividend, Count divisor, int decimals);

// The value right-aligned in a format such as "###.#". One too wide comes in full after a "%".
std::string FormatNumber(double value, std::string_view format);

// An average as Pintally stores it: "180", "186.7777777777". There must be strings.
std::string ShortAverageText(Count pinfall, Count strings);

// An average as Pinsmith stores it: "180.0000000000", "186.7777777778".
std::string LongAverageText(Count pinfall, Count strings);

}  // namespace pins
