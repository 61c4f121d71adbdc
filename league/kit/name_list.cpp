/*
 * Shows the names of a league's bowlers or teams as numbered pages and turns them by key until
 * Enter or Esc. The names are gathered once, before the loop, and each key then leads to a redraw
 * from that copy. `top`, the index of the page's first name, is the only thing that changes
 * between pages.
 */
#include "league/kit/name_list.h"

#include "league/kit/drawing.h"
#include "league/kit/hot_keys.h"
#include "platform/code_page.h"

namespace pins {
namespace {

constexpr int kPageLines = 10;

struct ListLayout {
  std::string_view title_bar;
  std::string_view box_title;
  int name_column;
  int page_up_column;
};

constexpr ListLayout kBowlerList = {"Valid Bowler Names", "         BOWLER NAME MENU           ",
                                    43, 68};
constexpr ListLayout kTeamList = {"Valid Team Names", "   TEAM NAME MENU   ", 42, 52};

std::vector<std::string> BowlerNames(const State& state) {
  const NameOrder order = state.program.always_lists_last_name_first
                              ? NameOrder::LastFirst
                              : NameOrderOf(state.league.ConfigLines);
  std::vector<std::string> names;
  for (const BowlerRecord& bowler : state.league.BowlerRecords) {
    // An empty slot still adds an entry: the number drawn beside a name is its index plus one, so
    // leaving a slot out would renumber all that follow.
    if (bowler.IsEmptySlot()) {
      names.emplace_back(order == NameOrder::LastFirst ? bowler.Text(BowlerFieldNumber::LastName)
                                                       : kNoValue);
    } else {
      names.push_back(BowlerName(bowler, order));
    }
  }
  return names;
}

std::vector<std::string> TeamNames(const League& league) {
  std::vector<std::string> names;
  for (const TeamRecord& team : league.TeamTable) {
    names.emplace_back(team.Text(TeamFieldNumber::Name));
  }
  return names;
}

void DrawPage(const State& state, const ListLayout& layout, const std::vector<std::string>& names,
              int top) {
  const int count = static_cast<int>(names.size());
  // Ten empty lines keep the box at full height even when the last page has fewer names.
  DrawTitledBox(state, {6, 37}, layout.box_title, std::vector<std::string>(kPageLines),
                ink::kPanelTitle);
  FillBackground(22, 24);
  Put(state, {24, 26}, "Press 'Enter' or 'ESC' to EXIT.", ink::kPanelBright);
  // Each hint appears only where there is a page to turn to. With 25 names, `top` 10 shows both,
  // and `top` 20 only the one for paging up.
  if (top + kPageLines < count) Put(state, {19, 38}, "PgDn/↓"_pc, ink::kPanelBright);
  if (top > 0) Put(state, {19, layout.page_up_column}, "PgUp/↑"_pc, ink::kPanelBright);

  for (int i = top; i < std::min(top + kPageLines, count); ++i) {
    const int row = 9 + i - top;
    Put(state, {row, 38}, PrintForm(i + 1), ink::kPanelText);
    Put(state, {row, layout.name_column}, names[i], ink::kPanelText);
  }
}

}  // namespace

void ShowNameList(State& state, NameList kind) {
  const bool bowlers = kind == NameList::Bowlers;
  const ListLayout& layout = bowlers ? kBowlerList : kTeamList;
  const std::vector<std::string> names = bowlers ? BowlerNames(state) : TeamNames(state.league);
  // The start of the last page: 25 names give 24 / 10 * 10 = 20, and 30 names also give 20, not an
  // empty page at 30. The `max` keeps an empty list at 0.
  const int last_top = std::max(static_cast<int>(names.size()) - 1, 0) / kPageLines * kPageLines;

  const PopUp pop_up(state);
  ShowTitleBar(state, layout.title_bar, WorkArea::Keep);
  // The keys may move `top` past either end, and the clamp brings it back before the next page is
  // drawn: from 20 of 25 names, PageDown gives 30 and then 20 again.
  for (int top = 0;; top = std::clamp(top, 0, last_top)) {
    DrawPage(state, layout, names, top);
    switch (WaitForKey(state)) {
      case Key::Enter:
      case Key::Escape: return;
      case Key::Down:
      case Key::PageDown: top += kPageLines; break;
      case Key::Up:
      case Key::PageUp: top -= kPageLines; break;
      case Key::Home: top = 0; break;
      case Key::End: top = last_top; break;
      default: break;
    }
  }
}

}  // namespace pins
