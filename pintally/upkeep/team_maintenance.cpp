#include "pintally/upkeep/team_maintenance.h"

#include "league/kit/messages.h"
#include "league/kit/name_list.h"
#include "pintally/panels/info_boxes.h"
#include "pintally/panels/resort.h"
#include "pintally/rules/team_fields.h"
#include "pintally/scores/search.h"
#include "pintally/upkeep/setup.h"

namespace pins::pintally {
namespace {

using enum TeamFieldNumber;

// False after Esc in the title itself.
bool EditTitle(State& state) {
  const Answer wanted = Confirm(state, "Edit League Name? (Y/N):");
  if (wanted.EscapeStatus || !wanted.IsYes()) return true;

  const Answer answer = Ask(state, "Leage Name: ", kLongestTitle, InputMode::TeamName);
  if (answer.EscapeStatus) return false;
  state.league.LeagueTitle = TitleOrDefault(state, answer.InputText);
  ShowLeagueTeamInfo(state);
  ShowLeagueTitle(state, ink::kFormInput);
  return true;
}

// Asks until something is typed. Nothing after Esc.
std::optional<std::string> AskField(State& state, TeamFieldNumber field) {
  InputMode mode = InputMode::Digits;
  if (field == Name) mode = InputMode::TeamName;
  if (field == Handicap) mode = InputMode::Signed;
  while (true) {
    const Answer answer = InputField(state, PlaceOf(field), WidthOf(field), mode);
    if (answer.EscapeStatus) return std::nullopt;
    if (!answer.InputText.empty()) return answer.InputText;
  }
}

// Asks until an answer has been stored. False after Esc.
bool EditField(State& state, TeamRecord& team, TeamFieldNumber field) {
  while (const std::optional<std::string> text = AskField(state, field)) {
    if (EditTeamField(state.league, team, field, *text)) return true;
  }
  return false;
}

Walk EditFields(State& state, TeamRecord& team, bool& resort_needed) {
  Selection selection;
  while (true) {
    ShowKeyHelp(state);
    selection = MenuSelect(state, TeamFieldMenu(), selection.SelectedRow);
    if (selection.EscapeStatus) return Walk::GoOn;

    const auto field = FieldAt<TeamFieldNumber>(selection.SelectedRow);
    const bool stored = EditField(state, team, field);
    ShowTeamValues(state, team);
    if (!stored) return Walk::GoOn;
    if (field == Name) resort_needed = true;
  }
}

std::optional<std::string> AskSearchText(State& state) {
  ShowMessageBox(state, "Enter Team Name to Edit");
  ShowTeamLabels(state);
  return AskField(state, Name);
}

WalkEnd WalkTeams(State& state, std::string_view search_text, bool& resort_needed) {
  WalkEnd end = WalkEnd::NoMatch;
  ShowMessageBox(state, "Searching for Match...");
  for (TeamRecord& team : state.league.TeamTable) {
    if (!UpperCase(team.Text(Name)).starts_with(UpperCase(search_text))) continue;
    end = WalkEnd::NoMoreMatches;
    ShowTeamLabels(state);
    ShowTeamValues(state, team);
    const Walk walk = OfferMatch(state, "MATCHED! Edit Data? (Y/N):", [&] {
      return EditFields(state, team, resort_needed);
    });
    if (walk == Walk::Stop) return WalkEnd::Stopped;
  }
  return end;
}

}  // namespace

void EditTeamData(State& state) {
  ShowTitleBar(state, "Edit Team Data", WorkArea::Clear);
  state.screen.HelpTopic = Topic::EditTeam;
  ShowLeagueTeamInfo(state);
  if (!EditTitle(state)) return;

  bool resort_needed = false;
  while (const std::optional<std::string> search_text = AskSearchText(state)) {
    const WalkEnd end = WalkTeams(state, *search_text, resort_needed);
    if (end == WalkEnd::Stopped) break;
    if (end == WalkEnd::NoMatch) {
      ShowNameList(state, NameList::Teams);
    } else {
      Acknowledge(state, "No More Matches. Press 'Enter'");
    }
  }
  if (resort_needed) ResortTeams(state);
}

}  // namespace pins::pintally
