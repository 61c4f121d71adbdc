/*
 * Runs the captain sheet dialogue: asks for a pairing, lets the user fill in the sheet, asks
 * whether to post it, and starts again until no pairing is given. The scores live in the sheet's
 * own Match until then, so an abort simply drops them. Only PostCaptainSheet carries them into the
 * weekly records and the league's tables.
 */
#include "pintally/scores/match_entry.h"

#include "league/kit/errors.h"
#include "league/kit/messages.h"
#include "league/records/files.h"
#include "pintally/rules/match_posting.h"
#include "pintally/rules/posting.h"
#include "pintally/scores/match_keys.h"
#include "pintally/scores/match_screen.h"
#include "pintally/scores/match_teams.h"
#include "pintally/scores/series_entry.h"

namespace pins::pintally {
namespace {

void ShowLimits(const State& state) {
  const Options& options = state.league.ConfigLines;
  const Count best = options.Number(Option::MaximumStringScore);
  // The series limit is the string limit times the strings: 300 and 3 strings give 900.
  ShowMessageBox(state, "Max String =" + NumberText(best) +
                            ". Max Series =" + NumberText(best * options.StringsInSeries()) +
                            ". Max HNM =" + NumberText(options.Number(Option::MaximumHighNoMark)));
}

// False after Esc, which keeps the games entered before it.
bool EnterGames(State& state, CaptainSheet& sheet, int line) {
  // The line must hold a bowler, since the result of RowAt is used unchecked; WorkOnLine tests it
  // first.
  ScoreRow& row = *sheet.RowAt(line);
  const BowlerRecord& bowler = state.league.BowlerRecords[row.slot];
  ShowLimits(state);
  for (int game = 0; game < std::ssize(row.games); ++game) {
    const std::optional<std::string> entry =
        AskScoreEntry(state, bowler, OpenScoreCell(state, line, game), ink::kFormInput);
    // An empty text is an answer too, "not bowled", and sets begun; only a missing value means
    // Esc.
    if (entry) {
      row.games[game] = *entry;
      row.begun = true;
    }
    // Comes before the test for Esc, because OpenScoreCell has blanked the cell and the old entry
    // must be put back.
    DrawScores(state, sheet);
    if (!entry) return false;
  }
  return true;
}

// Does what the chosen line stands for, and returns the line that the bar goes to.
int WorkOnLine(State& state, CaptainSheet& sheet, int line) {
  // The bowlers' lines run from 0 to TeamSize - 1, so the line with index TeamSize is "Other
  // Team".
  if (line == state.league.TeamSize) {
    sheet.CaptainSheetTeam = 1 - sheet.CaptainSheetTeam;
    DrawCaptainSheet(state, sheet);
    return 0;
  }
  // A team short of bowlers leaves numbered lines without a row; the bar stays where it is.
  if (!sheet.RowAt(line)) {
    Acknowledge(state, "Blank Entry! Press 'Enter'", Tone::Error);
    return line;
  }
  if (!EnterGames(state, sheet, line)) return line;
  ToggleMenuHighlight(state, sheet.names, line);
  // After the last bowler's line this lands on "Other Team", so the user can go straight on to the
  // other side.
  return line + 1;
}

// Returns the match as it stands when the user presses Esc.
Match FillInSheet(State& state, const Pairing& pairing) {
  const bool by_average = state.league.ConfigLines.IsYes(Option::SortTeamByAverage);
  ShowMessageBox(state,
                 by_average ? "Sorting Bowlers by Average..." : "Sorting Bowlers by Surname...");
  CaptainSheet sheet = {.match = StartMatch(state.league, pairing)};
  DrawCaptainSheet(state, sheet);

  // Holds the sheet by reference, so a bowler changed with a key is in the match that is returned.
  const auto other_key = [&](Key key, int line) { ServeSheetKey(state, sheet, key, line); };
  for (int line = 0;;) {
    ShowCaptainSheetKeys(state);
    const Selection selection = MenuSelect(state, sheet.names, line, other_key);
    if (selection.EscapeStatus) return sheet.match;
    line = WorkOnLine(state, sheet, selection.SelectedRow);
  }
}

// A weekly record that cannot be written is reported, and the rest is posted all the same.
void PostCaptainSheet(State& state, const Match& match) {
  League& league = state.league;
  // Read once, so that all records of the match bear one date even if midnight passes meanwhile.
  const DateTime today = Now();
  for (const BowlerWeekRecord& week : BowlerWeeksOf(league, match, today)) {
    ShowMessageBox(state, "Processing: " + BowlerName(week, NameOrder::LastFirst));
    RefreshWhileBusy();
    // Tested inside the loop, so the names are shown even when no bowler records are kept.
    if (!KeepsBowlerWeeks(league.ConfigLines)) continue;
    StatsErrorTrap(state, AppendWeek(league, week), kMainModule, ErrorMode::Show);
  }
  if (KeepsTeamWeeks(league.ConfigLines)) {
    for (const TeamWeekRecord& week : TeamWeeksOf(league, match, today)) {
      StatsErrorTrap(state, AppendWeek(league, week), kMainModule, ErrorMode::Show);
    }
  }
  ShowMessageBox(state, "Processing Team Points");
  PostMatch(league, match);
}

}  // namespace

void EnterScoresByCaptainSheet(State& state) {
  state.screen.HelpTopic = Topic::CaptainSheetScores;
  // Checked before the loop, so no sheet is drawn for a team above kLargestTeam.
  if (state.league.TeamSize > kLargestTeam) {
    Acknowledge(state, "TEAM SIZE INVALID! Press 'Enter'", Tone::Error);
    return;
  }
  while (true) {
    ShowTitleBar(state, "Enter Scores by Captain Sheet", WorkArea::Clear);
    const std::optional<Pairing> pairing = AskPairing(state);
    if (!pairing) return;
    const Match match = FillInSheet(state, *pairing);
    const Answer answer =
        Ask(state, "(A)bort or (P)rocess (A/P):", 1, InputMode::AbortOrProcess, Tone::Error);
    // Esc counts as an abort, and no answer but "A" keeps the match from being posted. Either way
    // the loop asks for the next pairing.
    if (!answer.EscapeStatus && answer.InputText != "A") PostCaptainSheet(state, match);
  }
}

}  // namespace pins::pintally
