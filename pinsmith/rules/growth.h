// Making room in a league for more teams and bowlers.
#pragma once

#include <string>
#include <string_view>

#include "league/records/files.h"

namespace pins::pinsmith {

// How it went.
struct Growth {
  std::string_view unreadable_file;  // Its extension. Nothing has been written then.
  Error write_error = Error::None;
};

// Gives the team and bowler files the empty slots they lack for `control`, and the control file its
// new counts, in one save: after a failure every file is as it was.
Growth GrowLeague(const std::string& league_base, const Control& control);

}  // namespace pins::pinsmith
