/*
 * Runs the search panel and the walk over the league's bowlers that follows it.
 * `SelectSearchField` yields a field and a text, `WalkMatches` passes matching records to a
 * callback in table order, and the callback's answer decides whether the walk goes on. `WalkEnd`
 * then tells callers which message to show and whether another search makes sense.
 * `MaintenanceSearch` ties these steps together for tasks that work on bowlers one at a time.
 */
#include "pintally/scores/search.h"

#include "league/kit/messages.h"
#include "league/kit/name_list.h"
#include "pintally/panels/info_boxes.h"

namespace pins::pintally {

bool Search::Matches(const BowlerRecord& bowler) const {
  if (passes_empty_slots && bowler.IsEmptySlot()) return false;
  // Only the field is put in upper case here, so `SearchText` has to be so already: "SMI" finds
  // "Smith". An empty text is the start of any field and matches whatever gets this far.
  return UpperCase(bowler.GetField(SearchField)).starts_with(SearchText);
}

std::optional<Search> SelectSearchField(State& state) {
  state.screen.HelpTopic = Topic::SearchPanel;
  ShowBowlerInfo(state, BowlerRecord());
  ShowMessageBox(state, "Select Search Field");
  Menu menu = BowlerFieldMenu();
  // Cuts the menu after the line for `Spare`, so later fields can't be chosen.
  menu.ScreenLines.resize(IndexOf(BowlerFieldNumber::Spare) + 1);
  menu.digits_allowed = true;
  const Selection selection = MenuSelect(state, menu);
  if (selection.EscapeStatus) return std::nullopt;

  const auto field = FieldAt<BowlerFieldNumber>(selection.SelectedRow);
  ShowMessageBox(state, "Enter Search String");
  const Answer answer = InputField(state, PlaceOf(field), WidthOf(field), ModeOf(field));
  if (answer.EscapeStatus) return std::nullopt;
  return Search{field, UpperCase(answer.InputText)};
}

WalkEnd WalkMatches(State& state, const Search& search,
                    const std::function<Walk(BowlerRecord&)>& visit) {
  WalkEnd end = WalkEnd::NoMatch;
  ShowMessageBox(state, "Searching for Match...");
  for (BowlerRecord& bowler : state.league.BowlerRecords) {
    if (!search.Matches(bowler)) continue;
    // The first match moves the result off `NoMatch`, so a walk that runs out tells "none found"
    // from "none left".
    end = WalkEnd::NoMoreMatches;
    ShowBowlerInfo(state, bowler);
    // The callback gets a reference into `BowlerRecords`, so what it changes is changed in the
    // league itself.
    if (visit(bowler) == Walk::Stop) return WalkEnd::Stopped;
  }
  return end;
}

Walk OfferMatch(State& state, std::string_view question, const std::function<Walk()>& act) {
  const Answer answer = Confirm(state, question, Tone::Error);
  if (answer.EscapeStatus) return Walk::Stop;
  return answer.IsYes() ? act() : Walk::GoOn;
}

void ShowEndOfSearch(State& state, const Search& search, WalkEnd end) {
  if (end != WalkEnd::NoMatch) {
    Acknowledge(state, "NO MORE MATCHES! Press 'Enter'");
  } else if (search.SearchField == BowlerFieldNumber::Team && search.SearchText != kNoValue) {
    Acknowledge(state, "NO SUCH TEAM! Press 'Enter'", Tone::Error);
  } else {
    Acknowledge(state, "NO MATCH FOUND! Press 'Enter'", Tone::Error);
  }
}

bool ShowNamesToChooseFrom(State& state, const Search& search) {
  switch (search.SearchField) {
    case BowlerFieldNumber::LastName:
    case BowlerFieldNumber::FirstName: ShowNameList(state, NameList::Bowlers); return true;
    case BowlerFieldNumber::Team: ShowNameList(state, NameList::Teams); return true;
    default: return false;
  }
}

void MaintenanceSearch(State& state, const Maintenance& task,
                       const std::function<Walk(BowlerRecord&)>& visit) {
  ShowTitleBar(state, task.title, WorkArea::Keep);
  while (const std::optional<Search> search = SelectSearchField(state)) {
    const bool for_empty_slots =
        search->SearchField == BowlerFieldNumber::LastName && search->SearchText == kNoValue;
    if (search->SearchText.empty() || (for_empty_slots && !task.finds_empty_slots)) return;

    state.screen.HelpTopic = task.topic;
    const WalkEnd end = WalkMatches(state, *search, visit);
    if (end == WalkEnd::Stopped) return;
    ShowEndOfSearch(state, *search, end);
    if (end != WalkEnd::NoMatch || !ShowNamesToChooseFrom(state, *search)) return;
  }
}

}  // namespace pins::pintally
