// The one-line input that every typed answer goes through.
#pragma once

#include <string>

#include "league/kit/drawing.h"
#include "league/kit/state.h"
#include "platform/keys.h"

namespace pins {

struct Answer {
  std::string InputText;     // What was typed, even when Esc followed.
  Key KeyText = Key::Enter;  // What ended it: Enter, Esc or a click.
  bool EscapeStatus = false;

  bool IsYes() const { return InputText == "Y"; }
  // Esc, or nothing typed.
  bool IsWithheld() const { return EscapeStatus || InputText.empty(); }
};

// Clears `width` cells and reads an answer there. A key outside the mode sounds a tone.
Answer InputField(State& state, Position at, int width, InputMode mode, Ink ink = ink::kFormInput);

}  // namespace pins
