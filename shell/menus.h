#pragma once

#include "shell/catalog.h"

namespace pins::shell {

enum class ColourMode { Colour, Monochrome };

// Runs Pinporch's menus until the user chooses Exit.
void ShellMainMenu(LeagueCatalog& catalog, ColourMode mode);

}  // namespace pins::shell
