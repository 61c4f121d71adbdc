/*
 * Runs the main menu on the league that is open: each round asks for an item, runs its screen, and
 * returns to the menu. Choosing another league or another path leaves the loop, and the caller
 * then starts the league selection. The three items that edit the league first finish any save
 * that was cut short.
 */
#include "pinsmith/main_menu.h"

#include <algorithm>

#include "league/records/files.h"
#include "pinsmith/form/form_editor.h"
#include "pinsmith/league_size.h"
#include "pinsmith/panels/endings.h"
#include "pinsmith/panels/screens.h"
#include "pinsmith/panels/selection.h"
#include "platform/input.h"
#include "platform/text.h"
#include "toolkit/dialogs.h"
#include "toolkit/launch.h"

namespace pins::pinsmith {
namespace {

constexpr int kProgramInfoPage = 18;
constexpr HelpRun kMainMenuHelp{.first_page = 20, .count = 3};

// In the order of the menu.
enum class Item { Bowlers, Teams, Size, OtherLeague, OtherPath, Info, Help, Pintally, Exit };

Item AskItem(const Editor& editor) {
  const MenuChoice choice = MenuRun({.at = {7, 28},
                                     .width = 25,
                                     .title = "Main Menu",
                                     .colours = editor.InScheme(kColourMenu, kMonochromeMenu),
                                     .frame = FrameStyle::DoubleTop,
                                     .items = {{'B', "  Edit Bowler Data"},
                                               {'T', "  Edit Team Data"},
                                               {'L', "  Edit League Size"},
                                               {'S', "  Select Another League"},
                                               {'P', "  Change Path to League"},
                                               {'I', "  Program Info"},
                                               {'H', "  HELP"},
                                               {'R', "  Run Pintally"},
                                               {'E', "  Exit Program"}}});
  // The index is cast straight to Item, so the menu lines and the enumerators must keep the same
  // order: index 3, "Select Another League", becomes OtherLeague. Leaving the menu without a
  // choice counts as Exit, which still asks before it ends the program.
  return choice.Chosen() ? static_cast<Item>(choice.index) : Item::Exit;
}

// Keeps at most the last 11 characters and then drops everything up to the last separator.
// "C:\LEAGUES\TUESDAY" is first cut to "UES\TUESDAY" and then to "TUESDAY". Without a separator
// the search gives npos, and adding 1 wraps it to 0, so the text is kept whole.
std::string DisplayName(std::string_view league_base) {
  constexpr int kLongest = 11;
  league_base.remove_prefix(std::max(Length(league_base) - kLongest, 0));
  return std::string(league_base.substr(league_base.find_last_of("\\/") + 1));
}

void RunPintally(const Editor& editor) {
  FillDesktop(1);
  const bool load = Confirm("?? Load Current League ??", {kYellowOnBlue, kYellowOnRed});
  DrawSwapBox(kGreyOnBlue, 30, "Loading Pintally ....");

  std::vector<std::string> arguments;
  // The folder and the name travel as separate switches. With an empty path the first one is left
  // out.
  if (!editor.EditorLeaguePath.empty()) arguments.push_back("/P:" + editor.EditorLeaguePath);
  if (load) arguments.push_back("/F:" + DisplayName(editor.LeagueBase));
  // The Enter answers Pintally's start prompt.
  if (LaunchProgram("pintally.exe", arguments, load ? "\r" : "")) return;
  // Reached only when LaunchProgram returned false. Earlier keystrokes are thrown away so that the
  // wait needs a fresh one.
  FlushKeyboard();
  WaitAnyKey(kReversed);
}

// A save that a kill cut short while the league was open here, Pintally's run from here too, is
// finished before a screen reads the league, as it was when the league was opened.
void FinishLeftSave(const Editor& editor) {
  const Result<std::string> base = FinishLeagueSave(editor.FilesBase);
  // This ends the program, so returning from here means that the league can be read.
  if (!base) ExitWithoutLeague(editor.LeagueBase, base.error());
}

}  // namespace

void EditorMainMenu(Editor& editor) {
  DrawTitleLine();
  ClearKeyLine(editor);
  FillDesktop();
  // Drawn once, outside the loop, because both items that change the league also leave this
  // function.
  DrawNotice({.left = 25, .right = 55, .text_column = 28, .colour = kBlackOnCyan, .text_row = 21},
             "Current League:  " + DisplayName(editor.LeagueBase));
  while (true) {
    const Item item = AskItem(editor);
    const SavedScreen covered;
    // Checked before each edit and not just once on entry, since a run of Pintally from this menu
    // can leave a save unfinished in between.
    if (item == Item::Bowlers || item == Item::Teams || item == Item::Size) FinishLeftSave(editor);
    switch (item) {
      case Item::Bowlers: EditBowlers(editor); break;
      case Item::Teams: EditTeams(editor); break;
      case Item::Size: ChangeLeagueSize(editor); break;
      case Item::OtherLeague: return;
      case Item::OtherPath: EnterLeaguePath(editor); return;
      case Item::Info: ShowHelpPage(editor.help, kProgramInfoPage); break;
      case Item::Help: ShowHelpPages(editor.help, kMainMenuHelp); break;
      case Item::Pintally: RunPintally(editor); break;
      case Item::Exit:
        // A refusal drops out of the switch, and the menu comes up again.
        if (AskYesNo("?? Exit Pinsmith ??", kBlackOnCyan, kYellowOnRed)) ExitWithMessage("");
    }
  }
}

}  // namespace pins::pinsmith
