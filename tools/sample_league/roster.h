#pragma once

#include "league/records/league.h"

namespace pins::sample {

// The league before its first ball: eight teams of four in two divisions, two spares and some free
// slots. Until then, a bowler's average field holds how good he or she is.
League NewLeague();

}  // namespace pins::sample
