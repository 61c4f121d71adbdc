/*
 * Reads numbers from text and writes them in the forms that files, screens and sheets use. Reading
 * takes blanks and one sign off the front, stops at the first character that does not belong, and
 * caps the size. Writing mostly handles the sign apart from the digits, so that rounding works on
 * the magnitude. Two rounding rules live side by side: RoundToWhole sends a half to the even
 * number, while DecimalText and QuotientText send it away from zero.
 */
#include "league/records/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "league/records/layouts.h"
#include "platform/text.h"

namespace pins {
namespace {

// Longer runs of digits read as this, which leaves room to add and multiply what was read.
constexpr Count kLargestNumber = 999'999'999;

// Takes the blanks and the sign off the front of the text, and returns 1 or -1.
int TakeSign(std::string_view& text) {
  text = TrimLeft(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative ? -1 : 1;
}

// The digits of a number of tenths, hundredths and so on, with the point put in.
std::string WithPoint(bool negative, Count scaled, int decimals) {
  // Padding to decimals + 1 digits keeps a digit before the point: 5 hundredths become "005" and
  // then "0.05".
  std::string text = RightAligned(std::to_string(scaled), decimals + 1, '0');
  if (decimals > 0) text.insert(text.size() - decimals, ".");
  // A value that rounded to zero loses its minus sign, so -0.04 with one decimal is "0.0".
  return negative && scaled != 0 ? "-" + text : text;
}

// The fewest digits that read back as the value, without its sign or a 0 before the point.
std::string ShortestDigits(double value) {
  if (!std::isfinite(value)) return "0";
  std::array<char, 64> buffer{};
  // The last element is kept out of the range, so the zero it was filled with ends the text.
  std::to_chars(buffer.data(), &buffer.back(), std::abs(value), std::chars_format::fixed);
  std::string_view text = buffer.data();
  if (text.starts_with("0.")) text.remove_prefix(1);
  return std::string(text);
}

// Drops the digits that widening a float would bring out: 0.1f is 0.100000001490116 as a double,
// but comes back from here as 0.1.
double ToSevenDigits(float value) {
  std::array<char, 32> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.7g", value);
  return std::strtod(buffer.data(), nullptr);
}

}  // namespace

Count LeadingNumber(std::string_view text) {
  const int sign = TakeSign(text);
  Count number = 0;
  for (const char c : text) {
    if (!IsDigit(c)) break;
    // The cap is applied at every digit, so the product stays far inside 64 bits however long the
    // run is.
    number = std::min(number * 10 + (c - '0'), kLargestNumber);
  }
  return sign * number;
}

double LeadingDecimal(std::string_view text) {
  const int sign = TakeSign(text);
  text = text.substr(0, text.find_first_not_of("0123456789."));
  double value = 0;
  // When nothing can be read, value keeps its 0. A second point ends the number: "1.2.3" reads as
  // 1.2.
  std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  return sign * std::min(value, double{kLargestNumber});
}

Count RoundToWhole(double value) { return std::llrint(value); }

Count Nines(int width) {
  Count nines = 0;
  for (int i = 0; i < width; ++i) nines = nines * 10 + 9;
  return nines;
}

int CentredColumn(int length, int middle) {
  // Halves go to the even column: length 5 around 40 gives 37.5 and so 38, length 7 gives 36.5 and
  // so 36.
  return static_cast<int>(RoundToWhole(middle - length / 2.0));
}

std::string NumberText(Count number) { return (number < 0 ? "" : " ") + std::to_string(number); }

std::string RealText(float value) {
  return (value < 0 ? "-" : " ") + ShortestDigits(ToSevenDigits(value));
}

std::string PrintForm(Count number) { return NumberText(number) + " "; }

std::string DecimalText(double value, int decimals) {
  const long double size = std::isfinite(value) ? std::abs(value) : 0;
  // Nines(decimals) + 1 is the power of ten: for one decimal, 186.75 becomes 1867.5, rounds to
  // 1868 and prints as "186.8".
  return WithPoint(value < 0, std::llround(size * (Nines(decimals) + 1)), decimals);
}

std::string QuotientText(Count dividend, Count divisor, int decimals) {
  if (divisor == 0) return WithPoint(/*negative=*/false, 0, decimals);
  // Long division: multiplying first could overflow.
  const Count by = std::abs(divisor);
  Count scaled = std::abs(dividend) / by;
  Count rest = std::abs(dividend) % by;
  for (int i = 0; i < decimals; ++i) {
    // Each pass brings down one more decimal. For 1681 / 9 with one decimal, 186 rest 7 becomes
    // 1867 rest 7; twice the rest is at least 9, so the result rounds up to "186.8".
    scaled = scaled * 10 + rest * 10 / by;
    rest = rest * 10 % by;
  }
  return WithPoint((dividend < 0) != (divisor < 0), rest * 2 >= by ? scaled + 1 : scaled, decimals);
}

std::string FormatNumber(double value, std::string_view format) {
  const std::size_t point = format.find('.');
  const std::string text = point == std::string_view::npos
                               ? std::to_string(RoundToWhole(value))
                               : DecimalText(value, Length(format.substr(point + 1)));
  // "###.#" has room for five characters, so 1234.56 comes out as "%1234.6", wider than its
  // format.
  return text.size() > format.size() ? "%" + text : RightAligned(text, Length(format));
}

std::string ShortAverageText(Count pinfall, Count strings) {
  const double average = static_cast<double>(pinfall) / static_cast<double>(strings);
  const std::string text = (average < 0 ? "-" : "") + ShortestDigits(average);
  // Cuts at the 14 characters of the Average field and does not round, so 1681 / 9 ends in a 7
  // here and in an 8 in LongAverageText.
  return text.substr(0, WidthOf(BowlerFieldNumber::Average));
}

std::string LongAverageText(Count pinfall, Count strings) {
  return QuotientText(pinfall, strings, 10);
}

}  // namespace pins
