#pragma once

#include "pinsmith/panels/editor.h"
#include "pinsmith/sides/sides.h"

namespace pins::pinsmith {

// The editor of one team's or bowler's weekly records. A recount gives the owner new totals.
template <typename Side>
void EditYearlyStats(const Editor& editor, typename Side::Owner& owner, const Bounds& bounds);

}  // namespace pins::pinsmith
