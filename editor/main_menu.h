#pragma once

#include "editor/editor.h"

namespace pins::editor {

// Runs the main menu on the current league. Returns when another league is to be selected.
void EditorMainMenu(Editor& editor);

}  // namespace pins::editor
