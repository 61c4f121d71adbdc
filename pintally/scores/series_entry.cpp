/*
 * Takes the scores of a series at the keyboard and posts them to the bowler's team, to the bowler
 * and, if the league keeps them, to its weekly records. `EnterScoresBySearchPanel` finds bowlers
 * through the search panel, and a match the user accepts goes from `AskSeries` through a check of
 * the totals to `PostSeriesScores`. Nothing is posted before the user has agreed to the totals.
 * Esc during entry drops the series and ends the walk.
 */
#include "pintally/scores/series_entry.h"

#include "league/kit/errors.h"
#include "league/kit/messages.h"
#include "league/records/files.h"
#include "pintally/rules/posting.h"
#include "pintally/scores/search.h"
#include "platform/code_page.h"
#include "platform/terminal.h"

namespace pins::pintally {
namespace {

constexpr Ink kBoxInk = ink::kMessageFrame;

void DrawSeriesBox(const State& state, int strings) {
  std::vector<std::string> lines = {
      "╔═══════════════════╗"_pc,
      "║   SERIES SCORES   ║"_pc,
      "╠══════════╦════════╣"_pc,
  };
  for (int i = 1; i <= strings; ++i) {
    lines.push_back("║ String "_pc + std::to_string(i) + " ║        ║"_pc);
  }
  lines.push_back("╚══════════╩════════╝"_pc);
  PutLines(state, {10, 31}, lines, kBoxInk);
}

std::optional<std::string> AskEntry(State& state, const BowlerRecord& bowler, Position place) {
  ShowMessageBox(state, "Avg:" + ShownAverage(bowler) +
                            " Valid Input: 0 to 9, HNM AVG BO . / + - * and 'Enter'");
  std::optional<std::string> entry = AskScoreEntry(state, bowler, place, kBoxInk);
  // The accepted entry can differ from what was typed, so it is drawn again, padded to the cell's
  // width to cover the old text.
  if (entry) Put(state, place, LeftAligned(*entry, kEntryWidth), kBoxInk);
  return entry;
}

std::optional<Series> AskSeries(State& state, const BowlerRecord& bowler) {
  const int strings = state.league.ConfigLines.StringsInSeries();
  DrawSeriesBox(state, strings);
  Series series;
  for (int i = 0; i < strings; ++i) {
    // The box starts at row 10 and has three lines above the first string, so string 1 is typed at
    // row 13. Column 44 leaves one blank after the inner border, which stands at 31 + 11 = 42.
    const std::optional<std::string> entry = AskEntry(state, bowler, {13 + i, 44});
    if (!entry) return std::nullopt;
    series.push_back(*entry);
  }
  return series;
}

bool TotalsAreRight(State& state, const SeriesTotals& totals) {
  const std::string question = "Bowler Total:" + NumberText(totals.bowler_total) +
                               " Team Total:" + NumberText(totals.team_total) + ". Ok? (Y/N):";
  return Decide(state, question);
}

void PostSeriesScores(State& state, BowlerRecord& bowler, const Series& series) {
  League& league = state.league;
  // A missing team doesn't end the posting: after the warning the bowler still gets the series,
  // and so does the weekly record where one is kept.
  if (!PostToTeam(league, bowler, series)) {
    Acknowledge(state, "WARNING: PINFALL LOST. No Team Found", Tone::Error);
  }
  PostToBowler(bowler, series, HighSeriesRule::AnySeries);
  if (KeepsBowlerWeeks(league.ConfigLines)) {
    const Error outcome = AppendWeek(league, WeekOf(bowler, series, Now()));
    StatsErrorTrap(state, outcome, kMainModule, ErrorMode::Show);
  }
}

Walk EnterSeriesScores(State& state, BowlerRecord& bowler) {
  state.screen.HelpTopic = Topic::SeriesScores;
  while (const std::optional<Series> series = AskSeries(state, bowler)) {
    // A "no" discards all the entries and asks for the series anew from the first string.
    if (!TotalsAreRight(state, TotalsOf(*series))) continue;
    PostSeriesScores(state, bowler, *series);
    return Walk::GoOn;
  }
  return Walk::Stop;
}

Walk OfferScores(State& state, BowlerRecord& bowler) {
  return OfferMatch(
      state, "MATCHED! Enter Scores? (Y/N):", [&] { return EnterSeriesScores(state, bowler); });
}

// An empty team walks the whole league; any other empty text, like "~", means that the user is
// done.
bool IsWorthWalking(const Search& search) {
  if (search.SearchText.empty()) return search.SearchField == BowlerFieldNumber::Team;
  return search.SearchText != kNoValue;
}

}  // namespace

std::optional<std::string> AskScoreEntry(State& state, const BowlerRecord& bowler, Position place,
                                         Ink ink) {
  while (true) {
    const Answer answer = InputField(state, place, kEntryWidth, InputMode::Score, ink);
    if (answer.EscapeStatus) return std::nullopt;
    if (auto entry = NormaliseEntry(answer.InputText, bowler, state.league.ConfigLines)) {
      return entry;
    }
    Beep();
  }
}

void EnterScoresBySearchPanel(State& state) {
  ShowTitleBar(state, "Enter Bowler Scores", WorkArea::Keep);
  while (std::optional<Search> search = SelectSearchField(state)) {
    if (!IsWorthWalking(*search)) return;
    search->passes_empty_slots = true;  // A series goes to a bowler, never to an empty slot.
    const WalkEnd end = WalkMatches(
        state, *search, [&](BowlerRecord& bowler) { return OfferScores(state, bowler); });
    if (end == WalkEnd::Stopped) return;
    // The list of names stands in for the message when a search by name or team matched nothing.
    // In the other cases the message is shown, and the panel opens again after either.
    const bool names_shown = end == WalkEnd::NoMatch && ShowNamesToChooseFrom(state, *search);
    if (!names_shown) ShowEndOfSearch(state, *search, end);
  }
}

}  // namespace pins::pintally
