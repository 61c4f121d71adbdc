// The boxes that ask for dates as "mm-dd-yyyy", with the calendar under F1. Esc gives nothing.
// Each box stays on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pinsmith/rules/weeks.h"

namespace pins::pinsmith {

struct DateChange {
  std::string old_date;
  std::string new_date;
};

std::optional<DateChange> AskDateChange();
std::optional<std::string> AskNewDate(std::string_view old_date);
std::optional<DateRange> AskDateRange();

}  // namespace pins::pinsmith
