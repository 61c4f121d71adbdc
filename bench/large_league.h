#pragma once

#include "tests/support/scratch.h"

namespace pins::bench {

// Writes the league TEST: this many full teams of nine, after 36 weeks in which everybody bowled.
void WriteLargeLeague(const test::Scratch& scratch, int teams);

}  // namespace pins::bench
