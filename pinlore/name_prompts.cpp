/*
 * Asks for a bowler or a team until the name typed is found in the league or the user presses Esc.
 * Both functions return a pointer into the league's own tables, good only while those are neither
 * reordered nor resized.
 */
#include "pinlore/name_prompts.h"

#include "league/kit/messages.h"
#include "league/kit/name_list.h"

namespace pins::pinlore {

const BowlerRecord* AskBowler(State& state) {
  while (true) {
    const Answer answer = Ask(state, "Bowler Name:", kFullNameWidth, InputMode::Name);
    if (answer.EscapeStatus) return nullptr;
    // An empty answer asks again without a message.
    if (answer.InputText.empty()) continue;

    const std::optional<FullName> name = SplitName(answer.InputText);
    if (!name) {
      Acknowledge(state, "NEED FIRST/LAST NAME - Press 'Enter'", Tone::Error);
      continue;
    }
    const std::optional<int> slot = FindBowler(state.league, name->last, name->first);
    if (slot) return &state.league.BowlerRecords[*slot];
    ShowNameList(state, NameList::Bowlers);
  }
}

const TeamRecord* AskTeam(State& state, NoTeam no_team) {
  while (true) {
    const Answer answer =
        Ask(state, "Team Name:", WidthOf(TeamFieldNumber::Name), InputMode::TeamName);
    if (answer.EscapeStatus) return nullptr;
    if (answer.InputText.empty()) continue;
    // Has to come before FindTeam, since an empty team slot bears this name.
    if (answer.InputText == kNoValue && no_team == NoTeam::Refused) continue;

    const std::optional<int> team = FindTeam(state.league, answer.InputText);
    if (team) return &state.league.TeamTable[*team];
    ShowNameList(state, NameList::Teams);
  }
}

}  // namespace pins::pinlore
