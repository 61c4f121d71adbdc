/*
 * Runs the screen on which one owner's weekly records are edited page by page. Run loops: the grid
 * edits a cell, the event becomes a key, and Handle carries out the command or moves the bar. The
 * pager holds the weeks of the page, the grid works on that same list, and owner_ is the caller's
 * own record, so new totals reach it directly. Edits stay in memory until the pager writes them,
 * which is why turning the page, recounting and leaving a changed page ask about saving first.
 */
#include "pinsmith/grid/grid_editor.h"

#include <algorithm>

#include "pinsmith/grid/grid.h"
#include "pinsmith/grid/grid_view.h"
#include "pinsmith/grid/undelete.h"
#include "pinsmith/panels/date_dialogs.h"
#include "pinsmith/panels/screens.h"
#include "pinsmith/recounts/recounts.h"
#include "toolkit/fields.h"

namespace pins::pinsmith {
namespace {

constexpr Key kErase = AltKey('D');
constexpr Key kNewDate = AltKey('N');
constexpr Key kRanged = AltKey('R');
constexpr Key kRecount = AltKey('T');
constexpr Key kUndelete = AltKey('U');

constexpr std::array<HotSpot, 5> kHotSpots = {{
    {{{1, 1}, {1, 48}}, Key::F10},
    {{{25, 1}, {25, 14}}, Key::F1},
    {{{25, 18}, {25, 30}}, Key::F2},
    {{{25, 77}, {25, 77}}, Key::PageDown},
    {{{25, 79}, {25, 79}}, Key::PageUp},
}};

// The key that the chosen item stands for.
template <typename Side>
Key AskCommand(const Editor& editor) {
  // In the order of the items below, since the chosen index picks the key: the fifth item, index
  // 4, gives kNewDate.
  constexpr std::array kKeys = {kRanged, kErase, kRecount, kUndelete, kNewDate, Key::F1, Key::F2};
  const SavedScreen covered;
  DrawGridMenuTitle(48, kYellowOnBlue);
  const MenuChoice choice =
      MenuRun({.at = {3, 3},
               .width = 38,
               .colours = editor.InScheme(kCyanMenu, kMonochromeMenu),
               .items = {{'S', AroundNoun<Side>("  Calculate Ranged ", " Statistics")},
                         {'D', "  Delete Highlighted Entry"},
                         {Side::kNoun.front(), AroundNoun<Side>("  Recalculate ", " Totals")},
                         {'U', AroundNoun<Side>("  Undelete ", " Record(s)")},
                         {'C', "  Change Date for Highlighted Entry"},
                         {'H', "  HELP"},
                         {'X', "  EXIT"}}});
  return choice.Chosen() ? kKeys.at(choice.index) : Key::Escape;
}

template <typename Side>
class GridEditor {
 public:
  using Owner = typename Side::Owner;

  GridEditor(const Editor& editor, Owner& owner, const Bounds& bounds)
      : editor_(editor), owner_(owner), bounds_(bounds) {}

  void Run() {
    DrawScreen();
    ShowFirstPage();
    while (!ended_) {
      const Event event = grid_.EditWeekCell();
      ShowEditorClock();
      const Key key = KeyOf(event, kHotSpots);
      if (key == Key::LeftClick) grid_.ClickCell(event.pointer);
      Handle(key == Key::F10 ? AskCommand<Side>(editor_) : key);
    }
  }

 private:
  void DrawScreen() const {
    DrawGridScreen(Side::kGrid, Side::NameOf(owner_) + "'s Yearly Statistics", colours_.box);
  }

  void Handle(Key key) {
    if (key == kErase) ToggleErased(grid_.ChangeCurrentWeek(), owner_);
    if (key == kNewDate) ChangeDate();
    if (key == kRanged || key == kRecount) Recount(key);
    if (key == kUndelete) Undelete();
    if (key == Key::PageDown) PageDown();
    if (key == Key::PageUp) PageUp();
    if (key == Key::F1) ShowHelpPages(editor_.help, Side::kGrid.help);
    if (key == Key::F2) Leave();
    if (key == Key::F4) ShowFreeMemory({14, 45});
    if (key == Key::AltF1) RunCommandPrompt();
    // MoveBar ignores the command keys. That matters when a command has just left the page empty,
    // since a step would then index into an empty list.
    grid_.MoveBar(key);
  }

  // Starts on the page that was just read, or ends the editor when that is empty.
  void ShowPage() {
    ended_ = pager_.slots().empty();
    if (!ended_) return grid_.Reset();
    DrawScreen();
    const std::string text = "Could not find yearly statistics for " + Side::NameOf(owner_);
    // Centres on column 40: a text of 50 characters gives half 25, so it starts at 15 in a box
    // from 12 to 68.
    const int half = Length(text) / 2;
    ShowNoticeWithPrompt({37 - half, 43 + half, 40 - half, colours_.bar, FrameStyle::Single, 12},
                         text);
  }

  void ShowFirstPage() {
    pager_.TurnToFirst();
    ShowPage();
  }

  // False when the user wanted the edits saved and they could not be: the page must stay then.
  bool OfferToSave() {
    // True when nothing changed, on a no, or after a write that worked.
    return !grid_.page_changed || !Confirm(kSaveQuestion, kWriteQuestion) ||
           pager_.WriteChangedWeeks();
  }

  void PageDown() {
    // Tested first, so that nobody is asked to save when there is no page to go to.
    if (!pager_.MayGoOn()) return Beep();
    if (!OfferToSave()) return;
    pager_.TurnForward() ? ShowPage() : Beep();
  }

  void PageUp() {
    if (!OfferToSave()) return;
    if (pager_.OnFirstPage()) return Beep();
    pager_.TurnBack();
    ShowPage();
  }

  void ChangeDate() {
    constexpr auto kDate = Side::Week::Field::Date;
    const SavedScreen covered;
    const std::optional<std::string> date = AskNewDate(grid_.CurrentWeek().GetField(kDate));
    // Marks the week only now, so a cancelled dialog leaves it unchanged.
    if (date) grid_.ChangeCurrentWeek().SetField(kDate, *date);
  }

  void Recount(Key key) {
    // The recounts below get the editor and the owner but not the page, so unsaved edits have to
    // reach the file first.
    if (!OfferToSave()) return;
    if (key == kRanged) {
      RangedStatistics<Side>(editor_, {&owner_, 1});
    } else {
      RecalculateTotals<Side>(editor_, owner_);
      ShowRangedTotals<Side>(owner_, AroundNoun<Side>("", " Statistics"));
    }
    if (!Side::kGrid.recount_turns_to_first_page) return;
    ShowFirstPage();
    // Set after ShowFirstPage, whose Reset would clear it. Leaving then goes through the closing
    // questions.
    grid_.page_changed = true;
  }

  void Undelete() {
    const std::vector<std::size_t> restored = UndeleteWeeks<Side>(editor_, owner_);
    // Saving the page must not erase them again.
    for (auto& slot : pager_.slots()) {
      // If weeks 3 and 7 came back and the page holds 5 to 9, only 7 is restored here.
      if (std::ranges::count(restored, slot.number) > 0) RestoreName(slot.record, owner_);
    }
    grid_.page_changed = true;
    // A no goes on, but a failed write stops here, before ShowFirstPage would replace the page.
    if (Confirm(editor_, kSaveQuestion, kWriteQuestion) && !pager_.WriteChangedWeeks()) return;
    OfferToRecount();
    DrawScreen();
    ShowFirstPage();
  }

  void Leave() {
    if (grid_.page_changed && AskClosingQuestion(kSaveQuestion, kWriteQuestion)) {
      if (!pager_.WriteChangedWeeks()) return;
      // Offered only once the edits are in the file, so that the totals can count them.
      OfferToRecount();
    }
    ended_ = true;
  }

  void OfferToRecount() {
    if (AskClosingQuestion(Side::kGrid.recount_question, kOfferQuestion)) {
      RecalculateTotals<Side>(editor_, owner_);
    }
  }

  bool AskClosingQuestion(std::string_view question, QuestionColours colours) const {
    return Side::kGrid.closing_questions_follow_scheme ? Confirm(editor_, question, colours)
                                                       : Confirm(question, colours);
  }

  const Editor& editor_;
  Owner& owner_;
  const Bounds& bounds_;
  // Members are set up in the order of these lines: colours_ reads editor_, and grid_ takes
  // pager_'s list and colours_. Moving grid_ up would use members that are not yet set.
  PanelColours colours_ = editor_.InScheme(Side::kGrid.colours, kMonochromePanel);
  WeekPager<Side> pager_{editor_, owner_};
  Grid<Side> grid_{pager_.slots(), colours_, owner_, bounds_};
  bool ended_ = false;
};

}  // namespace

template <typename Side>
void EditYearlyStats(const Editor& editor, typename Side::Owner& owner, const Bounds& bounds) {
  GridEditor<Side>(editor, owner, bounds).Run();
}

// The body stands in this file, so callers elsewhere need both sides built here.
template void EditYearlyStats<TeamSide>(const Editor&, TeamRecord&, const Bounds&);
template void EditYearlyStats<BowlerSide>(const Editor&, BowlerRecord&, const Bounds&);

}  // namespace pins::pinsmith
