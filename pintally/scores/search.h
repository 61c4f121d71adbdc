// The search panel: how the user finds the bowlers to work on.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "league/kit/state.h"

namespace pins::pintally {

struct Search {
  BowlerFieldNumber SearchField;
  std::string SearchText;  // In upper case.
  bool passes_empty_slots = false;

  // Whether the field begins with the text, in any letter case.
  bool Matches(const BowlerRecord& bowler) const;
};

// Asks for one of the six personal fields and a text. Nothing after Esc.
std::optional<Search> SelectSearchField(State& state);

enum class Walk { GoOn, Stop };
enum class WalkEnd { Stopped, NoMoreMatches, NoMatch };

// Shows each matching slot in turn and hands it to `visit`.
WalkEnd WalkMatches(State& state, const Search& search,
                    const std::function<Walk(BowlerRecord&)>& visit);

// Asks whether to act on the match that is shown. Esc stops the walk; any answer but "Y" goes on.
Walk OfferMatch(State& state, std::string_view question, const std::function<Walk()>& act);

// Says that a walk has passed the last slot, and waits for Enter.
void ShowEndOfSearch(State& state, const Search& search, WalkEnd end);

// After a search by name or team, shows the names there are. False for any other search.
bool ShowNamesToChooseFrom(State& state, const Search& search);

struct Maintenance {
  std::string title;
  Topic topic;                    // For the matches; the panel has its own.
  bool finds_empty_slots = true;  // By a search for the last name "~".
};

// One search and one walk. Only a name or team that matches nothing is asked for again.
void MaintenanceSearch(State& state, const Maintenance& task,
                       const std::function<Walk(BowlerRecord&)>& visit);

}  // namespace pins::pintally
