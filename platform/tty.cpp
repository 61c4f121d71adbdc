#include "platform/tty.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "platform/posix.h"
#include "platform/text.h"

namespace pins::tty {
namespace {

// Alt and Meta with a key send ESC before it; what these two modes were is saved first.
constexpr std::string_view kEscapeBeforeAlt = "\x1b[?1036;1039s\x1b[?1036;1039h";
constexpr std::string_view kAltAsFound = "\x1b[?1036;1039r";
// The alternate screen without line wrap; clicks and changes of focus.
constexpr std::string_view kEnterFullScreen = "\x1b[?1049h\x1b[?7l";
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1006h\x1b[?1004h";
constexpr std::string_view kMotionOn = "\x1b[?1003h";
constexpr std::string_view kMotionOff = "\x1b[?1003l\x1b[?1000h";
constexpr std::string_view kMouseOff = "\x1b[?1003l\x1b[?1000l\x1b[?1006l\x1b[?1004l";
// The clearing is for terminals that have only one screen.
constexpr std::string_view kLeaveFullScreen =
    "\x1b[?2026l\x1b[0m\x1b[2J\x1b[H\x1b[?7h\x1b[0 q\x1b[?25h\x1b[?1049l";

// Every signal that ends a program by default and can be caught, but for SIGPIPE and SIGXFSZ,
// which are ignored, and the real-time ones, whose range the C library gives only at run time.
constexpr std::array kEndingSignals = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE, SIGUSR1, SIGSEGV,
    SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,  SIGPWR,  SIGSYS};
// Those that tell of a fault in the program, not of a wish to end it.
constexpr std::array kFaultSignals = {SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};

termios found_settings;
std::atomic<Mode> current_mode = Mode::Released;
std::atomic<bool> disturbed = false;
std::atomic<bool> continued = false;
bool motion_reported = false;
sigset_t mask_while_waiting;
std::array<struct sigaction, NSIG> earlier_actions;
std::atomic<void (*)(int)> fault_report = nullptr;
std::atomic<void (*)()> end_step = nullptr;

void RunEndStep() {
  if (void (*const step)() = end_step.exchange(nullptr)) step();
}

void TakeKeyboard() {
  termios settings = found_settings;
  cfmakeraw(&settings);
  tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}

void EnterFullScreen() {
  Send(kEnterFullScreen);
  if (HasMouse()) Send(kMouseOn);
  motion_reported = false;
}

bool IsFault(int signal) { return std::ranges::count(kFaultSignals, signal) > 0; }

void ClearOrdinaryScreen() {
  for (int row = 0; row < Size().rows; ++row) Send("\n");
  Send("\x1b[H");
}

// A fault in the report itself comes back here without one, and so only ends the program.
void OnEndingSignal(int signal) {
  void (*const report)(int) = fault_report.exchange(nullptr);
  if (report && current_mode != Mode::Released && IsFault(signal)) {
    SetMode(Mode::Ordinary);
    ClearOrdinaryScreen();
    report(signal);
  }
  SetMode(Mode::Released);
  RunEndStep();
  sigaction(signal, &earlier_actions[signal], nullptr);
  raise(signal);
}

void OnDisturbance(int signal) {
  disturbed = true;
  if (signal == SIGCONT) continued = true;
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // A fault must get through even while the handler runs.
  action.sa_flags = SA_ONSTACK | (IsFault(signal) ? SA_NODEFER : 0);
  sigaction(signal, &action, &earlier_actions[signal]);
}

void HandleSignals() {
  // A stack of their own, so that they run even when the crash is an overflow of ours.
  static std::array<char, 64 << 10> signal_stack;
  const stack_t stack{.ss_sp = signal_stack.data(), .ss_size = signal_stack.size()};
  sigaltstack(&stack, nullptr);

  for (const int signal : kEndingSignals) Handle(signal, OnEndingSignal);
  // Those that the C library keeps for itself lie below this range.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) Handle(signal, OnEndingSignal);
  // These two come back as failed writes instead.
  for (const int signal : {SIGPIPE, SIGXFSZ}) Handle(signal, SIG_IGN);

  // Disturbances get through only during a wait, so none can slip in just before it.
  sigset_t disturbances;
  sigemptyset(&disturbances);
  for (const int signal : {SIGWINCH, SIGCONT}) {
    Handle(signal, OnDisturbance);
    sigaddset(&disturbances, signal);
  }
  sigprocmask(SIG_BLOCK, &disturbances, &mask_while_waiting);
}

bool IsOneOf(std::string_view terminal, std::initializer_list<std::string_view> families) {
  return std::ranges::any_of(families, [&](auto family) { return Contains(terminal, family); });
}

bool IsSerialTerminal(std::string_view terminal) {
  return terminal.empty() || terminal == "dumb" ||
         (terminal.starts_with("vt") && !terminal.starts_with("vte"));
}

}  // namespace

bool Open() {
  if (isatty(STDOUT_FILENO) == 0 || tcgetattr(STDIN_FILENO, &found_settings) != 0) return false;
  HandleSignals();
  return true;
}

void OnFault(void (*report)(int signal)) { fault_report = report; }

void AtEnd(void (*step)()) {
  [[maybe_unused]] static const int registered = std::atexit(RunEndStep);
  end_step = step;
}

void AwaitByte() {
  tcflush(STDIN_FILENO, TCIFLUSH);
  char byte = 0;
  while (read(STDIN_FILENO, &byte, 1) < 0 && errno == EINTR) continue;
}

Mode CurrentMode() { return current_mode; }

void SetMode(Mode mode) {
  const Mode before = current_mode;
  if (mode == before) return;
  // A signal may come at any point here: the mode on record is never less than the real one.
  current_mode = std::max(mode, before);
  if (before == Mode::Released) {
    Send(kEscapeBeforeAlt);
    TakeKeyboard();
  }
  if (mode == Mode::FullScreen) EnterFullScreen();
  if (before == Mode::FullScreen) {
    Send(kMouseOff);
    Send(kLeaveFullScreen);
  }
  if (mode == Mode::Released) {
    Send(kAltAsFound);
    tcsetattr(STDIN_FILENO, TCSANOW, &found_settings);
  }
  current_mode = mode;
}

void Reclaim() {
  const auto earlier = std::signal(SIGTTOU, SIG_IGN);
  tcsetpgrp(STDIN_FILENO, getpgrp());
  std::signal(SIGTTOU, earlier);
  Send(kMouseOff);
  Send(kAltAsFound);
  SetMode(Mode::Ordinary);
}

void ReportMotion(bool on) {
  if (current_mode != Mode::FullScreen || on == motion_reported || !HasMouse()) return;
  motion_reported = on;
  Send(on ? kMotionOn : kMotionOff);
}

Palette Colours() {
  const std::string terminal = Environment("TERM");
  if (IsSerialTerminal(terminal) || terminal.ends_with("-m") || terminal.ends_with("-mono")) {
    return Palette::Monochrome;
  }
  const bool full =
      !Environment("COLORTERM").empty() ||
      IsOneOf(terminal, {"256color", "direct", "alacritty", "foot", "ghostty", "kitty", "wezterm"});
  return full ? Palette::Full : Palette::Sixteen;
}

bool HasMouse() {
  const std::string terminal = Environment("TERM");
  return !IsSerialTerminal(terminal) && !terminal.starts_with("linux");
}

WindowSize Size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) return {};
  return {size.ws_row, size.ws_col};
}

bool TakeDisturbance() {
  // While the program was stopped, the user's shell had the terminal.
  if (continued.exchange(false) && current_mode != Mode::Released) {
    TakeKeyboard();
    if (current_mode == Mode::FullScreen) EnterFullScreen();
  }
  return disturbed.exchange(false);
}

void Send(std::string_view bytes) { std::ignore = WriteAll(STDOUT_FILENO, bytes); }

std::optional<char> Receive(std::optional<std::chrono::nanoseconds> timeout) {
  const auto nanoseconds = timeout ? std::max(*timeout, std::chrono::nanoseconds(0)).count() : 0;
  const timespec limit{nanoseconds / std::nano::den, nanoseconds % std::nano::den};
  pollfd keyboard{.fd = STDIN_FILENO, .events = POLLIN};
  if (ppoll(&keyboard, 1, timeout ? &limit : nullptr, &mask_while_waiting) <= 0) return {};

  char byte = 0;
  const ssize_t count = read(STDIN_FILENO, &byte, 1);
  if (count == 1) return byte;
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return {};
  SetMode(Mode::Released);
  std::exit(EXIT_FAILURE);
}

}  // namespace pins::tty
