// Runs a real program on a pseudo-terminal, as a user would:
//
//   Session pintally(scratch, "pintally", {"/F:TEST"});
//   pintally.Answer("'Enter' to Start", "{Enter}")
//       .Answer("MAIN MENU", "{Down}{Enter}")
//       .ExpectAt({4, 32}, "SCORE INPUT MODE");
//
// Every expectation waits until the screen meets it. The first that is not met fails the test with
// a picture of the screen, and the session's later steps do nothing.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/emulator.h"
#include "tests/support/scratch.h"

namespace pins::test {

// The full path of one of the package's programs.
std::string ProgramPath(std::string_view name);

struct Setting {
  int rows = kScreenRows;
  int columns = kScreenColumns;
  // Unless said here, the printer is the scratch file "printer" and the interpreter ends at once.
  std::map<std::string, std::string> environment;
  // What the terminal had been sent before the program started, such as the modes it is in.
  std::string sent_before;
  // How long an expectation waits to be met.
  std::chrono::seconds patience{15};
  // Where below the scratch directory the program starts.
  std::string directory;
  // Signals that it starts with ignored, as `nohup` or a shell's `trap ''` leaves them. All others
  // are at their default.
  std::vector<int> ignored_signals;
};

class Session {
 public:
  using Time = std::chrono::steady_clock::time_point;
  using Here = std::source_location;

  // Starts the package's program of this name, or the one at this full path, in `scratch`.
  Session(const Scratch& scratch, const std::string& program,
          const std::vector<std::string>& arguments = {}, Setting setting = {});
  ~Session();

  // Types characters and named keys: "Smith{Enter}", "{Esc}", "{F1}", "{Alt-D}", "{Ctrl-PgUp}".
  Session& Type(std::string_view keys);
  // Sends bytes as they are.
  Session& Send(std::string_view bytes);
  Session& Click(Position at) { return Press(0, at); }
  Session& RightClick(Position at = {}) { return Press(2, at); }
  Session& MovePointer(Position at);
  Session& Resize(int rows, int columns);
  Session& Signal(int signal);
  // From now on no file of the program's can grow past this size: its disk is full. -1 lifts it.
  Session& LimitFileSize(long bytes);
  // Closes the terminal's window.
  Session& HangUp();

  // Texts are UTF-8, as the user sees them.
  Session& Expect(std::string_view text, Here here = Here::current());
  Session& ExpectAt(Position at, std::string_view text, Here here = Here::current());
  Session& ExpectGone(std::string_view text, Here here = Here::current());
  Session& ExpectColours(Position at, Attribute colours, Here here = Here::current());
  Session& ExpectCursor(Position at, Here here = Here::current());
  // The number of tones since the start.
  Session& ExpectBells(int count, Here here = Here::current());
  Session& ExpectThat(std::string_view what, const std::function<bool()>& condition,
                      Here here = Here::current());
  // Waits until the program has taken every key and sleeps, or has ended.
  Session& Settle(Here here = Here::current());
  // Waits for the end. A signal gives 128 and its number.
  Session& ExpectExit(int code, Here here = Here::current());
  // Waits for the end, which this signal brought about.
  Session& ExpectEndedBy(int signal, Here here = Here::current());

  // Waits for the prompt, then types.
  Session& Answer(std::string_view prompt, std::string_view keys, Here here = Here::current()) {
    return Expect(prompt, here).Type(keys);
  }

  const Emulator& terminal() const { return emulator_; }
  pid_t pid() const { return child_; }
  // The process group that the terminal belongs to: the program's own, or its job's in a shell.
  pid_t Foreground() const;
  bool Ended();
  std::optional<int> exit_code() const { return exit_code_; }
  // When the program was started, and when it last sent something.
  Time started() const { return started_; }
  Time last_output() const { return last_output_; }
  // A line of the kernel's account of the running program, such as "VmHWM", without its name.
  std::string Status(std::string_view name) const;
  // Whether the line settings are the ones the program found.
  bool LineRestored() const;

 private:
  bool KeysPending() const;
  Session& Press(int button, Position at);
  // Takes in what the program has sent, waiting a little for it. False when there was nothing.
  bool Pump(int milliseconds);

  Emulator emulator_;
  Time started_ = std::chrono::steady_clock::now();
  Time last_output_;
  std::chrono::seconds patience_;
  int line_ = -1;
  pid_t child_ = -1;
  std::optional<int> exit_code_;
  int ended_by_ = 0;  // The signal, if one ended it.
  bool failed_ = false;
};

}  // namespace pins::test
