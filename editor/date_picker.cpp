/*
 * Lets the user pick a day in a loop that draws the calendar, reads one event and acts on it. A
 * left click is first turned into the key it stands for, so mouse and keyboard share one set of
 * rules. The current date is the only state that changes, and each turn draws from it.
 */
#include "editor/date_picker.h"

#include <array>

#include "editor/totals/date_keys.h"
#include "platform/code_page.h"
#include "platform/input.h"
#include "toolkit/boxes.h"
#include "toolkit/fields.h"

namespace pins::editor {
namespace {

// Counted from the calendar's corner.
constexpr Area kDays{{5, 2}, {15, 41}};

struct TitleButton {
  int column;
  std::string_view label;
  Key key;
};

constexpr std::array<TitleButton, 5> kTitleButtons = {{
    {2, "F1 = HELP ", Key::F1},
    {34, "◄", Key::CtrlLeft},
    {36, "►", Key::CtrlRight},
    {38, "▲", Key::PageUp},
    {40, "▼", Key::PageDown},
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
  // A day is five columns wide with a line after it, and a week takes two rows. Offset row 7,
  // column 15 gives across 14, weekday 2 and week 1: the Tuesday of the second week. kDays keeps
  // the week within 0 to 5 and the weekday within 0 to 6.
  const int across = offset.column - 1;
  const int weekday = across % 6 == 5 ? 0 : across / 6;
  return CalendarFill(month.year, month.month).at((offset.row - 4) / 2).at(weekday);
}

}  // namespace

std::optional<Date> CalendarPicker::Run() {
  while (true) {
    Draw();
    const Event event = ReadEvent();
    const std::optional<Key> key =
        event.key == Key::LeftClick ? Click(event.pointer) : ClickAsKey(event);
    if (!key) continue;
    if (key == Key::Escape) return std::nullopt;
    if (key == Key::Enter) return date_;
    if (key == Key::F1) {
      ShowKeys();
    } else if (const std::optional<Date> moved = MoveDate(date_, *key)) {
      date_ = *moved;
    } else {
      // Reached by steps that lead nowhere too, such as Left on the 1st.
      Beep();
    }
  }
}

void CalendarPicker::Draw() const {
  calendar_.Draw(date_);
  for (const TitleButton& button : kTitleButtons) {
    WriteAt(Place(1, button.column), FromUtf8(button.label), colour_);
  }
}

// The key that closes the box is the picker's next key.
void CalendarPicker::ShowKeys() const {
  DrawBox({.area = {Place(5, 1), Place(13, 41)},
           .colour = colour_,
           .frame = FrameStyle::Blank,
           .shadow = false});
  int row = 6;
  for (const std::string_view line : kKeyHelp) WriteAt(Place(row++, 4), FromUtf8(line), colour_);
  // A click is used up here, so that it closes the box without also picking a day. A key stays in
  // the queue for Run.
  if (PeekEvent().IsClick()) ReadEvent();
}

std::optional<Key> CalendarPicker::Click(Position pointer) {
  const Position offset{pointer.row - corner_.row, pointer.column - corner_.column};
  for (const auto& [column, label, key] : kTitleButtons) {
    // The width is taken after conversion, since an arrow is three bytes in UTF-8 but one column
    // on the screen.
    if (Area{{1, column}, {1, column + Length(FromUtf8(label)) - 1}}.Holds(offset)) return key;
  }
  const int day = kDays.Holds(offset) ? DayAt(date_, offset) : 0;
  if (day == 0) return std::nullopt;
  date_.day = day;
  // Shows the picked day for half a second before Enter ends the picker.
  Draw();
  Delay(std::chrono::milliseconds(500));
  return Key::Enter;
}

}  // namespace pins::editor
