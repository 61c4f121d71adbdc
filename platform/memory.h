// The machine's memory figures, in bytes.
#pragma once

#include <cstdint>

namespace pins {

std::int64_t FreeMemory();

// How much further the stack may grow.
std::int64_t FreeStack();

}  // namespace pins
