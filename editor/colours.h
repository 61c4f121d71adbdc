// The text attributes of Pinsmith's screens.
#pragma once

#include "toolkit/menu.h"

namespace pins::editor {

// The names give the foreground first, as On takes it. This attribute and the next are the same
// two colours swapped, and the monochrome sets below use nothing else.
inline constexpr Attribute kPlain = On(Colour::Grey, Colour::Black);
inline constexpr Attribute kReversed = On(Colour::Black, Colour::Grey);
inline constexpr Attribute kRedOnGrey = On(Colour::Red, Colour::Grey);
inline constexpr Attribute kGreyOnBlue = On(Colour::Grey, Colour::Blue);
inline constexpr Attribute kYellowOnBlue = On(Colour::Yellow, Colour::Blue);
inline constexpr Attribute kBlackOnCyan = On(Colour::Black, Colour::Cyan);
inline constexpr Attribute kRedOnCyan = On(Colour::Red, Colour::Cyan);
inline constexpr Attribute kYellowOnCyan = On(Colour::Yellow, Colour::Cyan);
inline constexpr Attribute kYellowOnRed = On(Colour::Yellow, Colour::Red);
inline constexpr Attribute kWhiteOnRed = On(Colour::White, Colour::Red);

inline constexpr MenuColours kCyanMenu{kBlackOnCyan, kYellowOnRed, Colour::Yellow};

// Of a form or a grid.
struct PanelColours {
  Attribute box;
  Attribute text;
  // Has to differ from `text`, or the bar can't be told from what lies around it.
  Attribute bar;
};

inline constexpr PanelColours kColourPanel{kGreyOnBlue, kYellowOnBlue, kWhiteOnRed};
// Box and text are reversed here, which leaves plain as the contrast for the bar.
inline constexpr PanelColours kMonochromePanel{kReversed, kReversed, kPlain};

struct QuestionColours {
  Attribute box;
  Attribute button;
};

inline constexpr QuestionColours kFormQuestion{kYellowOnRed, kReversed};
// Asked before a new name is carried into other files. Only the button differs from kFormQuestion.
inline constexpr QuestionColours kWriteQuestion{kYellowOnRed, kRedOnGrey};
inline constexpr QuestionColours kOfferQuestion{kYellowOnCyan, kWhiteOnRed};
// The button is the inverse of its box.
inline constexpr QuestionColours kMonochromeQuestion{kPlain, kReversed};

}  // namespace pins::editor
