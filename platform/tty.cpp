#include "platform/tty.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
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
#include <vector>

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
// Those that stop a program by default and can be caught.
constexpr std::array kStopSignals = {SIGTSTP, SIGTTIN, SIGTTOU};

termios found_settings;
std::atomic<Mode> current_mode = Mode::Released;
std::atomic<bool> disturbed = false;
std::atomic<bool> continued = false;
// A stop let go of the terminal, and the program is yet to take it again: meanwhile its mode is
// only noted.
std::atomic<bool> let_go = false;
// While it runs, a child has the terminal, and the program's ends and stops go to it first.
std::atomic<pid_t> terminal_child = 0;
bool motion_reported = false;
sigset_t mask_while_waiting;
// What a handler holds off while it runs: the ends and stops that are not faults.
sigset_t held_off;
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

// What takes the terminal from one mode to the other.
void Switch(Mode from, Mode to) {
  if (from == to) return;
  if (from == Mode::Released) {
    Send(kEscapeBeforeAlt);
    TakeKeyboard();
  }
  if (to == Mode::FullScreen) EnterFullScreen();
  if (from == Mode::FullScreen) {
    Send(kMouseOff);
    Send(kLeaveFullScreen);
  }
  if (to == Mode::Released) {
    Send(kAltAsFound);
    tcsetattr(STDIN_FILENO, TCSANOW, &found_settings);
  }
}

bool IsFault(int signal) { return std::ranges::count(kFaultSignals, signal) > 0; }

void ClearOrdinaryScreen() {
  for (int row = 0; row < Size().rows; ++row) Send("\n");
  Send("\x1b[H");
}

bool InForeground() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground < 0 || foreground == getpgrp();
}

// Mouse reports and ESC before Alt, which a child that died may have left switched on.
void SwitchOffWhatAChildLeft() {
  Send(kMouseOff);
  Send(kAltAsFound);
}

// Stops the program as the signal does by default, even where it is caught or ignored, and returns
// once the program goes on.
void StopBy(int signal) {
  struct sigaction by_default {};
  by_default.sa_handler = SIG_DFL;
  struct sigaction before {};
  sigaction(signal, &by_default, &before);
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, signal);
  sigset_t mask;
  sigprocmask(SIG_BLOCK, &just_this, &mask);
  raise(signal);
  sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  sigaction(signal, &before, nullptr);
}

// The child ends the same way and puts the terminal back itself; a stopped one goes on to do so.
void EndChildFirst(int signal) {
  const pid_t child = terminal_child.exchange(0);
  if (child <= 0) return;
  kill(child, signal);
  kill(child, SIGCONT);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
  SwitchOffWhatAChildLeft();
}

// A fault in the report itself comes back here without one, and so only ends the program.
void OnEndingSignal(int signal) {
  EndChildFirst(signal);
  void (*const report)(int) = fault_report.exchange(nullptr);
  if (report && current_mode != Mode::Released && IsFault(signal)) {
    SetMode(Mode::Ordinary);
    ClearOrdinaryScreen();
    report(signal);
  }
  SetMode(Mode::Released);
  RunEndStep();
  std::signal(signal, SIG_DFL);
  raise(signal);
}

// Another process may send it and have it ignored, but a fault of the program's own is a crash.
void OnFaultIgnoredAtStart(int signal, siginfo_t* info, void* /*context*/) {
  const bool sent = info->si_code <= 0 && info->si_pid != getpid();
  if (!sent) OnEndingSignal(signal);
}

// A child that has the terminal stops in the program's place, which then follows it.
void OnStop(int signal) {
  const int error = errno;
  if (const pid_t child = terminal_child; child > 0) {
    kill(child, signal);
  } else {
    if (!let_go.exchange(true)) Switch(current_mode, Mode::Released);
    StopBy(signal);
    disturbed = true;
  }
  errno = error;
}

void OnDisturbance(int signal) {
  disturbed = true;
  if (signal == SIGCONT) continued = true;
}

struct sigaction ActionFor(int signal) {
  struct sigaction action {};
  action.sa_mask = held_off;
  // A fault must get through even while the handler runs.
  action.sa_flags = SA_ONSTACK | (IsFault(signal) ? SA_NODEFER : 0);
  return action;
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action = ActionFor(signal);
  action.sa_handler = handler;
  sigaction(signal, &action, nullptr);
}

// One that was not at its default when the program started is left as it was: ignored by the shell
// that started it, or caught by a profiler.
void HandleIfAtDefault(int signal, void (*handler)(int)) {
  struct sigaction found {};
  if (sigaction(signal, nullptr, &found) != 0) return;
  if (found.sa_handler == SIG_DFL) Handle(signal, handler);
  if (found.sa_handler == SIG_IGN && IsFault(signal)) {
    struct sigaction action = ActionFor(signal);
    action.sa_sigaction = OnFaultIgnoredAtStart;
    action.sa_flags |= SA_SIGINFO;
    sigaction(signal, &action, nullptr);
  }
}

void HandleSignals() {
  // A stack of their own, so that they run even when the crash is an overflow of ours.
  static std::array<char, 64 << 10> signal_stack;
  const stack_t stack{.ss_sp = signal_stack.data(), .ss_size = signal_stack.size()};
  sigaltstack(&stack, nullptr);

  KeepIgnoredSignalsForChildren();
  std::vector<int> ending(kEndingSignals.begin(), kEndingSignals.end());
  // Those that the C library keeps for itself lie below this range.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) ending.push_back(signal);
  sigemptyset(&held_off);
  for (const int signal : ending) {
    if (!IsFault(signal)) sigaddset(&held_off, signal);
  }
  for (const int signal : kStopSignals) sigaddset(&held_off, signal);

  for (const int signal : ending) HandleIfAtDefault(signal, OnEndingSignal);
  for (const int signal : kStopSignals) HandleIfAtDefault(signal, OnStop);
  // These two come back as failed writes instead.
  for (const int signal : {SIGPIPE, SIGXFSZ}) Handle(signal, SIG_IGN);
  // Found ignored, it would have the system bury each child unasked, and with it how it ended.
  Handle(SIGCHLD, SIG_DFL);

  // Disturbances get through only during a wait, so none can slip in just before it.
  sigset_t disturbances;
  sigemptyset(&disturbances);
  for (const int signal : {SIGWINCH, SIGCONT}) {
    Handle(signal, OnDisturbance);
    sigaddset(&disturbances, signal);
  }
  sigprocmask(SIG_BLOCK, &disturbances, &mask_while_waiting);
}

void GiveTerminalTo(pid_t group) {
  // Held off, the signal that a process out of the foreground gets for this would not stop it.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTTOU);
  sigset_t mask;
  sigprocmask(SIG_BLOCK, &stop, &mask);
  tcsetpgrp(STDIN_FILENO, group);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
}

// The program stops in the place of a child's group that froze with the terminal in hand, and hands
// it back once it is in the front again. Gone on in the background, it stops again, as a program
// that reads there does; where no one took the terminal, as where the stop was not let stop it, the
// group just goes on.
void SuspendWith(pid_t jobs) {
  for (int signal = SIGTSTP;; signal = SIGTTIN) {
    StopBy(signal);
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    if (foreground == getpgrp()) GiveTerminalTo(jobs);
    if (foreground == getpgrp() || foreground == jobs || foreground < 0) break;
  }
  kill(-jobs, SIGCONT);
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
  if (!let_go) Switch(before, mode);
  current_mode = mode;
}

int RunChild(const Command& command) {
  // No end or stop may come between the start and the note of who has the terminal.
  sigset_t mask;
  sigprocmask(SIG_BLOCK, &held_off, &mask);
  const pid_t child = Start(command);
  if (child > 0) terminal_child = child;
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  if (child < 0) return child;

  int status = 0;
  while (true) {
    if (waitpid(child, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (!WIFSTOPPED(status)) break;
    // One that gave the terminal back stops the program too, so that the shell that started the
    // program has it. One that SIGSTOP froze is left to whoever froze it, but for a shell that
    // keeps its jobs in a group of their own: its `suspend` freezes that group, terminal in hand.
    const pid_t jobs = getpgid(child);
    if (jobs != getpgrp() && tcgetpgrp(STDIN_FILENO) == jobs) {
      SuspendWith(jobs);
    } else if (WSTOPSIG(status) != SIGSTOP) {
      StopBy(WSTOPSIG(status));
      kill(child, SIGCONT);
    }
  }
  terminal_child = 0;
  return status;
}

void Reclaim() {
  GiveTerminalTo(getpgrp());
  SwitchOffWhatAChildLeft();
  SetMode(Mode::Ordinary);
}

void ReportMotion(bool on) {
  if (current_mode != Mode::FullScreen || let_go || on == motion_reported || !HasMouse()) return;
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

bool HasTerminal() { return !let_go; }

bool TakeDisturbance() {
  const bool went_on = continued.exchange(false);
  // One that went on in the background would only be stopped again.
  if (let_go) {
    if (InForeground() && let_go.exchange(false)) Switch(Mode::Released, current_mode);
  } else if (went_on && current_mode != Mode::Released) {
    // A stop that cannot be caught left the terminal as it was, and the user's shell had it.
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
