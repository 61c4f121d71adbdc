// The scrolling window from which a league is picked.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "toolkit/boxes.h"

namespace pins::pinporch {

// Which items the window shows and where its bar is. The bar is always on an item.
struct PickWindow {
  int count = 0;   // Of items.
  int height = 0;  // In lines; no more than there are items.
  int top = 0;     // The item on the first line.
  int bar = 0;     // The line of the bar.

  int Current() const { return top + bar; }

  // Any key but Up, Down, PgUp, PgDn, Home and End does nothing.
  void Move(Key key);
};

struct PickColours {
  Attribute normal = 0;
  Attribute bar = 0;
};

struct PickList {
  std::string_view title;
  FrameStyle frame = FrameStyle::DoubleTop;
  PickColours colours;
};

// Gives the index of the chosen item, or none for Esc, and puts the screen back. There must be
// items.
std::optional<int> PickListRun(const PickList& list, std::span<const std::string> items);

}  // namespace pins::pinporch
