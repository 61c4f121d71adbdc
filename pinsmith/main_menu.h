#pragma once

#include "pinsmith/panels/editor.h"

namespace pins::pinsmith {

// Runs the main menu on the current league. Returns when another league is to be selected.
void EditorMainMenu(Editor& editor);

}  // namespace pins::pinsmith
