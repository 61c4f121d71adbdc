// The vertical pop-up menu. It stays on the screen once it has run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/boxes.h"
#include "toolkit/colours.h"

namespace pins {

struct MenuColours {
  Attribute normal = 0;
  Attribute bar = 0;
  Colour hot_letter = Colour::Yellow;
};

inline constexpr MenuColours kColourMenu{kGreyOnBlue, kYellowOnRed, Colour::Yellow};
inline constexpr MenuColours kMonochromeMenu{kReversed, kPlain, Colour::White};

struct MenuItem {
  char hot_letter = ' ';  // Lit where it first occurs in the text.
  std::string text;
};

struct PopupMenu {
  Position at;  // Of the first item's text; the frame and the title lie around the items.
  int width = 0;
  std::string_view title;
  MenuColours colours;
  FrameStyle frame = FrameStyle::Single;
  bool arrow_exit = false;      // Left, Right and a click outside end it, as a menu bar needs.
  std::vector<MenuItem> items;  // At least one.
};

enum class MenuEnding { Chosen, Escaped, Left, Right, ClickedOutside };

struct MenuChoice {
  MenuEnding ending = MenuEnding::Escaped;
  int index = 0;     // Of the chosen item.
  Position pointer;  // Of a click outside.

  bool Chosen() const { return ending == MenuEnding::Chosen; }
};

// Where the programs' menus differ.
struct MenuManners {
  // Every letter chooses and leaves the bar lit: a hot letter of either case its item, any other
  // the item under the bar. Otherwise only capitals are hot, and a stray letter sounds the tone.
  bool any_letter_chooses = false;
  // The columns at the left of an item in which a click misses it.
  int click_margin = 0;
};

// Draws the menu with the bar on its first item and runs it. A right click is Esc.
MenuChoice MenuRun(const PopupMenu& menu, MenuManners manners = {});

}  // namespace pins
