#include "platform/child.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>

#include "platform/paths.h"
#include "platform/posix.h"
#include "platform/text.h"
#include "platform/tty.h"

namespace pins {
namespace {

// Keeps a signal that is meant for the child from ending the parent too.
class IgnoredSignal {
 public:
  explicit IgnoredSignal(int signal) : signal_(signal) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(signal_, &ignore, &earlier_);
  }
  ~IgnoredSignal() { sigaction(signal_, &earlier_, nullptr); }

 private:
  int signal_;
  struct sigaction earlier_ {};
};

SpawnError RunOnTerminal(const Command& command) {
  const IgnoredSignal interrupt(SIGINT);
  const IgnoredSignal quit(SIGQUIT);
  tty::SetMode(tty::Mode::Released);
  const int status = tty::RunChild(command);
  tty::Reclaim();

  if (status >= 0) return SpawnError::None;
  switch (-status) {
    case ENOENT: return SpawnError::NotFound;
    case ENOMEM: return SpawnError::NoMemory;
    case EAGAIN: return SpawnError::NoRoom;
    default: return SpawnError::Other;
  }
}

// PATH is searched here: the system would call a program forbidden, not missing, as soon as one of
// its directories is closed to us.
std::optional<std::string> FindProgram(std::string_view name) {
  std::vector<std::string> directories = {ProgramDirectory(), "."};
  std::string search_path = Environment("PATH");
  std::ranges::replace(search_path, ':', '\n');
  std::ranges::copy(SplitLines(search_path), std::back_inserter(directories));

  for (std::string path : directories) {
    path.append("/").append(name.substr(0, name.rfind(".exe")));
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return path;
  }
  return std::nullopt;
}

}  // namespace

SpawnError RunProgram(std::string_view name, const std::vector<std::string>& arguments,
                      std::string_view keys) {
  const std::optional<std::string> program = FindProgram(name);
  if (!program) return SpawnError::NotFound;
  Command command{.words = arguments};
  command.words.insert(command.words.begin(), *program);
  if (!keys.empty()) command.settings = {std::string(tty::kKeysVariable).append("=").append(keys)};
  return RunOnTerminal(command);
}

void RunCommandInterpreter() {
  for (const std::string& interpreter :
       {Environment("COMSPEC"), Environment("SHELL"), std::string("/bin/sh")}) {
    if (!interpreter.empty() && RunOnTerminal({.words = {interpreter}}) == SpawnError::None) return;
  }
}

}  // namespace pins
