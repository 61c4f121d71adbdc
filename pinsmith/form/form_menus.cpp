/*
 * Runs the menu bar over a form. MenuBar stores the buffer, opens an item and loads the current
 * record again after each one, so the menus may work on the slots and change form.number. What an
 * item returns steers the loop: Chosen opens the same item again, Left and Right go to a
 * neighbour, and Escaped ends the bar.
 */
#include "pinsmith/form/form_menus.h"

#include "pinsmith/form/form_search.h"
#include "pinsmith/grid/grid_editor.h"
#include "pinsmith/panels/date_dialogs.h"
#include "pinsmith/panels/file_update.h"
#include "pinsmith/panels/screens.h"
#include "pinsmith/recounts/recounts.h"
#include "pinsmith/rules/changes.h"
#include "platform/input.h"

namespace pins::pinsmith {
namespace {

// A title is drawn from `column`, but clicks count only within `hit`, which is narrower than the
// text.
struct BarTitle {
  int column;
  std::string_view text;
  Area hit;
};

// In the order of BarItem, whose values serve as the index here.
constexpr std::array<BarTitle, 3> kBarTitles = {{
    {1, "   Search    ", {{1, 1}, {1, 12}}},
    {15, "     Yearly Stats      ", {{1, 16}, {1, 36}}},
    {39, "   Help   ", {{1, 40}, {1, 47}}},
}};

template <typename Side>
void ChangeDatesGlobally(const Editor& editor) {
  using Week = typename Side::Week;
  const std::optional<DateChange> change = AskDateChange();
  // Nothing is updated when the dialog gives no dates or there is no weekly file.
  if (!change || !FileExists(editor.File(Side::kWeekFile))) return;
  UpdateFile<Week>(editor, Side::kWeekFile, "Updating Dates", [&](std::vector<Week>& weeks) {
    ReplaceValue(weeks, Week::Field::Date, change->old_date, change->new_date);
  });
}

template <typename Side>
void RangedDatabaseStats(Form<Side>& form) {
  if (!FileExists(form.editor.File(Side::kWeekFile))) return ShowMissingFile(kWeeksNotFound);
  if (RangedStatistics<Side>(form.editor, form.slots)) form.changed = true;
}

template <typename Side>
MenuChoice YearlyStatsMenu(Form<Side>& form) {
  const auto tasks = Side::kForm.stats_tasks;
  const MenuChoice choice = MenuRun({.at = {3, 15},
                                     .width = 23,
                                     .colours = kCyanMenu,
                                     .arrow_exit = true,
                                     .items = ItemsOf(tasks)});
  if (!choice.Chosen()) return choice;
  switch (tasks[choice.index].meaning) {
    case StatsTask::ShowWeeks:
      // Works on the slot itself, not on the buffer; MenuBar has stored before and loads
      // afterwards.
      EditYearlyStats<Side>(form.editor, form.slots[form.number], form.bounds);
      form.changed = true;
      break;
    case StatsTask::ChangeDates: ChangeDatesGlobally<Side>(form.editor); break;
    case StatsTask::RangedDatabase: RangedDatabaseStats(form); break;
  }
  return choice;
}

// This item has no menu under it, and opens the help at the page about the menus.
MenuChoice HelpMenu(const Editor& editor, HelpRun run) {
  constexpr int kPageAboutMenus = 2;
  switch (ClickAsKey(ReadEvent())) {
    case Key::Enter:
      // `run` is a copy, so the help opened with F1 keeps its own start page.
      run.start = kPageAboutMenus;
      ShowHelpPages(editor.help, run);
      return {MenuEnding::Escaped};
    case Key::Escape: return {MenuEnding::Escaped};
    case Key::Left: return {MenuEnding::Left};
    case Key::Right: return {MenuEnding::Right};
    // Any other key waits again: Chosen makes MenuBar open this item once more.
    default: return {MenuEnding::Chosen};
  }
}

template <typename Side>
MenuChoice RunBarItem(Form<Side>& form, BarItem item) {
  const SavedScreen covered;
  const BarTitle& title = kBarTitles.at(static_cast<int>(item));
  WriteAt({1, title.column}, title.text, kYellowOnBlue);
  if (item == BarItem::Search) return SearchMenu(form);
  if (item == BarItem::YearlyStats) return YearlyStatsMenu(form);
  return HelpMenu(form.editor, Side::kForm.help);
}

BarItem Neighbour(BarItem item, int step) {
  // With three titles, Help (2) and a step of 1 give 3, which wraps to Search (0).
  return static_cast<BarItem>(Wrapped(static_cast<int>(item) + step, kBarTitles.size()));
}

}  // namespace

std::optional<BarItem> BarItemAt(Position pointer) {
  for (std::size_t item = 0; item < kBarTitles.size(); ++item) {
    if (kBarTitles[item].hit.Holds(pointer)) return static_cast<BarItem>(item);
  }
  return std::nullopt;
}

template <typename Side>
void MenuBar(Form<Side>& form, BarItem item) {
  form.Store();
  while (true) {
    const MenuChoice choice = RunBarItem(form, item);
    form.Load(form.number);  // The item may have gone to another record, or given it new totals.
    switch (choice.ending) {
      case MenuEnding::Chosen: break;
      case MenuEnding::Escaped: return;
      case MenuEnding::Left: item = Neighbour(item, -1); break;
      case MenuEnding::Right: item = Neighbour(item, 1); break;
      case MenuEnding::ClickedOutside:
        // Row 1 is the bar; a click on another row leaves it.
        if (choice.pointer.row != 1) return;
        // A click between the titles, such as one in column 14, keeps the item.
        item = BarItemAt(choice.pointer).value_or(item);
    }
  }
}

// The template's body is not in the header, so each side needs its line here.
template void MenuBar(Form<TeamSide>&, BarItem);
template void MenuBar(Form<BowlerSide>&, BarItem);

}  // namespace pins::pinsmith
