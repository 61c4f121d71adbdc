// The colours of Pinsmith's menus, panels and questions.
#pragma once

#include "toolkit/colours.h"
#include "toolkit/menu.h"

namespace pins::pinsmith {

inline constexpr MenuColours kCyanMenu{kBlackOnCyan, kYellowOnRed, Colour::Yellow};

// Of a form or a grid.
struct PanelColours {
  Attribute box;
  Attribute text;
  Attribute bar;
};

inline constexpr PanelColours kColourPanel{kGreyOnBlue, kYellowOnBlue, kWhiteOnRed};
inline constexpr PanelColours kMonochromePanel{kReversed, kReversed, kPlain};

struct QuestionColours {
  Attribute box;
  Attribute button;
};

inline constexpr QuestionColours kFormQuestion{kYellowOnRed, kReversed};
inline constexpr QuestionColours kWriteQuestion{kYellowOnRed, kRedOnGrey};
inline constexpr QuestionColours kOfferQuestion{kYellowOnCyan, kWhiteOnRed};
inline constexpr QuestionColours kMonochromeQuestion{kPlain, kReversed};

}  // namespace pins::pinsmith
