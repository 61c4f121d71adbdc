/*
 * Brings the user from the title screen to a league whose files can be worked on. The choice goes
 * through `SelectLeague`: find a directory with leagues, pick or type a name, then open it. The
 * results are left in the `Editor`, with `EditorLeaguePath` for the directory, `LeagueBase` for
 * the league as chosen and `FilesBase` for where its files really lie. Giving up on the way ends
 * the program, so `StartLeagueSelection` returns only with all three set.
 */
#include "pinsmith/panels/selection.h"

#include <array>

#include "league/records/files.h"
#include "pinsmith/panels/endings.h"
#include "pinsmith/panels/screens.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/input.h"
#include "toolkit/dialogs.h"

namespace pins::pinsmith {
namespace {

// Up to this many names are offered in a menu. With 18 or more the user types the name instead.
constexpr std::size_t kMostListedLeagues = 17;

// clang-format off
constexpr std::array<std::string_view, 12> kLogo = {
    "",
    "",
    "╔═══╗  ╦  ╔═╗ ╦  ╔═══╗  ╔═╦═╗  ╦  ╔═╦═╗  ╦  ╦",
    "╠═══╝  ║  ║ ║ ║  ╚═══╗  ║ ║ ║  ║    ║    ╠══╣",
    "╩      ╩  ╩ ╚═╝  ╚═══╝  ╩   ╩  ╩    ╩    ╩  ╩",
    "",
    "                              ┌┐    ┌┐    ┌┐",
    "                  ┌─────┐     ╞╡    ╞╡    ╞╡",
    "                 ┌┘ ∙ ∙ └┐   ┌┘└┐  ┌┘└┐  ┌┘└┐",
    "                 └┐  ∙  ┌┘   │  │  │  │  │  │",
    "                  └─────┘    └──┘  └──┘  └──┘",
    "═════════════════════════════════════════════",
};
// clang-format on

// Asks for other directories until one holds a league.
std::vector<std::string> LeagueNames(Editor& editor) {
  while (true) {
    std::vector<std::string> names = ListStems(editor.EditorLeaguePath, LeagueControlFile);
    // The list returned is never empty, so `PickLeague` has at least one item to show.
    if (!names.empty()) return names;

    const SavedScreen covered;
    DrawNotice({15, 65, 23, kWhiteOnRed}, "!! No Leagues Found,  Press ENTER !!");
    WaitAnyKey(kReversed);
    WriteAt({20, 25}, "  Press ESC to exit PINSMITH  ", kReversed);
    // `ExitWithMessage` does not return, so the next round runs only with a path that the user has
    // confirmed. The notice is gone by then, since `covered` ends with each round.
    if (!EnterLeaguePath(editor)) ExitWithMessage("");
  }
}

std::string PickLeague(const Editor& editor, const std::vector<std::string>& names) {
  PopupMenu menu{.at = {8, 32},
                 .width = 15,
                 .title = "Select League",
                 .colours = editor.InScheme(kColourMenu, kMonochromeMenu)};
  // The items keep the order of `names`, so the index chosen fits both lists. The name is taken
  // from `names` because the item text has four spaces before it.
  for (const std::string& name : names) menu.items.push_back({' ', "    " + name});
  const MenuChoice choice = MenuRun(menu);
  if (!choice.Chosen()) ExitWithMessage("No league selected.");
  return names[choice.index];
}

// Asks until the name is one of a league. A folder before it goes on the end of the league path,
// as with "/F:".
std::string AskLeagueName(Editor& editor) {
  while (true) {
    DrawNotice({16, 63, 19, kBlackOnCyan}, "Select League:");
    const FieldAnswer answer = EditField({.at = {11, 35},
                                          .colour = kBlackOnCyan,
                                          .rules = {.max_length = 60,
                                                    .allowed = kFileNameCharacters,
                                                    .dots = DotMode::Ordinary,
                                                    .separators = true},
                                          .mouse = false});
    if (answer.Escaped()) ExitWithMessage("No league selected");
    const PathParts typed = TypedPath(answer.text, kLongestFileName);
    const std::string directory = editor.EditorLeaguePath + std::string(typed.directory);
    if (FileExists(FilePath(directory, typed.name, LeagueControlFile))) {
      // The path changes only once the control file has been found. If it changed sooner, a
      // mistyped folder would stay in the path and the next try would be looked for below it.
      editor.EditorLeaguePath = directory;
      return std::string(typed.name);
    }
    ShowMissingFile(std::string(typed.directory).append(typed.name).append(" was not found."));
  }
}

void SelectLeague(Editor& editor) {
  const std::vector<std::string> names = LeagueNames(editor);
  const std::string name =
      names.size() <= kMostListedLeagues ? PickLeague(editor, names) : AskLeagueName(editor);
  // The name follows the path directly, so `EditorLeaguePath` must already end in its separator.
  editor.LeagueBase = editor.EditorLeaguePath + name;
  const Result<std::string> opened = OpenLeague(editor.LeagueBase);
  if (!opened) ExitWithoutLeague(name, opened.error());
  // This can differ from `LeagueBase`, so the league's files are to be reached through
  // `FilesBase`.
  editor.FilesBase = *opened;
}

}  // namespace

// The cut-short save is finished first because it decides the base under which the control file is
// looked for. An error from that step is passed on as it is, and `NotFound` is added here only
// when the step succeeded and the file is absent.
Result<std::string> OpenLeague(std::string_view league_base) {
  Result<std::string> base = FinishLeagueSave(league_base);
  if (!base || FileExists(*base + std::string(LeagueControlFile))) return base;
  return Error::NotFound;
}

void ShowTitleScreen(const Editor& editor) {
  FillRows("╬"_pc.front(), 1, 24, kReversed);
  DrawBox({{{2, 3}, {16, 54}}, kBlackOnCyan, FrameStyle::DoubleSides});
  int row = 3;
  for (const std::string_view line : kLogo) {
    WriteAt({row++, 7}, FromUtf8(line), editor.InScheme(kRedOnCyan, kBlackOnCyan));
  }
  // Written after the logo, whose tenth line also falls on row 12 and begins with 17 spaces that
  // would wipe these 12 characters.
  WriteAt({12, 7}, "Version 1.28", kBlackOnCyan);
  WriteAt({3, 27}, "Editor for Pintally 2.x", kBlackOnCyan);
  ClearKeyLine(editor);
  DrawBox({{{7, 58}, {12, 77}}, kYellowOnBlue, FrameStyle::Double});
  WriteAt({9, 61}, "Press ENTER to", kYellowOnBlue);
  WriteAt({10, 61}, "Select League", kYellowOnBlue);
  ReadEvent();
}

void StartLeagueSelection(Editor& editor) {
  FillDesktop();
  DrawTitleLine();
  SelectLeague(editor);
}

bool EnterLeaguePath(Editor& editor) {
  const FieldAnswer answer = AskLeaguePath(10, editor.EditorLeaguePath);
  // Stored after Esc too, so the old path survives only because the dialog then hands back the
  // text it was given.
  editor.EditorLeaguePath = answer.text;
  return !answer.Escaped();
}

}  // namespace pins::pinsmith
