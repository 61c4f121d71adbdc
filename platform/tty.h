// The terminal device: its modes, its signals and its bytes. For platform/ only.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/painter.h"
#include "platform/posix.h"

namespace pins::tty {

// Carries the keys that a parent leaves in the keyboard buffer for its child.
inline constexpr const char* kKeysVariable = "PINTALLY_KEYS";

enum class Mode {
  Released,    // As it was found.
  Ordinary,    // Keys are ours; output scrolls on the ordinary screen.
  FullScreen,  // Keys, mouse and the whole window are ours.
};

// False when there is no terminal. From here on, any signal that ends the program releases it, and
// a stop does until the program goes on; a signal that was not at its default is left as it was.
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

// Runs the command as `Run` does, with the terminal, released for it, until the child ends. An end
// or a stop that the program is sent goes to the child first: the program ends once the child has,
// stops when the child stops, and takes it along when it goes on.
int RunChild(const Command& command);

// Takes the keyboard back from a child that kept it, and undoes what one that died left switched
// on.
void Reclaim();

// Whether the full screen reports every move of the pointer.
void ReportMotion(bool on);

Palette Colours();
bool HasMouse();
WindowSize Size();

// True once after the window was resized or the program was stopped: it must be painted anew.
// After a stop, the terminal is taken again here, once the program is in the foreground.
bool TakeDisturbance();

// False from a stop until the terminal has been taken again: the shell has it.
bool HasTerminal();

void Send(std::string_view bytes);

// Sleeps until the next byte, a disturbance or the timeout. Ends the program when the terminal has
// gone away. One byte at a time, so that keys typed ahead are still there for a child.
std::optional<char> Receive(std::optional<std::chrono::nanoseconds> timeout);

}  // namespace pins::tty
