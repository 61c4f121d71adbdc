// Waiting for the user. The hot keys and the clock are served during every wait.
#pragma once

#include "league/kit/state.h"
#include "platform/keys.h"

namespace pins {

// The next key or click that is not a hot key.
Event ReadKey(State& state);

// The next key; clicks are passed over.
Key WaitForKey(State& state);

void WaitForEnter(State& state);

// Returns which of the two it was.
Key WaitForEnterOrEscape(State& state);

// Takes one key or click, if one is waiting, and tells whether it was Esc.
bool EscapeWasPressed(State& state);

// For long work: stands still until F10 if the pause key is on and has been pressed.
void ServePauseKey(State& state);

// A window over whatever the user is doing. At the end of its scope the screen, the cursor, the
// help topic and any noted error are as it found them.
class [[nodiscard]] PopUp {
 public:
  explicit PopUp(State& state);
  ~PopUp();

  PopUp(const PopUp&) = delete;
  PopUp& operator=(const PopUp&) = delete;

 private:
  State& state_;
  Screen screen_;
  ScreenState screen_state_;
  ErrorState error_state_;
};

}  // namespace pins
