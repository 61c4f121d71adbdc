// The menu bar above a form.
#pragma once

#include <optional>

#include "pinsmith/form/form.h"

namespace pins::pinsmith {

enum class BarItem { Search, YearlyStats, Help };

std::optional<BarItem> BarItemAt(Position pointer);

// Stores the record on the screen and opens the item's menu. A menu comes back after its work is
// done, until the user leaves the bar.
template <typename Side>
void MenuBar(Form<Side>& form, BarItem item);

}  // namespace pins::pinsmith
