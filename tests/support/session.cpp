/*
 * Drives a program through a pseudo-terminal: keys go out as bytes on the near side, the program's
 * output is fed to an emulator, and expectations are questions put to that emulator. Waiting
 * happens in ExpectThat, which between two checks looks whether the program has ended and pumps
 * its output. Sending goes through the same loop, so output keeps being read while keys wait to be
 * taken. The first failure sets failed_, after which Send and ExpectThat return at once. An end is
 * collected once from the kernel and then remembered in exit_code_ and ended_by_.
 */
#include "tests/support/session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>

#include "platform/text.h"

namespace pins::test {
namespace {

// Esc goes in the form that needs no pause after it.
std::string BytesOfKey(std::string_view name) {
  static const std::map<std::string_view, std::string> keys = {{"Enter", "\r"},
                                                               {"Tab", "\t"},
                                                               {"Backspace", "\x7f"},
                                                               {"Esc", "\x1b[27u"},
                                                               {"Shift-Tab", "\x1b[Z"},
                                                               {"Up", "\x1b[A"},
                                                               {"Down", "\x1b[B"},
                                                               {"Right", "\x1b[C"},
                                                               {"Left", "\x1b[D"},
                                                               {"Home", "\x1b[H"},
                                                               {"End", "\x1b[F"},
                                                               {"Ins", "\x1b[2~"},
                                                               {"Del", "\x1b[3~"},
                                                               {"PgUp", "\x1b[5~"},
                                                               {"PgDn", "\x1b[6~"},
                                                               {"Ctrl-Right", "\x1b[1;5C"},
                                                               {"Ctrl-Left", "\x1b[1;5D"},
                                                               {"Ctrl-End", "\x1b[1;5F"},
                                                               {"Ctrl-PgUp", "\x1b[5;5~"},
                                                               {"Ctrl-PgDn", "\x1b[6;5~"},
                                                               {"F1", "\x1bOP"},
                                                               {"F2", "\x1bOQ"},
                                                               {"F3", "\x1bOR"},
                                                               {"F4", "\x1bOS"},
                                                               {"F5", "\x1b[15~"},
                                                               {"F6", "\x1b[17~"},
                                                               {"F7", "\x1b[18~"},
                                                               {"F8", "\x1b[19~"},
                                                               {"F9", "\x1b[20~"},
                                                               {"F10", "\x1b[21~"},
                                                               {"Alt-F1", "\x1b[1;3P"}};
  // "Alt-D" has five characters and becomes Esc and "d"; "Alt-F1" has six and is looked up in the
  // table. An unknown name makes at() throw.
  if (name.size() == 5 && name.starts_with("Alt-")) return {'\x1b', LowerCase(name.back())};
  return keys.at(name);
}

// In this form of report the last letter tells a press, "M", from a release, "m".
std::string MouseReport(int code, Position at, char last) {
  return "\x1b[<" + std::to_string(code) + ";" + std::to_string(at.column) + ";" +
         std::to_string(at.row) + last;
}

winsize WindowOf(int rows, int columns) {
  return {static_cast<unsigned short>(rows), static_cast<unsigned short>(columns)};
}

// Runs in the forked child and either turns it into the program or ends it. `words` must stay
// alive until execv, which is given pointers into its strings.
[[noreturn]] void Become(const Scratch& scratch, std::vector<std::string> words, Setting setting) {
  // insert leaves existing keys alone, so what the test put into the environment wins over these
  // defaults.
  setting.environment.insert({{"TERM", "xterm-256color"},
                              {"COLORTERM", ""},
                              {"ASAN_OPTIONS", "exitcode=99"},
                              {"UBSAN_OPTIONS", "exitcode=99"},
                              {"COMSPEC", "/bin/true"},
                              {"PINTALLY_PRINTER", scratch.Path("printer")}});
  for (const auto& [name, value] : setting.environment) setenv(name.c_str(), value.c_str(), 1);
  // Ignored signals stay ignored across exec, so without this the program would inherit whatever
  // the test runner was started with.
  for (int signal = 1; signal < NSIG; ++signal) std::signal(signal, SIG_DFL);
  for (const int signal : setting.ignored_signals) std::signal(signal, SIG_IGN);
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  if (chdir(scratch.Path(setting.directory).c_str()) == 0) execv(pointers.front(), pointers.data());
  std::perror(pointers.front());
  // Unlike exit, this skips the exit handlers and stream buffers that the child copied from the
  // test process.
  _exit(127);
}

}  // namespace

std::string ProgramPath(std::string_view name) { return PROGRAM_DIR "/" + std::string(name); }

Session::Session(const Scratch& scratch, const std::string& program,
                 const std::vector<std::string>& arguments, Setting setting)
    : emulator_(setting.rows, setting.columns), patience_(setting.patience) {
  // Puts the emulator into the wanted modes before the program can send its first byte.
  emulator_.Receive(setting.sent_before);
  std::vector<std::string> words = arguments;
  words.insert(words.begin(), program.starts_with('/') ? program : ProgramPath(program));
  const winsize window = WindowOf(setting.rows, setting.columns);
  child_ = forkpty(&line_, nullptr, nullptr, &window);
  if (child_ < 0) std::abort();
  // Become does not return, so everything below runs in the test process alone.
  if (child_ == 0) Become(scratch, words, setting);
  // Programs started by later sessions would otherwise inherit this end of the line, and closing
  // it here would no longer hang it up.
  fcntl(line_, F_SETFD, FD_CLOEXEC);
  // A write to a program that reads no keys must return instead of blocking the loop that also
  // drains its output.
  fcntl(line_, F_SETFL, O_NONBLOCK);
}

Session::~Session() {
  // forkpty makes the child the leader of its own process group, so the negative number also
  // reaches children that stayed in that group. waitpid then keeps the killed program from
  // remaining as a zombie. A program that has ended was already collected by Ended.
  if (!Ended()) {
    kill(-child_, SIGKILL);
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  HangUp();
}

Session& Session::Type(std::string_view keys) {
  std::string bytes;
  while (!keys.empty()) {
    // For "{Enter}" the length is 7 and the name is the 5 characters after the brace. A brace
    // always opens a key name here; a literal one has to go through Send.
    const std::size_t length = keys.front() == '{' ? keys.find('}') + 1 : 1;
    bytes += length == 1 ? std::string(1, keys.front()) : BytesOfKey(keys.substr(1, length - 2));
    keys.remove_prefix(length);
  }
  return Send(bytes);
}

Session& Session::Send(std::string_view bytes) {
  if (failed_ || bytes.empty()) return *this;
  // The condition does the work: each check writes what the line still accepts and drops it from
  // `bytes`. If the line takes 3 of 10 bytes, the next check offers the other 7. An ended program
  // counts as success, since nobody is left to read them.
  return ExpectThat("the keys to be taken", [&] {
    const ssize_t written = write(line_, bytes.data(), bytes.size());
    if (written > 0) bytes.remove_prefix(written);
    return bytes.empty() || Ended();
  });
}

Session& Session::Press(int button, Position at) {
  return Send(MouseReport(button, at, 'M') + MouseReport(button, at, 'm'));
}

Session& Session::MovePointer(Position at) { return Send(MouseReport(35, at, 'M')); }

Session& Session::Resize(int rows, int columns) {
  // The emulator changes first, because the ioctl makes the kernel signal the new size to the
  // program, whose redrawing must meet a screen of that size.
  emulator_.Resize(rows, columns);
  const winsize window = WindowOf(rows, columns);
  ioctl(line_, TIOCSWINSZ, &window);
  return *this;
}

Session& Session::Signal(int signal) {
  kill(child_, signal);
  return *this;
}

Session& Session::LimitFileSize(long bytes) {
  // Just the soft limit moves. The hard one stays infinite, so that a later call can raise or lift
  // the limit again. A write beyond it raises SIGXFSZ, or fails with EFBIG where that signal is
  // ignored.
  const rlimit limit{bytes < 0 ? RLIM_INFINITY : static_cast<rlim_t>(bytes), RLIM_INFINITY};
  prlimit(child_, RLIMIT_FSIZE, &limit, nullptr);
  return *this;
}

Session& Session::HangUp() {
  // Leaves -1 behind, so a second call, such as the destructor's, does nothing, and poll passes
  // over the closed line.
  if (line_ >= 0) close(std::exchange(line_, -1));
  return *this;
}

Session& Session::Expect(std::string_view text, Here here) {
  return ExpectThat(
      '"' + std::string(text) + '"', [&] { return Contains(emulator_.Text(), text); }, here);
}

Session& Session::ExpectAt(Position at, std::string_view text, Here here) {
  return ExpectThat(
      '"' + std::string(text) + "\" at row " + std::to_string(at.row) + ", column " +
          std::to_string(at.column),
      [&] { return emulator_.TextFrom(at).starts_with(text); }, here);
}

Session& Session::ExpectGone(std::string_view text, Here here) {
  return ExpectThat(
      "the end of \"" + std::string(text) + '"', [&] { return !Contains(emulator_.Text(), text); },
      here);
}

Session& Session::ExpectColours(Position at, Attribute colours, Here here) {
  // Separates a failure of this very call from an earlier one, so that the two colours are printed
  // just once, where the mismatch arose.
  const bool failed_before = failed_;
  ExpectThat(
      "other colours", [&] { return emulator_.ColoursAt(at) == colours; }, here);
  if (failed_ != failed_before) {
    EXPECT_EQ(emulator_.ColoursAt(at), colours);
  }
  return *this;
}

Session& Session::ExpectCursor(Position at, Here here) {
  return ExpectThat(
      "the cursor at " + std::to_string(at.row) + ", " + std::to_string(at.column),
      [&] { return emulator_.CursorAt() == at; }, here);
}

Session& Session::ExpectBells(int count, Here here) {
  return ExpectThat(
      std::to_string(count) + " tones", [&] { return emulator_.Bells() == count; }, here);
}

Session& Session::Settle(Here here) {
  // Unread keys mean the program still has work even if it sleeps at this instant. The order in
  // the condition matters too: rest is established first and the output checked afterwards, so
  // what was written before falling asleep is still found. Output found makes the condition false
  // and leads to another round.
  const auto asleep = [&] { return !KeysPending() && Status("State").starts_with('S'); };
  return ExpectThat(
      "a rest", [&] { return (Ended() || asleep()) && !Pump(0); }, here);
}

Session& Session::ExpectExit(int code, Here here) {
  // A wrong code does not use up the patience: the wait ends as soon as the program has ended and
  // its output is drained. The loop after it takes in what is left, so that later checks see the
  // final screen.
  ExpectThat(
      "exit code " + std::to_string(code), [&] { return Ended() && exit_code_ == code; }, here);
  while (Pump(0)) continue;
  return *this;
}

Session& Session::ExpectEndedBy(int signal, Here here) {
  // A program may itself exit with 143, which looks like 128 + 15. ended_by_ stays 0 in that case,
  // and the second expectation fails.
  return ExpectExit(128 + signal, here)
      .ExpectThat(
          "the end by signal " + std::to_string(signal), [&] { return ended_by_ == signal; }, here);
}

Session& Session::ExpectThat(std::string_view what, const std::function<bool()>& condition,
                             Here here) {
  const auto deadline = std::chrono::steady_clock::now() + patience_;
  // `hopeless` is set at the end of a round and acted on in the next, so the condition gets one
  // last check after the final output or the deadline. That last check is made even if the
  // emulator is in the middle of an update.
  for (bool hopeless = false; !failed_;) {
    if ((emulator_.Settled() || hopeless) && condition()) break;
    if (hopeless) {
      failed_ = true;
      ADD_FAILURE_AT(here.file_name(), static_cast<int>(here.line()))
          << "Waited in vain for " << what << ".\n"
          << (exit_code_ ? "The program ended with " + std::to_string(*exit_code_) + ".\n" : "")
          << (exit_code_ ? emulator_.Scrollback() : "") << emulator_.Text();
    }
    // Must be asked before Pump. In the other order the program could write and end between an
    // empty Pump and the question, and its last output would be missed.
    const bool ended = Ended();
    hopeless = (!Pump(1) && ended) || std::chrono::steady_clock::now() > deadline;
  }
  return *this;
}

bool Session::Ended() {
  int status = 0;
  // A child can be collected once only, so the stored code also guards against a second waitpid.
  // Death by signal 9 is stored as 137, with ended_by_ set to 9.
  if (!exit_code_ && waitpid(child_, &status, WNOHANG) == child_) {
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (WIFSIGNALED(status)) ended_by_ = WTERMSIG(status);
  }
  return exit_code_.has_value();
}

pid_t Session::Foreground() const { return tcgetpgrp(line_); }

std::string Session::Status(std::string_view name) const {
  std::ifstream status("/proc/" + std::to_string(child_) + "/status");
  for (std::string line; std::getline(status, line);) {
    // For "State" this matches "State:\tS (sleeping)"; the colon and tab are the 2 added below.
    // Some values are padded with blanks, which TrimLeft removes.
    if (!line.starts_with(std::string(name) + ":\t")) continue;
    return std::string(TrimLeft(line.substr(name.size() + 2)));
  }
  return {};
}

bool Session::KeysPending() const {
  // Polls the program's side of the line, where typed but unread bytes show up as input. O_NOCTTY
  // keeps it from becoming the controlling terminal of the test process.
  pollfd far_end{.fd = open(ptsname(line_), O_RDONLY | O_NOCTTY), .events = POLLIN};
  const bool pending = poll(&far_end, 1, 0) > 0;
  close(far_end.fd);
  return pending;
}

bool Session::LineRestored() const {
  termios settings{};
  tcgetattr(line_, &settings);
  constexpr tcflag_t kCooked = ICANON | ECHO | ISIG;
  // All three input flags must be back, not just one, and output processing as well; other
  // settings are not compared.
  return (settings.c_lflag & kCooked) == kCooked && (settings.c_oflag & OPOST) != 0;
}

bool Session::Pump(int milliseconds) {
  pollfd line{.fd = line_, .events = POLLIN};
  if (poll(&line, 1, milliseconds) <= 0) return false;
  std::array<char, 1 << 16> bytes;
  const ssize_t count = read(line_, bytes.data(), bytes.size());
  // Once nothing holds the far end open, Linux reports an error here rather than an end of file;
  // both count as no output.
  if (count <= 0) return false;
  last_output_ = std::chrono::steady_clock::now();
  emulator_.Receive({bytes.data(), static_cast<std::size_t>(count)});
  return true;
}

}  // namespace pins::test
