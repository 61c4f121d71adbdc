/*
 * Prints captain sheets in rounds, each of which asks for a device, one or two teams and a lane,
 * and then for a destination. The answers are gathered in a Fixture, which holds teams as indexes
 * into the league's table. PrintRound decides whether another round follows: Esc at the questions
 * or an unfinished printout ends the loop, but having no destination or no open printout starts a
 * new round.
 */
#include "pintally/printing/captain_sheets.h"

#include "league/kit/messages.h"
#include "league/kit/name_list.h"
#include "league/print/printout.h"
#include "pintally/sheets/captain_sheet.h"

namespace pins::pintally {
namespace {

constexpr std::string_view kModule = "PINBLANK";
constexpr std::string_view CaptainSheetFile = ".CAP";

// Adds the next team to the fixture; only the second may be left out. False after Esc.
bool AskTeam(State& state, Fixture& fixture) {
  // The fixture itself tells which team is being asked for, so the same function serves both.
  const bool first = fixture.teams.empty();
  while (true) {
    const Answer name =
        Ask(state, first ? "Team 1 Name:" : "Team 2 Name:", WidthOf(TeamFieldNumber::Name),
            InputMode::TeamName);
    if (name.EscapeStatus) return false;
    if (name.InputText.empty()) {
      // An empty first name is asked again. An empty second one succeeds and adds nothing, which
      // leaves a fixture of one team.
      if (first) continue;
      return true;
    }
    const std::optional<int> team = FindTeam(state.league, name.InputText);
    // A name can also match a slot that holds no team, so a match alone is not enough. Otherwise
    // the list of teams is shown and the question returns.
    if (team && !state.league.TeamTable[*team].IsEmptySlot()) {
      fixture.teams.push_back(*team);
      return true;
    }
    ShowNameList(state, NameList::Teams);
  }
}

// Nothing after Esc.
std::optional<Fixture> AskFixture(State& state) {
  Fixture fixture;
  if (!AskTeam(state, fixture)) return std::nullopt;
  const Answer lane = Ask(state, "Lane Number:", 2, InputMode::Digits);
  // The lane is asked between the two teams; the second AskTeam runs only if it was answered.
  if (lane.EscapeStatus || !AskTeam(state, fixture)) return std::nullopt;
  fixture.lane = lane.InputText;
  return fixture;
}

void Write(State& state, const Fixture& fixture, Printout& printout) {
  const Scoped keys(state.screen.hot_keys, kPrintingKeys);
  PrintCaptainSheet(state.league, fixture, printout.sheet(),
                    [&](std::string_view message) { printout.Announce(message); });
}

// Returns whether another round follows.
bool PrintRound(State& state) {
  ShowTitleBar(state, "Captain Sheets", WorkArea::Clear);
  const std::optional<OutputDevice> device = OutputDeviceMenu(state);
  if (!device) return false;
  state.screen.HelpTopic = Topic::CaptainSheets;
  const std::optional<Fixture> fixture = AskFixture(state);
  if (!fixture || !ReadyToPrint(state, "'Esc' to ABORT, any Other to Print")) return false;

  const auto destination = AskDestination(state, *device, "Sheet Name:", CaptainSheetFile);
  // Stays null both when no destination was given and when it could not be opened, so one test
  // covers the two.
  const auto printout = destination ? Printout::Open(state, *destination, kModule) : nullptr;
  if (!printout) return true;
  Write(state, *fixture, *printout);
  // The page is ejected before Finish, so it is out when the user reads that the sheet is
  // completed.
  printout->EjectPage();
  return printout->Finish(15, "Captain Sheet Completed. Press 'Enter' to Continue.");
}

}  // namespace

void MakeCaptainSheets(State& state) {
  while (PrintRound(state)) continue;
}

}  // namespace pins::pintally
