#pragma once

#include <cstddef>
#include <vector>

#include "pinsmith/panels/editor.h"
#include "pinsmith/sides/sides.h"

namespace pins::pinsmith {

// Offers the owner's erased records one by one. Those the user wants are written back at once, and
// their numbers are the result.
template <typename Side>
std::vector<std::size_t> UndeleteWeeks(const Editor& editor, const typename Side::Owner& owner);

}  // namespace pins::pinsmith
