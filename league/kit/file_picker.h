#pragma once

#include <string>
#include <string_view>

#include "league/kit/state.h"

namespace pins {

// Offers the first ten files of the league's directory that have this extension, and returns the
// chosen stem. It is empty after Esc or when there are none, and the caller must then redraw.
std::string DiskDir(State& state, std::string_view extension);

}  // namespace pins
