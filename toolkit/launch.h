// Starting another program of the package.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace pins {

// The box "!! Swapping Out !!" with one line of text from `column` on.
void DrawSwapBox(Attribute colour, int column, std::string_view text);

// Shows the screen and runs the program as `RunProgram` does. When it cannot be started the result
// is false, and the reason has taken the place of the screen, for the caller to wait on.
[[nodiscard]] bool LaunchProgram(std::string_view name, const std::vector<std::string>& arguments,
                                 std::string_view keys = "");

}  // namespace pins
