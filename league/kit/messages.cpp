/*
 * Draws messages and questions in a centred, framed box and passes the questions on to the input
 * field. Both kinds go through DrawBox, which clears the area first, so a narrow box leaves no
 * edges of a wider one. Decide repeats Confirm, which is Ask with a field of one character.
 */
#include "league/kit/messages.h"

#include "league/kit/drawing.h"
#include "league/kit/hot_keys.h"
#include "platform/terminal.h"

namespace pins {
namespace {

constexpr int kTopRow = kMessageRow - 1;
constexpr int kBottomRow = kMessageRow + 1;

// Returns where the input field starts.
Position DrawBox(const State& state, std::string_view text, int field_width, Tone tone) {
  ClearMessageArea();
  const int inside = Length(text) + field_width;
  // With 20 characters of text and a field of 1, `inside` is 21 and `left` is 29: the text starts
  // in column 31, the field in 52, after one blank, and the frame closes in 53.
  const int left = 40 - (inside + 1) / 2;
  DrawFrame(state, {{kTopRow, left}, {kBottomRow, left + inside + 3}}, ink::kMessageFrame);
  Put(state, {kMessageRow, left + 2}, text,
      tone == Tone::Error ? ink::kErrorMessage : ink::kMessage);
  return {kMessageRow, left + 3 + Length(text)};
}

}  // namespace

void ClearMessageArea() {
  // Column 1 of the top row tells which backdrop the screen has, so the cleared rows match what
  // surrounds them.
  if (Display().At({kTopRow, 1}).character == BackgroundChar) {
    FillBackground(kTopRow, kBottomRow);
  } else {
    Display().Fill(Rows(kTopRow, kBottomRow), {});
  }
}

void ShowMessageBox(const State& state, std::string_view text, Tone tone) {
  DrawBox(state, text, 0, tone);
}

void Acknowledge(State& state, std::string_view text, Tone tone) {
  ShowMessageBox(state, text, tone);
  WaitForEnter(state);
}

Answer Ask(State& state, std::string_view prompt, int width, InputMode mode, Tone tone) {
  return InputField(state, DrawBox(state, prompt, width, tone), width, mode, ink::kMessageFrame);
}

Answer Confirm(State& state, std::string_view prompt, Tone tone) {
  return Ask(state, prompt, 1, InputMode::YesNo, tone);
}

bool Decide(State& state, std::string_view prompt) {
  while (true) {
    const Answer answer = Confirm(state, prompt);
    if (!answer.IsWithheld()) return answer.IsYes();
  }
}

}  // namespace pins
