#pragma once

#include <optional>

#include "platform/keys.h"
#include "toolkit/dates.h"

namespace pins::pinsmith {

// Where a key leads in the calendar: the arrows within the month, PgUp and PgDn by a month,
// Ctrl-Left and Ctrl-Right by a year. Nothing for a key that is refused.
std::optional<Date> MoveDate(Date date, Key key);

}  // namespace pins::pinsmith
