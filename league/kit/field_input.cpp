/*
 * Reads one typed answer key by key, redrawing the field before each wait. `InputField` looks up
 * the mode's rule once; then each key that neither ends the input nor deletes goes through
 * `Admit`, which returns the character to store or refuses it. The keys come from `ReadKey`, so
 * the clock and the hot keys keep working while a field is open.
 */
#include "league/kit/field_input.h"

#include <array>
#include <optional>

#include "league/kit/errors.h"
#include "league/kit/hot_keys.h"
#include "platform/files.h"
#include "platform/scoped.h"
#include "platform/terminal.h"
#include "platform/text.h"

namespace pins {
namespace {

using enum InputMode;

constexpr auto kInputRules = std::to_array<InputRule>({
    {.mode = Name, .characters = "~()*'/_- ", .letters = true},
    {.mode = FirstName, .characters = "~()*'/_- ", .letters = true},
    {.mode = Sex, .characters = "MF~"},
    {.mode = Division, .digits = true},
    {.mode = TeamName, .characters = " /!@#$%^&*()-+_~'", .digits = true, .letters = true},
    {.mode = Spare, .characters = "YN"},
    {.mode = Digits, .digits = true},
    {.mode = Pinfall, .digits = true},
    {.mode = Average, .characters = ".", .digits = true},
    {.mode = HighSeries, .digits = true},
    {.mode = HighSingle, .digits = true},
    {.mode = HighNoMark, .digits = true},
    {.mode = UserField, .digits = true},
    {.mode = ClubType, .characters = "TS"},
    {.mode = Score, .characters = "AVGHNMBO/-.+*", .digits = true},
    {.mode = AbortOrProcess, .characters = "AP"},
    {.mode = ListLength, .characters = "*", .digits = true},
    {.mode = AbortOrRetry, .characters = "AR"},
    {.mode = Signed, .characters = "+-", .digits = true},
    {.mode = FileName, .characters = kFileNameCharacters},
    {.mode = YesNo, .characters = "YN"},
    {.mode = LettersAndDigits, .digits = true, .letters = true},
    {.mode = PathName, .characters = kFileNameCharacters, .separators = true},
});

// The program's own rules are searched first and so win over a shared rule for the same mode. A
// mode found in neither table ends the program; `Date`, for one, has no shared rule.
const InputRule& RuleOf(State& state, InputMode mode) {
  for (const auto rules :
       {state.program.own_input_rules, std::span<const InputRule>(kInputRules)}) {
    const auto rule = std::ranges::find(rules, mode, &InputRule::mode);
    if (rule != rules.end()) return *rule;
  }
  EndWithError(state, "Unkown INPUT MODE -" + NumberText(static_cast<int>(mode)));
}

// The character that a typed one is stored as; nothing when the rule refuses it.
std::optional<char> Admit(const InputRule& rule, char typed) {
  const bool keeps_case =
      rule.mode == Name || rule.mode == FirstName || rule.mode == TeamName || rule.mode == PathName;
  // Folding comes before the check, which is why the table lists capitals only: for `Sex` a typed
  // "m" becomes "M" and passes.
  char c = keeps_case ? typed : UpperCase(typed);
  if (rule.mode == YesNo || rule.mode == Spare) {
    // Must also precede the check, since neither sign is in "YN". A "+" is stored as "Y", and so
    // `IsYes` holds for it.
    if (c == '+') c = 'Y';
    if (c == '-') c = 'N';
  }
  const bool allowed = (rule.digits && IsDigit(c)) || (rule.letters && IsLetter(c)) ||
                       (rule.separators && IsSeparator(c)) || Contains(rule.characters, c);
  return allowed ? std::optional(c) : std::nullopt;
}

}  // namespace

Answer InputField(State& state, Position at, int width, InputMode mode, Ink ink) {
  const InputRule& rule = RuleOf(state, mode);
  const Scoped cursor(Display().cursor, {});
  std::string text;
  while (true) {
    // With a width of 3, "12" leaves room and puts the cursor two columns along; "123" fills the
    // field and hides it.
    const bool has_room = Length(text) < width;
    Put(state, at, LeftAligned(text, width), ink);
    Display().cursor = {{at.row, at.column + Length(text)},
                        has_room ? CursorShape::Block : CursorShape::Hidden};

    const Event event = ReadKey(state);
    if (event.key == Key::Enter || event.key == Key::Escape || event.IsClick()) {
      // Blanks after a file's name are not part of it.
      if (mode == FileName || mode == PathName) text.resize(TrimRight(text).size());
      return {text, event.key, event.key == Key::Escape};
    }
    if (event.key == Key::Backspace) {
      if (!text.empty()) text.pop_back();
    } else if (const std::optional<char> character = Admit(rule, event.Character())) {
      // In a full field an admitted character is dropped without a tone; only a refused one beeps.
      if (has_room) text += *character;
    } else {
      Beep();
    }
  }
}

}  // namespace pins
