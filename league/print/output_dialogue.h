// The questions that settle where a sheet goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "league/kit/state.h"
#include "league/print/destination.h"

namespace pins {

// Nothing after Esc.
std::optional<OutputDevice> OutputDeviceMenu(State& state);

// Shows the message and waits for a key. False when it is Esc.
bool ReadyToPrint(State& state, std::string_view message);

// For the disk, asks for the name of a sheet file in the league's directory, and before an existing
// one is added to. Nothing after Esc or an empty name.
std::optional<Destination> AskDestination(State& state, OutputDevice device,
                                          std::string_view prompt, std::string_view extension);

}  // namespace pins
