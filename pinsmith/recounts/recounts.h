// Totals counted afresh from the weekly file. When a file is missing the user is told, and the
// records stay as they are.
#pragma once

#include <span>
#include <string_view>

#include "pinsmith/panels/editor.h"
#include "pinsmith/sides/sides.h"

namespace pins::pinsmith {

// Replaces the owner's totals with those of all its weeks.
template <typename Side>
void RecalculateTotals(const Editor& editor, typename Side::Owner& owner);

// Asks for two dates and an output, and reports on the first of the owners and on all others that
// are not empty slots. True when they were given the totals of that range.
template <typename Side>
bool RangedStatistics(const Editor& editor, std::span<typename Side::Owner> owners);

// The record in a box, until a key or a click.
template <typename Side>
void ShowRangedTotals(const typename Side::Owner& owner, std::string_view title);

}  // namespace pins::pinsmith
