/*
 * Serves the function keys pressed while the bar stands on a line of the captain sheet.
 * ServeSheetKey looks up the row once and passes it on as a pointer, which is null where the line
 * has no bowler, so each helper that takes it must allow for that.
 */
#include "pintally/scores/match_keys.h"

#include "league/kit/hot_keys.h"
#include "league/kit/messages.h"
#include "league/kit/name_list.h"
#include "pintally/panels/info_boxes.h"
#include "pintally/upkeep/user_field.h"

namespace pins::pintally {
namespace {

constexpr std::string_view kContinueText = "Press 'Enter' to continue.";

void ShowBowlerRecordKey(State& state, const ScoreRow* row) {
  if (!row) return;
  const PopUp pop_up(state);
  ShowBowlerInfo(state, state.league.BowlerRecords[row->slot], Highlight::On);
  Acknowledge(state, kContinueText);
}

// Works from the side on show and not from a row, so it serves blank lines as well.
void ShowTeamRecordKey(State& state, const Side& side) {
  const PopUp pop_up(state);
  ShowLeagueTeamInfo(state, Highlight::On);
  ShowTeamValues(state, state.league.TeamTable[side.team], Highlight::On);
  Acknowledge(state, kContinueText);
}

void IncrementUserField(State& state, const ScoreRow* row) {
  const PopUp pop_up(state);
  BowlerRecord nobody;
  // Both arms are lvalues of one type, so this passes the league's own record and not a copy.
  // Without a bowler, `nobody` takes its place and is gone on return.
  AskUserField(state, row ? state.league.BowlerRecords[row->slot] : nobody);
}

std::optional<int> AskReplacement(State& state) {
  const PopUp pop_up(state);
  const Answer answer = Ask(state, "Enter Replacement Name:", kFullNameWidth, InputMode::Name);
  if (answer.IsWithheld()) return std::nullopt;

  const std::optional<FullName> name = SplitName(answer.InputText);
  if (!name) {
    Acknowledge(state, "Please enter First & Last Names! Press 'Enter' to continue.", Tone::Error);
    return std::nullopt;
  }
  const std::optional<int> slot = FindReplacement(state.league, *name);
  if (!slot) {
    Acknowledge(state, "No Match Found! Press 'Enter' to continue.", Tone::Error);
    // The list only helps the user to find the name; the result is still empty, and the key must
    // be pressed again.
    ShowNameList(state, NameList::Bowlers);
  }
  return slot;
}

// The newcomer takes over the games that are already in the row.
void EnterReplacementBowler(State& state, CaptainSheet& sheet, ScoreRow* row) {
  const std::optional<int> slot = AskReplacement(state);
  // The question comes before this test, so on a line without a bowler the answer is asked for but
  // changes nothing.
  if (!slot || !row) return;
  // Only the slot changes, so the posting credits all the row's games to the newcomer. The name
  // and average hang on the slot too, hence the full redraw.
  row->slot = *slot;
  DrawCaptainSheet(state, sheet);
}

}  // namespace

void ServeSheetKey(State& state, CaptainSheet& sheet, Key key, int line) {
  ScoreRow* const row = sheet.RowAt(line);
  switch (key) {
    case Key::F5: ShowBowlerRecordKey(state, row); break;
    case Key::F6: ShowTeamRecordKey(state, sheet.Shown()); break;
    case Key::F7: IncrementUserField(state, row); break;
    case Key::F8: EnterReplacementBowler(state, sheet, row); break;
    default: break;
  }
}

}  // namespace pins::pintally
