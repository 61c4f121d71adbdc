#include "pintally/upkeep/options_editor.h"

#include <array>

#include "league/kit/errors.h"
#include "league/kit/league_files.h"
#include "league/kit/menu.h"
#include "league/kit/messages.h"
#include "pintally/panels/option_box.h"

namespace pins::pintally {
namespace {

// The name under which the options editor reports its errors.
constexpr std::string_view kModule = "PINSMITH";

constexpr std::string_view kOptionsTitle = "Options/Defaults";
constexpr std::string_view kNamesTitle = "Defaults Editor";

struct PageTexts {
  std::string_view menu_line;
  std::string_view title_bar;
  std::string_view box_title;  // As wide as the box is inside.
};

// In the order of `OptionPage`.
constexpr auto kPages = std::to_array<PageTexts>({
    {" 1) General           ", kOptionsTitle, "        GENERAL OPTIONS        "},
    {" 2) Printout          ", kOptionsTitle, "       PRINTOUT DEFAULTS       "},
    {" 3) Points            ", kOptionsTitle, "         POINT OPTIONS         "},
    {" 4) CLUB Scores       ", kOptionsTitle, "        'CLUB' OPTIONS         "},
    {" 5) Captain Sheet     ", kOptionsTitle, "      CAPTAIN SHEET OPTIONS    "},
    {" 6) USER Defined Menu ", kNamesTitle, "            USER FIELD DEFAULTS          "},
    {" 7) Divisions         ", kOptionsTitle, "       DIVISION OPTIONS        "},
    {" 8) Bowler Div. Names ", kNamesTitle, "        BOWLER DIVISION NAMES       "},
    {" 9) Team Div. Names   ", kNamesTitle, "         TEAM DIVISION NAMES        "},
});

std::string_view ValidKeys(OptionKind kind) {
  using enum OptionKind;
  switch (kind) {
    case YesNo: return "Y,N,+,-";
    case ClubType: return "T,S";
    case ListLength: return "0...9,*";
    case Title:
    case DivisionName: return "A-z, 0-9";
    default: return "0...9";
  }
}

// Edits a copy of the options until Esc. Returns it if any answer was given, even a dropped one.
std::optional<Options> EditPage(State& state, int page) {
  std::vector<OptionInfo> items;
  for (const OptionInfo& info : OptionTable()) {
    if (info.page == static_cast<OptionPage>(page)) items.push_back(info);
  }
  Options working = state.league.ConfigLines;
  ShowTitleBar(state, kPages.at(page).title_bar, WorkArea::Clear);
  OptionBox box(state, kPages.at(page).box_title, items, working);
  while (const OptionInfo* item = box.Select()) {
    if (!box.EditSelected(ValidKeys(item->kind))) break;
  }
  return box.answered() ? std::optional(working) : std::nullopt;
}

// Nothing after Esc.
std::optional<int> SelectPage(State& state) {
  std::vector<std::string> lines;
  lines.reserve(kPages.size());
  for (const PageTexts& page : kPages) lines.emplace_back(page.menu_line);

  ShowTitleBar(state, kOptionsTitle, WorkArea::Clear);
  const Menu menu = DrawMenuBox(state, " OPTIONS/DEFAULTS MENU", lines);
  ShowKeyHelp(state);
  const Selection selection = MenuSelect(state, menu);
  return selection.EscapeStatus ? std::nullopt : std::optional(selection.SelectedRow);
}

}  // namespace

void EditDefaults(State& state) {
  state.screen.HelpTopic = Topic::OptionsMenu;
  while (const std::optional<int> page = SelectPage(state)) {
    state.screen.HelpTopic = static_cast<Topic>(static_cast<int>(Topic::FirstOptionPage) + *page);
    const std::optional<Options> edited = EditPage(state, *page);
    if (!edited) continue;

    state.screen.HelpTopic = Topic::SaveOptions;
    if (!Confirm(state, "SAVE CHANGES? (Y/N):", Tone::Error).IsYes()) continue;
    state.league.ConfigLines = *edited;
    if (StatsErrorTrap(state, SaveConfigData(state), kModule, ErrorMode::Show)) return;
  }
}

}  // namespace pins::pintally
