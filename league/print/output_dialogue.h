// The questions that settle where a sheet goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "league/kit/state.h"

namespace pins {

enum class OutputDevice { Printer = 1, Disk = 2, Screen = 3 };

struct Destination {
  OutputDevice device;
  std::string path;  // Of the sheet file, for the disk.
};

// Nothing after Esc.
std::optional<OutputDevice> OutputDeviceMenu(State& state);

// Shows the message and waits for a key. False when it is Esc.
bool ReadyToPrint(State& state, std::string_view message);

// For the disk, asks for the name of a sheet file in the league's directory, and before an existing
// one is added to. Nothing after Esc or an empty name.
std::optional<Destination> AskDestination(State& state, OutputDevice device,
                                          std::string_view prompt, std::string_view extension);

}  // namespace pins
