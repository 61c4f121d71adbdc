/*
 * Runs the full-screen editor for teams or bowlers, one template serving both through its Side.
 * EditRecords loads record 0 and then loops: the form edits one field and hands back the event
 * that ended the edit, and the switch turns that into a page turn, a menu, help or a move of the
 * bar. Edits live in the form's buffer until Store, so code that works on the slots stores first
 * and loads afterwards.
 */
#include "pinsmith/form/form_editor.h"

#include "pinsmith/form/form_menus.h"
#include "pinsmith/panels/screens.h"
#include "platform/code_page.h"
#include "platform/input.h"
#include "toolkit/dates.h"

namespace pins::pinsmith {
namespace {

template <typename Side>
void DrawFrame() {
  FillDesktop();
  ClearRow(1, kBlackOnCyan);
  WriteAt({1, 4}, "Search    │     Yearly Stats      │   Help   │"_pc, kBlackOnCyan);
  WriteAt({1, 54}, DateString(Now(), DateForm::Short) + "    │"_pc, kBlackOnCyan);
  ShowEditorClock();
  ClearRow(25, kBlackOnCyan);
  WriteAt({25, 4},
          AroundNoun<Side>("F1 = Help   │   F2 = Exit   │   F10 = Menu   │   PgUp/PgDn Scroll "_pc,
                           "s"),
          kBlackOnCyan);
}

// The key that only one of the editors has. Any other is refused.
void HandleOwnKey(Form<TeamSide>& form, Key key) {
  if (key != AltKey('C')) return Beep();
  if (!Confirm(form.editor, "?? Clear Standings ??", kFormQuestion)) return;
  // Only the buffer is cleared; the slot follows with the next Store.
  ClearStandings(form.buffer);
  form.changed = true;
}

void HandleOwnKey(Form<BowlerSide>& form, Key key) {
  if (key != AltKey('S')) return Beep();
  // The sort works on the slots, so the buffer has to be in its slot first.
  form.Store();
  {
    const SavedScreen covered;
    DrawBox({{{8, 25}, {12, 55}}, kReversed});
    WriteAt({10, 29}, "Sorting Bowler Database", kReversed);
    Refresh();
    SortBowlers(form.slots);
  }
  // Sorting moves the records, so the old number may now belong to another bowler.
  form.Load(0);
  form.changed = true;
}

template <typename Side>
void Turn(Form<Side>& form, int step) {
  form.Store();
  // Runs round at both ends: from record 0, a step of -1 leads to the last slot.
  form.Load(Wrapped(form.number + step, form.SlotCount()));
}

template <typename Side>
void Click(Form<Side>& form, Position pointer) {
  if (const std::optional<BarItem> item = BarItemAt(pointer)) return MenuBar(form, *item);
  form.ClickField(pointer);
}

template <typename Side>
void EditRecords(const Editor& editor) {
  Form<Side> form(editor);
  DrawFrame<Side>();
  form.Open();
  form.Load(0);
  while (true) {
    const Event event = form.EditCurrentField();
    ShowEditorClock();
    switch (const Key key = KeyOf(event, kFormKeyLine)) {
      case Key::Escape:
      case Key::Tab: break;
      case Key::LeftClick: Click(form, event.pointer); break;
      case Key::PageUp: Turn(form, -1); break;
      case Key::PageDown: Turn(form, 1); break;
      case Key::F1: ShowHelpPages(editor.help, Side::kForm.help); break;
      case Key::F2:
        // A failed write keeps the loop going, with the changes still in the form.
        if (form.Close()) return;
        break;
      case Key::F4:
        ShowFreeMemory({11, 46});
        FlushKeyboard();
        break;
      case Key::F10: MenuBar(form, BarItem::Search); break;
      case Key::AltF1: RunCommandPrompt(); break;
      default:
        // The overload for this Side beeps at any key but its own.
        if (!form.MoveBar(key)) HandleOwnKey(form, key);
    }
  }
}

}  // namespace

void EditTeams(const Editor& editor) { EditRecords<TeamSide>(editor); }
void EditBowlers(const Editor& editor) { EditRecords<BowlerSide>(editor); }

}  // namespace pins::pinsmith
