// The rules for what is typed into an option.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "league/records/league.h"

namespace pins::pintally {

// The length of the user field's title, and the most that a division's name has.
inline constexpr int kOptionNameWidth = 15;

// The value that the answer gives the option; nothing when the old one stays.
std::optional<std::string> OptionValue(const OptionInfo& info, std::string_view typed,
                                       int slot_count);

}  // namespace pins::pintally
