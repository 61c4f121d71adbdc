#pragma once

#include "editor/form.h"

namespace pins::editor {

// Runs the search menu and the search chosen from it, which leaves its last record's number in
// the form.
template <typename Side>
MenuChoice SearchMenu(Form<Side>& form);

}  // namespace pins::editor
