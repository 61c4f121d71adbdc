// Pinporch, the league shell: keeps a list of leagues and starts the other programs on one of them.

#include <algorithm>
#include <string>
#include <vector>

#include "pinporch/config.h"
#include "pinporch/menus.h"
#include "pinporch/notices.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "toolkit/switches.h"

namespace pins::pinporch {
namespace {

// "/S" asks for a wait for the display's retrace, which a terminal does not have.
ColourMode ParseShellSwitches(const std::vector<Switch>& switches) {
  const bool monochrome = std::ranges::count(switches, 'M', &Switch::letter) > 0;
  return monochrome || !TerminalHasColours() ? ColourMode::Monochrome : ColourMode::Colour;
}

LeagueCatalog LeagueCatalogInit() {
  if (const Result<LeagueCatalog> saved = LoadShellConfig()) return *saved;
  LeagueCatalog catalog;
  FindLeagues(CurrentDirectory(), catalog);
  if (catalog.size() > 0) catalog.SelectCatalogLeague(0);
  return catalog;
}

[[noreturn]] void ShellMain(const std::vector<Switch>& switches) {
  OpenTerminal("Pinporch");
  LeagueCatalog catalog = LeagueCatalogInit();
  ShellMainMenu(catalog, ParseShellSwitches(switches));
  const Error error = SaveShellConfig(catalog);

  ClearOrdinary();
  if (Failed(error)) {
    WriteOrdinaryLine(std::string(ShellConfigFile) + " could not be written (error " +
                      std::to_string(static_cast<int>(error)) + "). The list was not saved.");
    WriteOrdinaryLine();
  }
  WriteOrdinaryLine("Thank you for using Pinporch.");
  WriteOrdinaryLine();
  EndProgram(Failed(error) ? ExitCode::Failure : ExitCode::Success);
}

}  // namespace
}  // namespace pins::pinporch

int main(int argc, char** argv) { pins::pinporch::ShellMain(pins::ReadSwitches(argc, argv)); }
