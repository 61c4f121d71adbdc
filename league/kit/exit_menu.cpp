/*
 * Runs the exit menu, its "are you sure" question and the trip to the command interpreter.
 */
#include "league/kit/exit_menu.h"

#include "league/kit/drawing.h"
#include "league/kit/menu.h"
#include "league/kit/messages.h"
#include "platform/child.h"
#include "platform/terminal.h"

namespace pins {

int SelectFromExitMenu(State& state, std::vector<std::string> lines) {
  // Set before the wait, because F1 takes its topic from here.
  state.screen.HelpTopic = state.program.exit_menu_topic;
  FillBackground(3, 17);
  return MenuSelect(state, DrawMenuBox(state, "      EXIT MENU     ", std::move(lines)))
      .SelectedRow;
}

bool UserIsSure(State& state) {
  const Answer answer = Confirm(state, "ARE YOU SURE? (Y/N):", Tone::Error);
  ShowKeyHelp(state);
  // Esc leaves a typed "Y" in the answer's text, so the text alone would not do.
  return answer.IsYes() && !answer.EscapeStatus;
}

void ShellToDos(State& state) {
  ScreenSave(state);
  ClearOrdinary();
  WriteOrdinaryLine("Type 'EXIT' to return to " + std::string(state.program.name));
  RunCommandInterpreter();
  ScreenRestore(state);
}

}  // namespace pins
