// The box on rows 22 to 24 that holds every message and question.
#pragma once

#include <string_view>

#include "league/kit/field_input.h"
#include "league/kit/state.h"

namespace pins {

inline constexpr int kMessageRow = 23;

enum class Tone { Normal, Error };

// Takes away the box or the key help.
void ClearMessageArea();

void ShowMessageBox(const State& state, std::string_view text, Tone tone = Tone::Normal);

// Shows the message and waits for Enter.
void Acknowledge(State& state, std::string_view text, Tone tone = Tone::Normal);

// Shows the prompt with an input field behind it.
Answer Ask(State& state, std::string_view prompt, int width, InputMode mode,
           Tone tone = Tone::Normal);

// Asks for "Y" or "N".
Answer Confirm(State& state, std::string_view prompt, Tone tone = Tone::Normal);

// Asks until the answer is "Y" or "N", and tells whether it is "Y". Enter, Esc or a click alone
// decides nothing.
bool Decide(State& state, std::string_view prompt);

}  // namespace pins
