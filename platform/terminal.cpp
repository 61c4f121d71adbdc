#include "platform/terminal.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/code_page.h"
#include "platform/painter.h"
#include "platform/text.h"
#include "platform/tty.h"
#include "platform/window.h"

namespace pins {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kBusyRefreshTime = std::chrono::milliseconds(150);

Screen screen;
bool drawn = false;  // Since the ordinary screen was last written to.
WindowSize window_size;
std::optional<Painter> painter;
Clock::time_point last_refresh;

void ShowOrdinaryScreen() {
  tty::SetMode(tty::Mode::Ordinary);
  drawn = false;
}

}  // namespace

void OpenTerminal(std::string_view program) {
  if (!tty::Open()) {
    std::fprintf(stderr, "%.*s needs a terminal to run in.\n", Length(program), program.data());
    EndProgram(ExitCode::Failure);
  }
  ShowOrdinaryScreen();
  NoteEndOfWait();
}

void EndProgram(ExitCode code) {
  tty::SetMode(tty::Mode::Released);
  std::exit(static_cast<int>(code));
}

Screen& Display() {
  drawn = true;
  return screen;
}

void Refresh() {
  last_refresh = Clock::now();
  const bool disturbed = tty::TakeDisturbance();
  // Sent on in the background after a stop, it leaves the terminal to the shell.
  if (!tty::HasTerminal()) return;
  const bool returning = tty::CurrentMode() != tty::Mode::FullScreen;
  if (returning && !drawn) return;

  if (returning || disturbed) {
    tty::SetMode(tty::Mode::FullScreen);
    window_size = tty::Size();
    painter.emplace(tty::Colours(), window_size);
  }
  tty::Send(painter->Paint(screen));
}

void RefreshWhileBusy() {
  if (Clock::now() - last_refresh >= kBusyRefreshTime) Refresh();
}

bool TerminalHasColours() { return tty::Colours() != Palette::Monochrome; }

void Beep() { tty::Send("\a"); }

void WriteOrdinary(std::string_view text) {
  ShowOrdinaryScreen();
  tty::Send(ToUtf8(text));
}

void WriteOrdinaryLine(std::string_view text) { WriteOrdinary(std::string(text).append(kLineEnd)); }

void ClearOrdinary() {
  ShowOrdinaryScreen();
  tty::Send(Repeat("\n", tty::Size().rows) + "\x1b[H");
}

void ReportFaultsWith(void (*report)(int signal)) { tty::OnFault(report); }

void WriteOrdinaryAscii(std::string_view text) {
  ShowOrdinaryScreen();
  tty::Send(text);
}

void WaitForNextKey() { tty::AwaitByte(); }

bool ScreenIsHidden() {
  return tty::CurrentMode() == tty::Mode::FullScreen && !window_size.HoldsScreen();
}

Position ScreenPositionOf(Position at) { return painter ? painter->ScreenPosition(at) : at; }

void NoteEndOfWait() { last_refresh = Clock::now(); }

}  // namespace pins
