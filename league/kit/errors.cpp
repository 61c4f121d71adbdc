/*
 * Records a failed step in the shared state, shows it in a box and ends the program where the mode
 * asks for that. A successful outcome touches nothing, so an earlier note survives it.
 */
#include "league/kit/errors.h"

#include "league/kit/messages.h"

namespace pins {

bool StatsErrorTrap(State& state, Error outcome, std::string_view module, ErrorMode mode) {
  if (!Failed(outcome)) return false;
  state.error.LastError = outcome;
  state.error.ModuleName = module;
  if (mode == ErrorMode::Show || mode == ErrorMode::End) ShowError(state);
  if (mode == ErrorMode::End) ExitProgram(state, ExitCode::Failure);
  return true;
}

void ShowError(State& state) {
  ErrorState& error = state.error;
  std::string text = "ERROR" + NumberText(static_cast<int>(error.LastError));
  text.append(":").append(error.ModuleName).append(":").append(error.ProcedureName);
  Acknowledge(state, text + ". Press 'Enter'", Tone::Error);
  // The two names stay behind; a later failure replaces the module, but the procedure must be set
  // by its own step.
  error.LastError = Error::None;
}

void ExitProgram(const State& state, ExitCode code) {
  WriteOrdinaryLine(state.program.VersionLine());
  EndProgram(code);
}

void EndWithError(State& state, std::string_view message) {
  Acknowledge(state, message, Tone::Error);
  ExitProgram(state, ExitCode::Failure);
}

}  // namespace pins
