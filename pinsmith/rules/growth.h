// Making room in a league for more teams and bowlers.
#pragma once

#include <string>
#include <string_view>

#include "league/records/files.h"

namespace pins::pinsmith {

// How it went.
struct Growth {
  std::string_view unreadable_file;  // Its extension. Nothing has been written then.
  Error read_error = Error::None;    // `PastEnd` for a file that is damaged.
  Error write_error = Error::None;
};

// Gives the team and bowler files the empty slots they lack for `control`, and the control file its
// new counts, in one save: after a failure every file is as it was. A file that holds fewer records
// than the `old` counts call for, or a torn one, is damaged and grows not at all.
Growth GrowLeague(const std::string& league_base, const Control& old, const Control& control);

}  // namespace pins::pinsmith
