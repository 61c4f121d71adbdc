#pragma once

#include "editor/editor.h"
#include "editor/sides.h"

namespace pins::editor {

// The editor of one team's or bowler's weekly records. A recount gives the owner new totals.
template <typename Side>
void EditYearlyStats(const Editor& editor, typename Side::Owner& owner);

}  // namespace pins::editor
