// The terminal device: its modes, its signals and its bytes. For platform/ only.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/painter.h"

namespace pins::tty {

// Carries the keys that a parent leaves in the keyboard buffer for its child.
inline constexpr const char* kKeysVariable = "PINTALLY_KEYS";

enum class Mode {
  Released,    // As it was found.
  Ordinary,    // Keys are ours; output scrolls on the ordinary screen.
  FullScreen,  // Keys, mouse and the whole window are ours.
};

// False when there is no terminal. From here on, any signal that ends the program releases it.
bool Open();

// From now on a fault (a crash or an abort) calls `report` with the signal's number, on the cleared
// ordinary screen, before the terminal is released. It runs in the signal handler.
void OnFault(void (*report)(int signal));

// From now on `step` runs when the program ends, at its exit or by a signal that ends it, so it may
// do only what a signal handler may. One step at a time.
void AtEnd(void (*step)());

// Forgets the keys typed ahead and waits for the next byte, in a signal handler too.
void AwaitByte();

Mode CurrentMode();
void SetMode(Mode mode);

// Takes the keyboard back from a child that kept it, and undoes what one that died left switched
// on.
void Reclaim();

// Whether the full screen reports every move of the pointer.
void ReportMotion(bool on);

Palette Colours();
bool HasMouse();
WindowSize Size();

// True once after the window was resized or the program was stopped: it must be painted anew.
bool TakeDisturbance();

void Send(std::string_view bytes);

// Sleeps until the next byte, a disturbance or the timeout. Ends the program when the terminal has
// gone away. One byte at a time, so that keys typed ahead are still there for a child.
std::optional<char> Receive(std::optional<std::chrono::nanoseconds> timeout);

}  // namespace pins::tty
