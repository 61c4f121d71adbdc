/*
 * Shows a window of figures on the loaded league and keeps it up until the user closes it. The
 * records are counted in one pass over the bowlers and one over the teams. Labels and figures are
 * placed separately at fixed positions, so a row that is moved or added has to change in both
 * DrawLabels and ShowDatabaseStats.
 */
#include "league/kit/database_stats.h"

#include "league/kit/drawing.h"
#include "league/kit/hot_keys.h"
#include "platform/input.h"
#include "platform/memory.h"

namespace pins {
namespace {

// The counts overlap and don't add up to the number of slots: one bowler can be among the males,
// the spares and the placed.
struct Census {
  int males = 0;
  int females = 0;
  int free_slots = 0;
  int spares = 0;
  int placed = 0;
  int free_teams = 0;
};

Census TakeCensus(const League& league) {
  using enum BowlerFieldNumber;
  Census census;
  for (const BowlerRecord& bowler : league.BowlerRecords) {
    if (bowler.Text(Sex) == "M") ++census.males;
    if (bowler.Text(Sex) == "F") ++census.females;
    // A slot that is in use but has no value for the sex counts as free too.
    if (bowler.IsEmptySlot() || bowler.Text(Sex) == kNoValue) ++census.free_slots;
    if (bowler.Text(Spare) == "Y") ++census.spares;
    // Goes by the bowler's own team field, without looking the team up in the table.
    if (!bowler.Text(Team).starts_with(EmptySlotChar)) ++census.placed;
  }
  for (const TeamRecord& team : league.TeamTable) {
    if (team.IsEmptySlot()) ++census.free_teams;
  }
  return census;
}

void DrawLabels(const State& state) {
  DrawFrame(state, {{6, 19}, {22, 60}}, ink::kPanel);
  FillBackground(23, 24);
  Put(state, {7, 33}, "Database Stats", ink::kPanelBright);
  Put(state, {13, 22}, "Bowler Stats", ink::kPanelBright);
  Put(state, {13, 47}, "Team Stats", ink::kPanelBright);
  PutLines(state, {9, 22}, {"Maximum Bowlers", "Maximum Teams", "Maximum Per Team"},
           ink::kPanelTitle);
  PutLines(state, {9, 47}, {"Actual", "Actual", "Actual"}, ink::kPanelLabel);
  PutLines(state, {15, 22}, {"Males", "Females", "Free", "Spares", "Placed"}, ink::kPanelLabel);
  Put(state, {15, 47}, "Free", ink::kPanelLabel);
  Put(state, {21, 22}, "Free Memory", ink::kPanelLabel);
  Put(state, {21, 44}, "Stack", ink::kPanelLabel);
  Put(state, {24, 26}, "Press 'Enter' or 'ESC' to EXIT.", ink::kPanelLabel);
}

// One below the other, each stopped at the largest number its width can show.
void PutFigures(const State& state, Position at, int width, std::initializer_list<Count> figures) {
  for (const Count figure : figures) {
    // A figure of 1200 in a width of 3 shows as 999, so it can't run into the frame or the next
    // column.
    Put(state, at, RightAligned(std::to_string(std::min(figure, Nines(width))), width),
        ink::kPanelText);
    ++at.row;
  }
}

}  // namespace

void ShowDatabaseStats(State& state) {
  if (!state.LeagueLoaded) return;
  const PopUp pop_up(state);
  ShowTitleBar(state, std::string(state.program.name) + " Statistics", WorkArea::Keep);
  DrawLabels(state);

  const League& league = state.league;
  const Census census = TakeCensus(league);
  // The limits stand in the left column and the league's actual sizes beside them, both in the
  // order of the labels.
  PutFigures(state, {9, 39}, 3, {state.MaxBowlers, kMostTeams, kLargestTeam});
  PutFigures(state, {9, 55}, 3, {league.SlotCount(), league.TeamCount, league.TeamSize});
  // This order has to follow the labels from "Males" to "Placed", as nothing else ties a number to
  // its name.
  PutFigures(state, {15, 31}, 3,
             {census.males, census.females, census.free_slots, census.spares, census.placed});
  PutFigures(state, {15, 55}, 3, {census.free_teams});
  PutFigures(state, {21, 35}, 6, {FreeMemory()});
  PutFigures(state, {21, 52}, 6, {FreeStack()});

  // Any key that was typed before the figures stood closes the window at once.
  const std::optional<Event> early = PollEvent();
  // With nothing waiting, or only a click, the window stays until Enter or Esc.
  if (!early || early->IsClick()) WaitForEnterOrEscape(state);
}

}  // namespace pins
