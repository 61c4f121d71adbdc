/*
 * Shows a framed, scrolling list and returns the index of the item picked. PickListRun draws the
 * frame once, then repeats: it draws the lines, reads an event, turns a click into a key and lets
 * PickWindow move. PickWindow holds the whole position, with the chosen index being the top item
 * plus the bar's line.
 */
#include "pinporch/pick_list.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/input.h"
#include "platform/terminal.h"
#include "platform/text.h"

namespace pins::pinporch {
namespace {

constexpr int kFrameColumn = 4;
constexpr int kFirstRow = 7;
constexpr int kWidth = 70;
constexpr int kMaxHeight = 16;

// Sits in the row just above the first item. Click compares against this same position, so drawing
// and clicking agree.
constexpr Position kUpArrow{kFirstRow - 1, kFrameColumn + kWidth - 1};

Position DownArrow(const PickWindow& window) {
  // Just below the last line, so it moves with the height: a window of 16 lines has it in row 23.
  return {kFirstRow + window.height, kUpArrow.column};
}

void PickListDraw(const PickList& list, const PickWindow& window) {
  const Area area{{kFirstRow - 3, kFrameColumn},
                  {kFirstRow + window.height, kFrameColumn + kWidth + 1}};
  DrawBox({area, list.colours.normal, list.frame, list.title});
  // When all items fit there is nothing to scroll to, and no arrows are drawn.
  if (window.count == window.height) return;
  WriteAt(kUpArrow, "▲"_pc, list.colours.normal);
  WriteAt(DownArrow(window), "▼"_pc, list.colours.normal);
}

void PickListDrawLines(PickColours colours, const PickWindow& window,
                       std::span<const std::string> items) {
  for (int line = 0; line < window.height; ++line) {
    const int index = window.top + line;
    // All lines are written at full width, blank ones too, so that nothing of the previous
    // position remains. With 20 items and top 19, one line holds an item and the other 15 are
    // blank.
    WriteAt({kFirstRow + line, kFrameColumn + 1},
            LeftAligned(index < window.count ? items[index] : "", kWidth),
            line == window.bar ? colours.bar : colours.normal);
  }
}

// Moves the bar to the item that was clicked, or gives the key that the click stands for.
Key Click(PickWindow& window, Position pointer) {
  if (pointer == kUpArrow) return Key::Up;
  if (pointer == DownArrow(window)) return Key::Down;

  // Leaves out the blank lines after the last item, so a click cannot put the bar on one.
  const int lines = std::min(window.height, window.count - window.top);
  const Area items{{kFirstRow, kFrameColumn}, {kFirstRow + lines - 1, kFrameColumn + kWidth - 1}};
  if (!items.Holds(pointer)) return Key::Unknown;
  // A click on the item under the bar chooses it, so a first click moves the bar and a second one
  // picks.
  if (pointer.row - kFirstRow == window.bar) return Key::Enter;
  window.bar = pointer.row - kFirstRow;
  return Key::Unknown;
}

}  // namespace

void PickWindow::Move(Key key) {
  const auto show = [this](int new_top, int new_bar) {
    top = new_top;
    bar = new_bar;
  };
  switch (key) {
    case Key::Up:
      if (Current() > 0) --(bar > 0 ? bar : top);
      break;
    case Key::Down:
      if (Current() < count - 1) ++(bar < height - 1 ? bar : top);
      break;
    case Key::PageUp: show(std::max(Current() - height, 0), 0); break;
    case Key::PageDown:
      // The test keeps the new top below count, so the bar still lands on an item. With 20 items,
      // height 16, top 3 and bar 0, 3 is less than 4 and top becomes 19.
      if (Current() < count - height) show(top + height - bar, 0);
      break;
    case Key::Home: show(0, 0); break;
    // Not negative, because the height is at most the count.
    case Key::End: show(count - height, height - 1); break;
    default: break;
  }
}

std::optional<int> PickListRun(const PickList& list, std::span<const std::string> items) {
  const SavedScreen covered;
  const auto count = static_cast<int>(items.size());
  // Keeps the height within the count, which Move relies on.
  PickWindow window{.count = count, .height = std::min(count, kMaxHeight)};
  PickListDraw(list, window);
  while (true) {
    PickListDrawLines(list.colours, window, items);
    const Event event = ReadEvent();
    const Key key = event.key == Key::LeftClick ? Click(window, event.pointer) : event.key;
    if (key == Key::Enter) return window.Current();
    if (key == Key::Escape || key == Key::RightClick) return std::nullopt;
    window.Move(key);
  }
}

}  // namespace pins::pinporch
