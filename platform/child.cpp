#include "platform/child.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/paths.h"
#include "platform/posix.h"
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
  const int status = Run(command);
  tty::Reclaim();

  if (status >= 0) return SpawnError::None;
  switch (-status) {
    case ENOENT: return SpawnError::NotFound;
    case ENOMEM: return SpawnError::NoMemory;
    case EAGAIN: return SpawnError::NoRoom;
    default: return SpawnError::Other;
  }
}

// A bare name is left for the search of PATH.
std::string FindProgram(std::string_view name) {
  std::string program(name.substr(0, name.rfind(".exe")));
  for (const std::string& path : {ProgramDirectory() + program, "./" + program}) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return path;
  }
  return program;
}

}  // namespace

SpawnError RunProgram(std::string_view name, const std::vector<std::string>& arguments,
                      std::string_view keys) {
  Command command{.words = arguments};
  command.words.insert(command.words.begin(), FindProgram(name));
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
