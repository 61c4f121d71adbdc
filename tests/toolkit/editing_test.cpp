/*
 * Tests line and date editing by replaying short strings of keys. KeyFor turns each character into
 * a key, Mark turns each answer into a sign, and text and signs are compared as one string. The
 * signs are collected apart and follow the text, so they show the order of refusals but not where
 * in the typing they fell.
 */
#include "toolkit/editing.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/files.h"

namespace pins::test {
namespace {

// One character for each key; the rest stand for themselves.
Key KeyFor(char sign) {
  static const std::map<char, Key> keys = {
      {'<', Key::Left},   {'>', Key::Right},   {'[', Key::Home},    {']', Key::End},
      {'^', Key::Insert}, {'~', Key::Delete},  {'%', Key::CtrlEnd}, {'?', Key::F1},
      {'*', Key::PageUp}, {'`', Key::Unknown}, {'\n', Key::Enter}};
  // Signs listed in the table cannot be typed as themselves in these tests.
  return keys.contains(sign) ? keys.at(sign) : CharacterKey(sign);
}

// "!" for each refusal and "$" for the end.
std::string Mark(EditStep step) {
  if (step == EditStep::Refused) return "!";
  return step == EditStep::Ended ? "$" : "";
}

TEST(Editing, ALine) {
  const FieldRules open{.max_length = 4};
  const FieldRules number{.max_length = 2, .allowed = "0123456789-", .extended_exit = true};
  const FieldRules decimal{.max_length = 6, .allowed = "0123456789", .dots = DotMode::Once};
  const FieldRules path{.max_length = 9,
                        .allowed = kFileNameCharacters,
                        .dots = DotMode::Ordinary,
                        .separators = true};
  const FieldRules name{.max_length = 9, .allowed = kFileNameCharacters, .dots = DotMode::Ordinary};
  // Typing overwrites until Insert is pressed, and a second Insert switches back: in "[^x^y" on
  // "abc", x is inserted to give "xabc", then y replaces the a, giving "xybc". Text longer than
  // the field survives cursor movement, but is cut to the maximum when a character is typed:
  // "abcdef" becomes "abcd" even though the x is refused.
  const struct {
    FieldRules rules;
    std::string initial, keys, expected;  // "|" is the cursor.
  } cases[] = {
      {open, "ab", "cde", "abcd|!"},
      {open, "abc", "[x", "x|bc"},
      {open, "abc", "<^xy", "abx|c!"},
      {open, "abc", "[^x^y", "xy|bc"},
      {open, "abc", "<\b", "a|c"},
      {open, "abc", "[\b<", "|abc!!"},
      {open, "abc", "[~]~>", "bc|!!"},
      {open, "abc", "<%z", "z|"},
      {open, "abc", "\bxy\x1b", "abc|$"},
      {open, "", "a\t", "a|$"},
      {open, "", "\x01/.?*\n", "\x01/|!$"},
      {open, "abcdef", "<", "abcde|f"},
      {open, "abcdef", "x", "abcd|!"},
      {open, "abcdef", "[x", "x|bcd"},
      {number, "12", "3", "12|!"},
      {number, "", "a-.`5?", "-5|!!!$"},
      {decimal, "", "1.5.0", "1.50|!"},
      {path, "", "../a b_\\\x01", "..\\a b_\\|!"},
      {path, "", "\"'|;=@{}+", "\"'|;=@{}+|"},
      {name, "", "a.b/c\\", "a.bc|!!"},
  };
  for (const auto& [rules, initial, keys, expected] : cases) {
    // A fresh editor for each case, as text, cursor and insert mode carry over from key to key.
    LineEditor line(rules, initial);
    std::string marks;
    for (const char sign : keys) marks += Mark(line.Press(KeyFor(sign)));
    EXPECT_EQ(std::string(line.text()).insert(line.cursor(), "|") + marks, expected) << keys;
  }
}

TEST(Editing, ADate) {
  // A dash appears by itself after the second and fourth digits, and Backspace takes it away
  // together with the digit before it: "0105" gives "01-05-", and one Backspace leaves "01-0".
  // Enter is refused while the year lacks a digit, whereas F1 and Esc end an unfinished date.
  const std::pair<std::string, std::string> cases[] = {
      {"01051994\n", "01-05-1994$"},
      {"99999999\n", "99-99-9999$"},
      {"010519945", "01-05-1994!"},
      {"01051994\b\n", "01-05-199!"},
      {"0105", "01-05-"},
      {"0105\b", "01-0"},
      {"01\b", "0"},
      {"010\b", "01-"},
      {"\b1a-\t<*`", "1!!!!!"},
      {"12?", "12-$"},
      {"1\x1b", "1$"},
  };
  for (const auto& [keys, expected] : cases) {
    std::string date;
    std::string marks;
    for (const char sign : keys) marks += Mark(PressDateKey(date, KeyFor(sign)));
    EXPECT_EQ(date + marks, expected) << keys;
  }
}

}  // namespace
}  // namespace pins::test
