#pragma once

namespace pins {

// An index that is at most one step outside 0 to `count` - 1, brought round to the other end.
constexpr int Wrapped(int index, int count) { return (index + count) % count; }

}  // namespace pins
