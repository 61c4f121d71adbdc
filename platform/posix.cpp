/*
 * Wraps descriptors, whole reads and writes, and child processes, giving failures back as Error
 * values or negative error numbers. SystemError reads `errno`, so it has to be called before
 * anything else can change it. Run starts a child through Start and Spawn, lets WaitForProgress
 * watch it when the command has a patience, and then collects its status. Spawn reads the signal
 * set that KeepIgnoredSignalsForChildren fills.
 */
#include "platform/posix.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/paths.h"

namespace pins {
namespace {

constexpr std::size_t kLargestFile = 128 << 20;

// The texts as the null-terminated array that a new process takes.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  // The pointers borrow the characters of `texts`, which must outlive them. In Spawn the temporary
  // environment lasts until posix_spawnp has returned.
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings) {
  std::vector<std::string> environment = settings;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    // The name keeps its "=", so a setting "PATHS=x" does not override the entry "PATH=y".
    const std::string_view name = text.substr(0, text.find('=') + 1);
    const auto overrides = [&](const std::string& setting) { return setting.starts_with(name); };
    if (std::ranges::none_of(settings, overrides)) environment.emplace_back(text);
  }
  return environment;
}

sigset_t ignored_for_children;

// Returns 0 or the error number.
int Spawn(const Command& command, pid_t& child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made here stay open in the new program even when the descriptor copied is marked
  // close-on-exec.
  if (command.input >= 0) posix_spawn_file_actions_adddup2(&actions, command.input, STDIN_FILENO);
  if (command.output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, command.output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, command.output, STDERR_FILENO);
  }

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  // The set is still empty here: the child starts with no signal blocked, whatever this process
  // blocks.
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  for (int signal = 1; signal < NSIG; ++signal) {
    // A signal taken out of the set keeps its disposition, and ignoring survives the start of a
    // program. Those left in go back to their default, including ones this program came to ignore
    // later.
    if (sigismember(&ignored_for_children, signal) == 1) sigdelset(&signals, signal);
  }
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  const int error = posix_spawnp(&child, command.words.front().c_str(), &actions, &attributes,
                                 Pointers(command.words).data(),
                                 Pointers(EnvironmentWith(command.settings)).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

// The time that a step may still take, counted from the last one.
class Deadline {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Deadline(std::chrono::milliseconds patience) : patience_(patience) { Restart(); }

  void Restart() { end_ = Clock::now() + patience_; }
  bool Passed() const { return Clock::now() >= end_; }
  // In milliseconds, for `poll`.
  int Left() const {
    // Rounded up, so that 0.4 ms left is a wait of 1 ms and not a busy loop of zero waits. Once
    // the end has passed the count is held at 0, because poll takes a negative one as no limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end_ - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
  }

 private:
  std::chrono::milliseconds patience_;
  Clock::time_point end_;
};

// Returns once the child has ended, or once it has gone `patience` without reading any more of
// `input`, which it shares with us; then it is killed.
void WaitForProgress(pid_t child, int input, std::chrono::milliseconds patience) {
  // This descriptor becomes readable when the child ends, but does not collect its status, which
  // Run still fetches with waitpid.
  const Descriptor ended(static_cast<int>(syscall(SYS_pidfd_open, child, 0)));
  // A kernel that cannot watch the child lets it take its time.
  if (!ended) return;
  constexpr int kLookEvery = 1000;  // milliseconds
  // The child's copy shares its file offset with ours, so lseek shows how far it has read. Without
  // an input, or with one that cannot seek, the value never changes, and `patience` limits the
  // whole run.
  const auto read_so_far = [input] { return input >= 0 ? lseek(input, 0, SEEK_CUR) : off_t{0}; };
  Deadline deadline(patience);
  for (off_t read = read_so_far(); !deadline.Passed();) {
    pollfd end = {.fd = ended.number(), .events = POLLIN, .revents = 0};
    // Waits at most a second at a time, so that reading is noticed before the patience runs out.
    // An interrupted poll gives -1 and just leads to another look.
    if (poll(&end, 1, std::min(deadline.Left(), kLookEvery)) > 0) return;
    if (const off_t now = read_so_far(); now != read) {
      read = now;
      deadline.Restart();
    }
  }
  // The child has not been waited for yet, so its number cannot have passed to another process.
  kill(child, SIGKILL);
}

}  // namespace

Descriptor::~Descriptor() {
  if (number_ >= 0) close(number_);
}

Error Descriptor::SyncAndClose() {
  const bool synced = fsync(number_) == 0 || errno == EINVAL;  // Devices cannot be synced.
  // The descriptor stays open on this way out, and the destructor closes it.
  if (!synced) return SystemError();
  return Close();
}

Error Descriptor::Close() {
  // The number is given up before closing, even if that fails, so the destructor cannot close a
  // descriptor that has since been given the same number.
  return close(std::exchange(number_, -1)) == 0 ? Error::None : SystemError();
}

Error SystemError() {
  switch (errno) {
    case ENOENT: return Error::NotFound;
    case ENOTDIR:
    case ELOOP: return Error::NoPath;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Error::DiskFull;
    case ENAMETOOLONG:
    case EINVAL: return Error::BadName;
    case ENODEV:
    case ENXIO: return Error::NoDevice;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return Error::Denied;
    default: return Error::Device;
  }
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

Error WriteAll(int descriptor, std::string_view bytes,
               std::optional<std::chrono::milliseconds> patience) {
  Deadline deadline(patience.value_or(std::chrono::milliseconds(0)));
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(written);
      // The patience limits each stall and not the whole write: a slow reader that keeps taking
      // bytes is never cut off.
      deadline.Restart();
      continue;
    }
    if (errno == EINTR) continue;
    // Without a patience a full descriptor ends the write here, so the deadline of zero made above
    // is never asked.
    if (errno != EAGAIN || !patience) return SystemError();
    if (deadline.Passed()) return Error::Device;
    pollfd room = {.fd = descriptor, .events = POLLOUT, .revents = 0};
    poll(&room, 1, deadline.Left());
  }
  return Error::None;
}

Result<Descriptor> OpenRegularFile(const std::string& native_path, int flags) {
  // Without O_NONBLOCK, opening a pipe by mistake would wait for ever.
  Descriptor file(open(native_path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666));
  struct stat status {};
  if (!file || fstat(file.number(), &status) != 0) return SystemError();
  // A directory opens without complaint for reading, and is turned away here.
  if (!S_ISREG(status.st_mode)) return Error::Denied;

  // The superuser may open a read-only file, but should not be let overwrite it either.
  const bool writing = (flags & O_ACCMODE) != O_RDONLY;
  // Only a file with no write bit at all is refused: mode 0444 is, 0644 is not. Whether this user
  // may write was settled by open.
  if (writing && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Error::Denied;
  return file;
}

struct stat StatusOf(const Descriptor& file) {
  struct stat status {};
  fstat(file.number(), &status);
  return status;
}

std::size_t SizeOf(const Descriptor& file) { return StatusOf(file).st_size; }

Result<std::string> ReadAt(const Descriptor& file, std::size_t offset, std::size_t size) {
  // Checked before the string is made, so that a damaged size cannot demand a huge allocation.
  // Exactly 128 MiB is still allowed.
  if (size > kLargestFile) return Error::BadData;
  std::string bytes(size, '\0');
  for (std::size_t done = 0; done < size;) {
    // One call may give less than asked: of 100 bytes, 60 may come first, and the next call asks
    // for 40 from `offset` + 60. The file's own position does not move.
    const ssize_t count =
        pread(file.number(), &bytes[done], size - done, static_cast<off_t>(offset + done));
    if (count < 0) return SystemError();
    if (count == 0) return Error::PastEnd;
    done += count;
  }
  return bytes;
}

Error WriteAt(const Descriptor& file, std::size_t offset, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count =
        pwrite(file.number(), &bytes[done], bytes.size() - done, static_cast<off_t>(offset + done));
    if (count < 0) return SystemError();
    done += count;
  }
  return Error::None;
}

void SyncDirectoryOf(const std::string& native_path) {
  const Descriptor directory(open(DirectoryOf(native_path).c_str(), O_RDONLY | O_CLOEXEC));
  if (directory) fsync(directory.number());
}

void KeepIgnoredSignalsForChildren() {
  sigemptyset(&ignored_for_children);
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction found {};
    // With no new action given, sigaction only reports the present one. Numbers it refuses are
    // passed over.
    if (sigaction(signal, nullptr, &found) == 0 && found.sa_handler == SIG_IGN) {
      sigaddset(&ignored_for_children, signal);
    }
  }
}

pid_t Start(const Command& command) {
  pid_t child = 0;
  const int error = Spawn(command, child);
  // posix_spawnp returns its error number, and the minus sign sets it apart from a child's number.
  return error == 0 ? child : -error;
}

int Run(const Command& command) {
  const pid_t child = Start(command);
  if (child < 0) return child;
  if (command.patience) WaitForProgress(child, command.input, *command.patience);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  // This is the raw wait status and not the exit code: an exit with 1 gives 256, and death by
  // SIGKILL gives 9. Only a normal exit with 0 gives 0.
  return status;
}

}  // namespace pins
