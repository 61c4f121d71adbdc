// The text attributes of Pinsmith and Pinporch.
#pragma once

#include "platform/screen.h"

namespace pins {

// The text colour comes first and the background second. The background goes into the upper four
// bits, so this is 0x07.
inline constexpr Attribute kPlain = On(Colour::Grey, Colour::Black);
inline constexpr Attribute kReversed = On(Colour::Black, Colour::Grey);
// The value 0x08. DrawShadow lays it over characters already on the screen, which stay readable.
inline constexpr Attribute kShadow = On(Colour::DarkGrey, Colour::Black);
inline constexpr Attribute kRedOnGrey = On(Colour::Red, Colour::Grey);
inline constexpr Attribute kBlueOnGrey = On(Colour::Blue, Colour::Grey);
inline constexpr Attribute kGreyOnBlue = On(Colour::Grey, Colour::Blue);
inline constexpr Attribute kYellowOnBlue = On(Colour::Yellow, Colour::Blue);
inline constexpr Attribute kBlackOnCyan = On(Colour::Black, Colour::Cyan);
inline constexpr Attribute kRedOnCyan = On(Colour::Red, Colour::Cyan);
inline constexpr Attribute kYellowOnCyan = On(Colour::Yellow, Colour::Cyan);
// The calendar's lit day has it; yellow is 14 and red is 4, which makes 0x4E.
inline constexpr Attribute kYellowOnRed = On(Colour::Yellow, Colour::Red);
inline constexpr Attribute kWhiteOnRed = On(Colour::White, Colour::Red);

}  // namespace pins
