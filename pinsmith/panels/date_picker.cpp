/*
 * Lets the user pick a day from a month calendar. Each round draws the month, turns a key press or
 * a click into one key, and acts on that key, so the mouse and the keyboard share one path. The
 * current date is the only state that changes, and the next round's drawing shows the change.
 */
#include "pinsmith/panels/date_picker.h"

#include <array>

#include "pinsmith/rules/date_keys.h"
#include "platform/code_page.h"
#include "platform/input.h"
#include "toolkit/boxes.h"
#include "toolkit/fields.h"

namespace pins::pinsmith {
namespace {

// These are offsets from the calendar's corner.
constexpr Area kDays{{5, 2}, {15, 41}};
// The four single-cell spots match the arrows that Draw writes from column 34 with a blank between
// them: 34, 36, 38 and 40. Move both together.
constexpr std::array<HotSpot, 5> kTitleButtons = {{
    {{{1, 2}, {1, 11}}, Key::F1},
    {{{1, 34}, {1, 34}}, Key::CtrlLeft},
    {{{1, 36}, {1, 36}}, Key::CtrlRight},
    {{{1, 38}, {1, 38}}, Key::PageUp},
    {{{1, 40}, {1, 40}}, Key::PageDown},
}};

// clang-format off
constexpr std::array<std::string_view, 6> kKeyHelp = {
    "       ESC :  Exit",
    "Arrow Keys :  Move between days.",
    "Ctrl +  ◄  :  One year back.",
    "Ctrl +  ►  :  One year forward.",
    "   Page Up :  Previous month.",
    " Page Down :  Next month.",
};
// clang-format on

// 0 for an empty cell. A line between two days counts as that week's Sunday.
int DayAt(Date month, Position offset) {
  // Each day takes five columns and a line, and each week two rows. Offset row 9, column 15 gives
  // across 14, so weekday 2, and week (9 - 4) / 2 = 2: the Tuesday of the third line. An even row,
  // between two weeks, counts as the week below it.
  const int across = offset.column - 1;
  const int weekday = across % 6 == 5 ? 0 : across / 6;
  return CalendarFill(month.year, month.month).at((offset.row - 4) / 2).at(weekday);
}

}  // namespace

std::optional<Date> CalendarPicker::CalendarPickerRun() {
  while (true) {
    Draw();
    const Event event = ReadEvent();
    const std::optional<Key> key =
        event.key == Key::LeftClick ? Click(event.pointer) : ClickAsKey(event);
    // A click that stands for no key just starts another round.
    if (!key) continue;
    if (key == Key::Escape) return std::nullopt;
    if (key == Key::Enter) return date_;
    if (key == Key::F1) {
      ShowKeys();
    } else if (const std::optional<Date> moved = MoveDate(date_, *key)) {
      date_ = *moved;
    } else {
      // MoveDate gave nothing for this key, so the date stays as it was.
      Beep();
    }
  }
}

void CalendarPicker::Draw() const {
  CalendarDraw(date_);
  Write({1, 2}, "F1 = HELP");
  Write({1, 34}, "◄ ► ▲ ▼"_pc);
}

// The key that closes the box is the picker's next key.
void CalendarPicker::ShowKeys() const {
  DrawBox({.area = {Place({5, 1}), Place({13, 41})},
           .colour = colour(),
           .frame = FrameStyle::Blank,
           .shadow = false});
  int row = 6;
  for (const std::string_view line : kKeyHelp) Write({row++, 4}, FromUtf8(line));
  // Peeking leaves a key in the queue for the main loop. A click is taken out, so it does not also
  // act on whatever it landed on.
  if (PeekEvent().IsClick()) ReadEvent();
}

std::optional<Key> CalendarPicker::Click(Position pointer) {
  const Position offset = Offset(pointer);
  // KeyOf hands LeftClick back when no button was hit, and only then are the days tried.
  if (const Key key = KeyOf({Key::LeftClick, offset}, kTitleButtons); key != Key::LeftClick) {
    return key;
  }
  const int day = kDays.Holds(offset) ? DayAt(date_, offset) : 0;
  if (day == 0) return std::nullopt;
  date_.day = day;
  Draw();
  // The loop returns on Enter without drawing again, so the chosen day is drawn above and held for
  // half a second for the user to see.
  Delay(std::chrono::milliseconds(500));
  return Key::Enter;
}

}  // namespace pins::pinsmith
