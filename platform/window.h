// What the input side needs to know of the window that shows the screen. For platform/ only.
#pragma once

#include "platform/screen.h"

namespace pins {

// True while the window is too small, so that the user cannot see what a key would do.
bool ScreenIsHidden();

// The screen position that the window shows at `at`.
Position ScreenPositionOf(Position at);

// Work begins: `RefreshWhileBusy` counts from now.
void NoteEndOfWait();

}  // namespace pins
