#pragma once

#include "pinporch/catalog.h"

namespace pins::pinporch {

enum class ColourMode { Colour, Monochrome };

// Runs Pinporch's menus until the user chooses Exit.
void ShellMainMenu(LeagueCatalog& catalog, ColourMode mode);

}  // namespace pins::pinporch
