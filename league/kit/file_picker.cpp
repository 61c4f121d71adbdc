/*
 * Lets the user pick one of a league's files by its stem. The screen is saved before the first
 * message and restored only after a choice.
 */
#include "league/kit/file_picker.h"

#include "league/kit/drawing.h"
#include "league/kit/menu.h"
#include "league/kit/messages.h"
#include "league/records/files.h"

namespace pins {

std::string DiskDir(State& state, std::string_view extension) {
  constexpr int kMostFiles = 10;

  ScreenSave(state);
  state.error.ProcedureName = "DiskDir";
  ShowMessageBox(state, "Gathering Directory Information...");
  const std::vector<std::string> stems = ListStems(state.league.LeaguePath, extension);
  if (stems.empty()) {
    Acknowledge(state, "NO FILES FOUND! Press 'Enter'", Tone::Error);
    return {};
  }

  std::vector<std::string> lines;
  // Rows keep the order of `stems`, so the selected row serves directly as an index below. The
  // tenth row is labelled "0) ".
  for (int row = 0; row < kMostFiles && row < std::ssize(stems); ++row) {
    lines.push_back(" " + RowNumber(row) + stems[row]);
  }
  ShowTitleBar(state, "Pintally/Pinlore Version " + std::string(VersionText), WorkArea::Clear);
  const Menu menu = DrawMenuBox(state, " FILES  MENU ", lines, {3, 32});
  ShowMessageBox(state, "Select a file or press 'ESC' to abort.");
  const Selection selection = MenuSelect(state, menu);
  // `ShowTitleBar` started the clock; it may run on only if a league is loaded.
  state.screen.clock_running = state.LeagueLoaded;

  if (selection.EscapeStatus) return {};
  ScreenRestore(state);
  return stems[selection.SelectedRow];
}

}  // namespace pins
