// Small operations on texts of one byte per character. Only A-Z and a-z have a letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pins {

inline constexpr std::string_view kLineEnd = "\r\n";

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
constexpr char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
constexpr bool IsLetter(char c) { return UpperCase(c) != LowerCase(c); }

// The size as the signed number that column arithmetic wants.
constexpr int Length(std::string_view text) { return static_cast<int>(text.size()); }

constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
constexpr bool Contains(std::string_view text, char c) {
  return text.find(c) != std::string_view::npos;
}

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// The text with its first character in upper case.
std::string Capitalised(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// These take off blanks, and no other character.
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);

// The text `count` times; empty when the count is not positive.
std::string Repeat(std::string_view text, int count);
std::string Blanks(int count);
// The text in exactly `width` characters: cut, or padded with blanks on the right.
std::string LeftAligned(std::string_view text, int width);
// The text padded on the left to at least `width` characters. It is never cut.
std::string RightAligned(std::string_view text, int width, char padding = ' ');
// A number of at least two digits: "07".
std::string TwoDigits(int number);

// The lines of a text file, which end in CR LF or LF. A character 26 ends the file.
std::vector<std::string> SplitLines(std::string_view text);
// A text file of these lines, each ended by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace pins
