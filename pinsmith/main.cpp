// Pinsmith, the league editor.
#include "pinsmith/main_menu.h"
#include "pinsmith/panels/colours.h"
#include "pinsmith/panels/editor.h"
#include "pinsmith/panels/endings.h"
#include "pinsmith/panels/selection.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "toolkit/switches.h"

namespace pins::pinsmith {
namespace {

constexpr std::string_view PackedHelpFile = "pinsmith.hlp";

void CheckMemory() {
  constexpr Count kLeastMemory = 153600;
  const Count free = FreeMemory();
  if (free < kLeastMemory) FatalError("Not enough memory, need 240+k", free);
}

// "/S" asks for a wait that a terminal has no need of.
Editor ParseCommandLine(const std::vector<Switch>& switches) {
  Editor editor{.ColourScreen = TerminalHasColours()};
  std::string name;
  for (const auto& [letter, value] : switches) {
    if (letter == 'M') editor.ColourScreen = false;
    if (letter == 'P') editor.EditorLeaguePath = WithSeparator(value);
    if (letter == 'F') name = value;
  }
  // A folder in the name goes on the end of the league path, as if it had come with "/P:".
  const PathParts given = TypedPath(name);
  editor.EditorLeaguePath += given.directory;
  editor.LeagueGiven = !given.name.empty();
  if (editor.LeagueGiven) {
    editor.LeagueBase = editor.EditorLeaguePath + std::string(given.name);
    const Result<std::string> opened = OpenLeague(editor.LeagueBase);
    if (!opened) ExitWithoutLeague(editor.LeagueBase, opened.error());
    editor.FilesBase = *opened;
  }
  return editor;
}

[[noreturn]] void EditorMain(const std::vector<Switch>& switches) {
  OpenTerminal("Pinsmith");
  ReportRunTimeFaults();
  CheckMemory();
  Editor editor = ParseCommandLine(switches);
  WriteAt({1, 1}, "Loading Pinsmith ... Please Wait", kPlain);
  Refresh();
  editor.help = OpenHelp(kRedOnGrey, PackedHelpFile);
  ShowTitleScreen(editor);
  while (true) {
    if (!editor.LeagueGiven) StartLeagueSelection(editor);
    EditorMainMenu(editor);
    editor.LeagueGiven = false;
  }
}

}  // namespace
}  // namespace pins::pinsmith

int main(int argc, char** argv) { pins::pinsmith::EditorMain(pins::ReadSwitches(argc, argv)); }
