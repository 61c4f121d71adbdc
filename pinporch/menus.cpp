/*
 * Runs the main menu and the configuration menu, and carries out what is chosen in them. Both
 * menus loop: they draw the current league's box, run a popup and act on the item, until the item
 * that leaves is chosen. They work on the caller's catalog by reference, so changes made in one
 * menu show in the other and remain after the menus end. SavedScreen objects put back what a
 * submenu, a question or a started program covered.
 */
#include "pinporch/menus.h"

#include <optional>
#include <string>
#include <vector>

#include "pinporch/notices.h"
#include "pinporch/pick_list.h"
#include "platform/terminal.h"
#include "toolkit/dialogs.h"
#include "toolkit/launch.h"
#include "toolkit/menu.h"

namespace pins::pinporch {
namespace {

// The colours of everything drawn here, so that one choice of scheme settles them all.
struct Scheme {
  MenuColours menu;
  Attribute current_league;
  PickColours select_league;
  PickColours all_leagues;
};

constexpr Scheme kColourScheme{.menu = kColourMenu,
                               .current_league = kRedOnGrey,
                               .select_league = {kBlueOnGrey, kYellowOnRed},
                               .all_leagues = {kBlackOnCyan, kYellowOnRed}};
constexpr Scheme kMonochromeScheme{.menu = kMonochromeMenu,
                                   .current_league = kReversed,
                                   .select_league = {kPlain, kReversed},
                                   .all_leagues = {kReversed, kPlain}};

constexpr Area kCurrentLeagueBox{{19, 8}, {23, 72}};

// In the order of the items in MainPopup, because the index of the chosen item is cast to this
// type. A new item must go into the same place in both.
enum class MainItem { Load, Pintally, Pinsmith, Pinlore, Configuration, Help, Exit };

PopupMenu MainPopup(MenuColours colours) {
  return {.at = {9, 52},
          .width = 25,
          .title = "Main Menu",
          .colours = colours,
          .frame = FrameStyle::DoubleTop,
          .items = {{'L', "  Load Bowling League  "},
                    {'t', "  Run Pintally"},
                    {'s', "  Run Pinsmith"},
                    {'o', "  Run Pinlore"},
                    {'C', "  Configuration"},
                    {'H', "  Help"},
                    {'x', "  Exit"}}};
}

// Matches the order of the items in ConfigurationPopup, for the same cast.
enum class ConfigurationItem { Find, Show, Delete, Return };

PopupMenu ConfigurationPopup(MenuColours colours) {
  return {.at = {9, 26},
          .width = 28,
          .title = "Configuration Menu",
          .colours = colours,
          .frame = FrameStyle::DoubleTop,
          .items = {{'F', "  Find Leagues"},
                    {'S', "  Show Leagues"},
                    {'D', "  Delete League from list  "},
                    {'M', "  Return to Main Menu"}}};
}

// Esc only puts the bar back on the first item.
template <typename Item>
Item ShellMenuRun(const PopupMenu& menu) {
  while (true) {
    const MenuChoice choice = MenuRun(menu, {.any_letter_chooses = true, .click_margin = 1});
    // The cast relies on the index of a real choice, so an answer without one runs the menu again.
    if (choice.Chosen()) return static_cast<Item>(choice.index);
  }
}

class Menus {
 public:
  Menus(LeagueCatalog& catalog, const Scheme& scheme) : catalog_(catalog), scheme_(scheme) {}

  void MainMenu() {
    FillDesktop();
    while (true) {
      // Drawn again on each turn, since the last action may have changed the current league or the
      // total.
      ShowCurrentLeague();
      switch (ShellMenuRun<MainItem>(MainPopup(scheme_.menu))) {
        case MainItem::Load:
          // Without a pick the current league stays as it was.
          if (const auto index = SelectLeague()) catalog_.SelectCatalogLeague(*index);
          break;
        case MainItem::Pintally: StartProgram("pintally.exe"); break;
        case MainItem::Pinsmith: StartProgram("pinsmith.exe"); break;
        case MainItem::Pinlore: StartProgram("pinlore.exe"); break;
        case MainItem::Configuration: ConfigurationMenu(); break;
        case MainItem::Help: break;
        case MainItem::Exit: return;
      }
    }
  }

 private:
  void ConfigurationMenu() {
    // Restores the main menu's screen on return. MainMenu then draws the league box afresh, so an
    // older total in the restored screen does not stay.
    const SavedScreen covered;
    FillDesktop();
    while (true) {
      ShowCurrentLeague();
      switch (ShellMenuRun<ConfigurationItem>(ConfigurationPopup(scheme_.menu))) {
        case ConfigurationItem::Find: FindMoreLeagues(); break;
        case ConfigurationItem::Show:
          // This list is only for looking at: the index that is picked is dropped.
          PickLeague({"All Leagues", FrameStyle::DoubleSides, scheme_.all_leagues});
          break;
        case ConfigurationItem::Delete:
          // The index still fits the catalog because nothing changes the list between the pick and
          // the deletion.
          if (const auto index = SelectLeague()) catalog_.DeleteCatalogLeague(*index);
          break;
        case ConfigurationItem::Return: return;
      }
    }
  }

  void ShowCurrentLeague() const {
    const Attribute colour = scheme_.current_league;
    DrawBox({.area = kCurrentLeagueBox,
             .colour = colour,
             .frame = FrameStyle::DoubleTop,
             .title = "Current League",
             .shadow = false});
    WriteAt({20, 10}, "TOTAL:  " + std::to_string(catalog_.size()), colour);
    ShowCurrentLeagueLine({22, 10}, colour);
  }

  // What went past the frame would stay on the desktop when another league became current.
  void ShowCurrentLeagueLine(Position at, Attribute colour) const {
    const std::optional<LeagueEntry>& league = catalog_.current();
    if (!league) return;
    // The text may fill columns 10 to 71, which is 72 - 10 = 62 characters, and stops short of the
    // frame in column 72.
    const int room = kCurrentLeagueBox.last.column - at.column;
    WriteAt(at, LeftAligned("(" + league->file_stem + ") " + league->title, room), colour);
  }

  std::optional<int> SelectLeague() const {
    return PickLeague({"Select League", FrameStyle::DoubleTop, scheme_.select_league});
  }

  std::optional<int> PickLeague(const PickList& list) const {
    std::vector<std::string> lines;
    // One line for each league in list order, so the index of a picked line is also the league's
    // index in the catalog.
    for (const LeagueEntry& league : catalog_.list().entries) {
      // The titles line up behind a column of 13: a stem of eight letters takes 12 with its blanks
      // and brackets, which leaves one blank.
      lines.push_back(LeftAligned("  (" + league.file_stem + ")", 13) + league.title);
    }
    // PickListRun needs at least one item, so an empty list gets a notice instead and counts as no
    // pick.
    if (!lines.empty()) return PickListRun(list, lines);
    ShowNotice("There are no leagues in the list.");
    return std::nullopt;
  }

  void FindMoreLeagues() {
    const SavedScreen covered;
    const FieldAnswer path = AskLeaguePath(8);
    // Esc or an empty path leaves the list alone. Otherwise the leagues found are added to those
    // already listed.
    if (!path.Escaped() && !path.text.empty()) FindLeagues(path.text, catalog_);
  }

  // Without a current league the program is left to ask for one, so that a first can be created.
  void StartProgram(std::string_view name) const {
    const SavedScreen covered;
    std::vector<std::string> tail;
    if (const auto& league = catalog_.current()) {
      // The program is told the league's directory and file stem, not its title.
      tail = {"/P:" + league->directory, "/F:" + league->file_stem};
    }
    // When the launch reports false, a key is awaited before the saved screen covers what is being
    // shown.
    if (!LaunchProgram(name, tail)) ShellWaitAnyKey();
  }

  // Both references must stay valid for as long as the menus run.
  LeagueCatalog& catalog_;
  const Scheme& scheme_;
};

}  // namespace

void ShellMainMenu(LeagueCatalog& catalog, ColourMode mode) {
  // Both schemes are constants that last for the whole program, and the conditional gives one of
  // them rather than a copy, so the reference in Menus stays valid.
  Menus(catalog, mode == ColourMode::Colour ? kColourScheme : kMonochromeScheme).MainMenu();
}

}  // namespace pins::pinporch
