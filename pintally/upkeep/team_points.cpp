#include "pintally/upkeep/team_points.h"

#include "league/kit/messages.h"
#include "pintally/panels/info_boxes.h"
#include "pintally/rules/points.h"

namespace pins::pintally {
namespace {

// Asks until the answer is no more than one match can give.
Answer AskPointsWon(State& state) {
  const Count most = state.league.ConfigLines.PointsPerMatch();
  while (true) {
    Answer answer = Ask(state, "Points Won:", Length(std::to_string(most)), InputMode::Digits);
    if (answer.IsWithheld() || LeadingNumber(answer.InputText) <= most) return answer;
  }
}

// Each of these two returns false after Esc.

bool AskHighScore(State& state, std::string_view prompt, TeamRecord& team, TeamFieldNumber field) {
  const Answer answer = Ask(state, prompt, WidthOf(field), InputMode::Digits);
  if (!answer.IsWithheld() && LeadingNumber(answer.InputText) > team.Number(field)) {
    team.SetField(field, answer.InputText);
  }
  return !answer.EscapeStatus;
}

bool EnterResult(State& state, TeamRecord& team) {
  ShowTeamValues(state, team);
  const Answer won = AskPointsWon(state);
  if (won.IsWithheld()) return !won.EscapeStatus;
  PostPoints(team, LeadingNumber(won.InputText), state.league.ConfigLines);
  return AskHighScore(state, "High Team Single:", team, TeamFieldNumber::HighSingle) &&
         AskHighScore(state, "High Team Series:", team, TeamFieldNumber::HighSeries);
}

}  // namespace

void EnterTeamPoints(State& state) {
  ShowTitleBar(state, "Enter Team Points", WorkArea::Clear);
  state.screen.HelpTopic = Topic::TeamPoints;
  ShowLeagueTeamInfo(state);
  for (TeamRecord& team : state.league.TeamTable) {
    if (!team.IsEmptySlot() && !EnterResult(state, team)) return;
  }
}

}  // namespace pins::pintally
