// The terminal, which is the one thing the whole process shares.
//
// It has two faces. The full screen shows `Display()`. The ordinary screen is the one with the
// scrollback, where sheets, closing lines and the command interpreter appear; the full screen comes
// back from it with the next drawing. However the program ends, the terminal is put back as it was,
// and a stop puts it back until the program goes on.
#pragma once

#include <string_view>

#include "platform/screen.h"

namespace pins {

enum class ExitCode { Success = 0, Failure = 1 };

// Call first. Without a terminal it says so in the program's name and ends with a failure.
void OpenTerminal(std::string_view program);

[[noreturn]] void EndProgram(ExitCode code);

// The screen to draw on. The user sees it when the program next waits.
Screen& Display();

// Puts the screen and its cursor back, at the end of the scope, as they are now.
class [[nodiscard]] SavedScreen {
 public:
  SavedScreen() = default;
  ~SavedScreen() { Restore(); }

  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;

  // Puts them back now as well.
  void Restore() const { Display() = screen_; }

 private:
  Screen screen_ = Display();
};

// Shows the drawing so far at once: call before a step that may block.
void Refresh();

// Shows it a few times a second, and never during quick work: call freely in long loops.
void RefreshWhileBusy();

bool TerminalHasColours();

// The terminal's bell. It holds nothing up.
void Beep();

// Writes code page 437 text, with CR LF line ends, on the ordinary screen.
void WriteOrdinary(std::string_view text);
void WriteOrdinaryLine(std::string_view text = "");

// Moves what the ordinary screen holds up into the scrollback.
void ClearOrdinary();

// From now on a fault (a crash or an abort) calls `report` with the signal's number, on the cleared
// ordinary screen, before the terminal is put back and the program ends. It runs in a signal
// handler, so it must take no memory and may write and wait only with the two calls below.
void ReportFaultsWith(void (*report)(int signal));
// ASCII text as it stands, with CR LF line ends.
void WriteOrdinaryAscii(std::string_view text);
// Forgets the keys typed ahead, and waits for one more.
void WaitForNextKey();

}  // namespace pins
