/*
 * Runs the search menu, which either goes to a record by its number or browses the records that
 * match a text. SearchMenu asks for the text; for a search with a field, BrowseMatches then edits
 * the matching records until Esc, with PgUp and PgDn leading from match to match. The result is
 * left in form.number, and the caller has to load that record.
 */
#include "pinsmith/form/form_search.h"

#include "pinsmith/panels/screens.h"
#include "pinsmith/rules/search.h"

namespace pins::pinsmith {
namespace {

constexpr Position kMenuCorner{3, 2};
constexpr int kMenuWidth = 15;

FieldAnswer AskSearchText(const Search& search) {
  DrawBox({.area = {{3, 18}, {5, search.box_right}}, .colour = kYellowOnCyan, .shadow = false});
  WriteAt({4, 20}, search.field ? "Search for:" : "Go to Record:", kYellowOnCyan);
  return EditField({.at = {4, search.text_column},
                    .colour = kYellowOnCyan,
                    .rules = {.max_length = search.width, .allowed = search.characters}});
}

template <typename Side>
void TurnToMatch(Form<Side>& form, const Query& query, int step) {
  // Stored first, so that the search sees the edits just made.
  form.Store();
  // Starts one step away, or the current record could be found again.
  const std::optional<int> match = FindMatch(form.slots, query, form.number + step, step);
  if (!match) Beep();
  // Without a match the same record is loaded again.
  form.Load(match.value_or(form.number));
}

template <typename Side>
void BrowseMatches(Form<Side>& form, const Query& query) {
  const std::optional<int> first = FindMatch(form.slots, query, 0, 1);
  if (!first) {
    return ShowNotice({24, 55, 29, kBlackOnCyan, FrameStyle::Double}, "!! No Matches Found !!");
  }
  form.field = 0;
  form.Load(*first);
  while (true) {
    const Event event = form.EditCurrentField();
    const bool help_or_click = event.key == Key::F1 || event.IsClick();
    // Tested on the raw event, so where the Side refuses clicks, the key line does not answer them
    // either.
    if (help_or_click && !Side::kForm.browse_takes_help_and_clicks) continue;
    switch (const Key key = KeyOf(event, kFormKeyLine)) {
      case Key::Escape: return form.Store();
      case Key::PageUp: TurnToMatch(form, query, -1); break;
      case Key::PageDown: TurnToMatch(form, query, 1); break;
      case Key::F1: ShowHelpPages(form.editor.help, Side::kForm.help); break;
      case Key::LeftClick: form.ClickField(event.pointer); break;
      // The result is dropped: a key that does not move the bar does nothing here.
      default: form.MoveBar(key);
    }
  }
}

}  // namespace

template <typename Side>
MenuChoice SearchMenu(Form<Side>& form) {
  const auto searches = Side::kForm.searches;
  const MenuChoice choice = MenuRun({.at = kMenuCorner,
                                     .width = kMenuWidth,
                                     .colours = kCyanMenu,
                                     .arrow_exit = true,
                                     .items = ItemsOf(searches)});
  if (!choice.Chosen()) return choice;

  const Search& search = searches[choice.index].meaning;
  WriteAt({kMenuCorner.row + choice.index, kMenuCorner.column},
          LeftAligned(searches[choice.index].text, kMenuWidth), kCyanMenu.bar);
  const FieldAnswer answer = AskSearchText(search);
  if (!search.field) {
    const Count number = PlainNumber(answer.text);
    // Users count from 1: typing 12 leads to slot 11. The range is tested before the cast, and a
    // number outside the slots changes nothing.
    if (number >= 1 && number <= form.SlotCount()) form.number = static_cast<int>(number) - 1;
  } else if (answer.LastKey.key == Key::Enter) {
    BrowseMatches(form, {*search.field, answer.text});
  }
  return choice;
}

template MenuChoice SearchMenu(Form<TeamSide>&);
template MenuChoice SearchMenu(Form<BowlerSide>&);

}  // namespace pins::pinsmith
