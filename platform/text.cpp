#include "platform/text.h"

#include <algorithm>

namespace pins {

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperCase(c);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = LowerCase(c);
  return result;
}

std::string Capitalised(std::string_view text) {
  std::string result(text);
  if (!result.empty()) result.front() = UpperCase(result.front());
  return result;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return UpperCase(x) == UpperCase(y); });
}

std::string_view TrimLeft(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  return text;
}

std::string_view TrimRight(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::string_view Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string Repeat(std::string_view text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

std::string Blanks(int count) { return std::string(std::max(count, 0), ' '); }

std::string LeftAligned(std::string_view text, int width) {
  std::string result(text);
  result.resize(std::max(width, 0), ' ');
  return result;
}

std::string RightAligned(std::string_view text, int width, char padding) {
  return std::string(std::max(width - Length(text), 0), padding).append(text);
}

std::string TwoDigits(int number) { return RightAligned(std::to_string(number), 2, '0'); }

std::vector<std::string> SplitLines(std::string_view text) {
  constexpr char kEndOfFile = 26;
  text = text.substr(0, text.find(kEndOfFile));

  std::vector<std::string> lines;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(kLineEnd);
  return text;
}

}  // namespace pins
