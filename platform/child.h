// Other programs. The child has the terminal until it ends, however it ends; the full screen then
// comes back with the next drawing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pins {

// Why a child could not be started. What it does once it runs is its own affair.
enum class SpawnError { None = 0, Other = 1, NotFound = 2, NoMemory = 8, NoRoom = 20 };

// Runs a program of the package, named as in "pintally.exe" and looked for beside this one, then in
// the current directory, then on PATH. Each argument is one word of its command tail. It finds
// `keys` in its keyboard buffer.
[[nodiscard]] SpawnError RunProgram(std::string_view name,
                                    const std::vector<std::string>& arguments,
                                    std::string_view keys = "");

// Gives the user the prompt of COMSPEC, else of SHELL, else of /bin/sh.
void RunCommandInterpreter();

}  // namespace pins
