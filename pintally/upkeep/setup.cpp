#include "pintally/upkeep/setup.h"

#include "league/kit/errors.h"
#include "league/kit/league_files.h"
#include "league/kit/messages.h"
#include "league/kit/start_up.h"
#include "league/records/field_values.h"
#include "league/records/files.h"
#include "pintally/panels/bowler_form.h"
#include "pintally/panels/info_boxes.h"
#include "pintally/panels/resort.h"
#include "pintally/rules/team_fields.h"

namespace pins::pintally {
namespace {

using enum TeamFieldNumber;

// A league that has lost only its control file still has the files that setup writes anew. They
// are replaced only when the user says so; Enter keeps them.
bool MayReplaceLeftovers(State& state) {
  const League& league = state.league;
  std::string names;
  int found = 0;
  for (const std::string_view extension : {LeagueTeamFile, LeagueBowlerFile, LeagueConfigFile}) {
    if (!FileExists(league.File(extension))) continue;
    names.append(found++ == 0 ? "" : ", ").append(league.LeagueName).append(extension);
  }
  if (found == 0) return true;
  names += found == 1 ? " EXISTS! OK to REPLACE it? (Y/N):" : " EXIST! OK to REPLACE them? (Y/N):";
  return Confirm(state, names, Tone::Error).IsYes();
}

// Each of the questions below returns false after Esc.

bool AskTitle(State& state) {
  League& league = state.league;
  league = {.LeaguePath = league.LeaguePath,
            .LeagueName = league.LeagueName,
            .FilesBase = league.FilesBase};
  state.screen.HelpTopic = Topic::Setup;
  ShowLeagueTeamInfo(state);

  const Answer answer = Ask(state, "League Name: ", kLongestTitle, InputMode::TeamName);
  if (answer.EscapeStatus) return false;
  league.LeagueTitle = TitleOrDefault(state, answer.InputText);
  ShowLeagueTitle(state, ink::kFormInput);
  return true;
}

bool AskCount(State& state, Position place, int width, int& count) {
  do {
    const Answer answer = InputField(state, place, width, InputMode::Digits);
    if (answer.EscapeStatus) return false;
    count = static_cast<int>(LeadingNumber(answer.InputText));
  } while (count == 0);
  return true;
}

bool EnterLeagueData(State& state) {
  League& league = state.league;
  if (!AskTitle(state)) return false;
  while (AskCount(state, kTeamCountPlace, 2, league.TeamCount) &&
         AskCount(state, kTeamSizePlace, 1, league.TeamSize)) {
    if (!Decide(state, "Is League Data Correct? (Y/N):")) {
      if (!AskTitle(state)) return false;
    } else if (RefuseOversizedLeague(state)) {
      ClearMessageArea();
    } else {
      return true;
    }
  }
  return false;
}

bool AskTeamName(State& state, TeamRecord& team) {
  while (true) {
    const Answer answer = InputField(state, PlaceOf(Name), WidthOf(Name), InputMode::TeamName);
    if (answer.EscapeStatus) return false;
    if (const std::optional<std::string> name = TypedTeamName(answer.InputText)) {
      team.SetField(Name, *name);
      Put(state, PlaceOf(Name), team.GetField(Name), ink::kFormInput);
      return true;
    }
  }
}

// Esc, like an empty answer, gives what an empty team slot holds.
Answer AskWithDefault(State& state, TeamFieldNumber field, InputMode mode) {
  Answer answer = InputField(state, PlaceOf(field), WidthOf(field), mode);
  if (answer.IsWithheld()) {
    answer.InputText = BlankTeam().Text(field);
    Put(state, PlaceOf(field), BlankTeam().GetField(field), ink::kFormInput);
  }
  return answer;
}

void AskDivision(State& state, TeamRecord& team) {
  ShowMessageBox(state, "Enter Team Division (1 to 9).");
  do {
    team.SetField(Division, AskWithDefault(state, Division, InputMode::Digits).InputText);
  } while (!IsDivision(team.Text(Division)));
}

bool AskHandicap(State& state, TeamRecord& team) {
  ShowMessageBox(state, "Enter Team Handicap (-99 to +99). Default is 0.");
  while (true) {
    const Answer answer = AskWithDefault(state, Handicap, InputMode::Signed);
    if (const std::optional<std::string> handicap = HandicapText(answer.InputText)) {
      team.SetField(Handicap, *handicap);
      return !answer.EscapeStatus;
    }
  }
}

bool EnterTeam(State& state, int number, TeamRecord& team) {
  ShowMessageBox(state, "Enter Team Name #" + NumberText(number));
  for (const TeamFieldNumber field : AllFields<TeamFieldNumber>()) {
    if (field != Name) Put(state, PlaceOf(field), team.GetField(field), ink::kForm);
  }
  if (!AskTeamName(state, team)) return false;
  AskDivision(state, team);
  return AskHandicap(state, team);
}

void ShowInitializing(const State& state, int box_width, int column, const std::string& text) {
  ShowMessageBox(state, Blanks(box_width));
  Put(state, {kMessageRow, column}, text, ink::kErrorMessage);
}

void EnterInitialTeams(State& state) {
  League& league = state.league;
  do {
    ShowInitializing(state, 30, 28, "Initializing Team Entry:" + NumberText(league.TeamCount));
    league.TeamTable.assign(league.TeamCount, BlankTeam());
    for (int i = 0; i < league.TeamCount; ++i) {
      if (!EnterTeam(state, i + 1, league.TeamTable[i])) break;
    }
  } while (!Decide(state, "Is Team Data Correct? (Y/N):"));
}

void EnterInitialBowlers(State& state) {
  League& league = state.league;
  const int slots = league.SlotCount();
  ShowTitleBar(state, "Bowler Display", WorkArea::Clear);
  do {
    ShowInitializing(state, 33, 27, "Initializing Bowler Entry:" + NumberText(slots));
    league.BowlerRecords.assign(slots, NewLeagueBowler());
    for (int i = 0; i < slots; ++i) {
      ShowMessageBox(state,
                     "BOWLER" + NumberText(i + 1) + "," + NumberText(slots - i - 1) + " TO GO");
      if (!EnterBowlerForm(state, league.BowlerRecords[i])) break;
    }
  } while (!Decide(state, "Is Bowler Data Correct? (Y/N):"));
}

// Until the league's files are saved, it is still a new one.
void SaveNewLeague(State& state) {
  ResortTeams(state);
  ResortBowlers(state);
  while (Failed(SaveLeagueFiles(state))) {
    ShowError(state);
    const Answer answer =
        Ask(state, "Abort or Retry? (A/R)", 1, InputMode::AbortOrRetry, Tone::Error);
    if (answer.InputText == "A") return;
  }
  if (Failed(SaveConfigData(state))) ShowError(state);
  state.LeagueLoaded = true;
}

}  // namespace

void LeagueSetup(State& state) {
  ShowTitleBar(state, "League Setup", WorkArea::Clear);
  if (!MayReplaceLeftovers(state) || !EnterLeagueData(state)) return;
  EnterInitialTeams(state);
  EnterInitialBowlers(state);
  SaveNewLeague(state);
}

std::string TitleOrDefault(const State& state, const std::string& answer) {
  return answer.empty() ? state.program.VersionLine() : answer;
}

}  // namespace pins::pintally
