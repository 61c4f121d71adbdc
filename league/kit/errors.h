// What becomes of a failed step, and how the program ends.
#pragma once

#include <string_view>

#include "league/kit/state.h"
#include "platform/terminal.h"

namespace pins {

enum class ErrorMode {
  Note = 1,     // The caller decides what the failure means.
  Show = 2,     // The error box, and on with the work.
  Abandon = 3,  // As `Note`, for a caller that gives up the step in hand.
  End = 4,      // The error box, and the program ends.
};

// Takes the outcome of a step of `module`. A failure is noted for the error box and treated as the
// mode says. Returns whether the step failed.
bool StatsErrorTrap(State& state, Error outcome, std::string_view module, ErrorMode mode);

// Shows the error that was noted last, waits for Enter and forgets it.
void ShowError(State& state);

// Ends with the program's version line.
[[noreturn]] void ExitProgram(const State& state, ExitCode code = ExitCode::Success);

// Shows the message, waits for Enter and ends with a failure.
[[noreturn]] void EndWithError(State& state, std::string_view message);

}  // namespace pins
