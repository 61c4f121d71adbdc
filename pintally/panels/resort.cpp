/*
 * Shows the user a message before each sort starts, so that a wait on a large league is explained.
 */
#include "pintally/panels/resort.h"

#include "league/kit/messages.h"
#include "league/records/sorting.h"

namespace pins::pintally {

void ResortBowlers(State& state) {
  ShowMessageBox(state, "Sorting Bowler Database...");
  SortBowlersByName(state.league);
}

void ResortTeams(State& state) {
  ShowMessageBox(state, "Sorting Team Database...");
  SortTeamsByName(state.league);
}

}  // namespace pins::pintally
