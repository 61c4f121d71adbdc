#include "platform/savers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

namespace pins {
namespace {

// When the process started, in clock ticks after the machine did; none once it has ended, or
// where it cannot be seen.
std::optional<std::uint64_t> StartOf(pid_t process) {
  const Descriptor status(
      open(("/proc/" + std::to_string(process) + "/stat").c_str(), O_RDONLY | O_CLOEXEC));
  std::array<char, 1024> bytes{};
  const ssize_t count = status ? read(status.number(), bytes.data(), bytes.size()) : -1;
  std::string_view text(bytes.data(), std::max<ssize_t>(count, 0));
  // The program's name is in brackets and may hold any character. After it come the state, the
  // third field, and eighteen more before the start.
  const std::size_t name_end = text.rfind(") ");
  if (name_end == std::string_view::npos) return std::nullopt;
  text.remove_prefix(name_end + 2);
  if (text.starts_with('Z') || text.starts_with('X')) return std::nullopt;
  for (int field = 3; field < 22; ++field) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    text.remove_prefix(blank + 1);
  }
  std::uint64_t start = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), start);
  return error == std::errc() ? std::optional(start) : std::nullopt;
}

// The machine since its last start: its boot id, or empty where the kernel does not say.
std::string BootId() {
  const Descriptor file(open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC));
  std::array<char, 64> bytes{};
  const ssize_t count = file ? read(file.number(), bytes.data(), bytes.size()) : -1;
  std::string id(bytes.data(), std::max<ssize_t>(count, 0));
  std::erase_if(id, [](char c) { return c == '\n' || c == ' '; });
  return id;
}

std::uint64_t SpaceOfProcessNumbers() {
  struct stat status {};
  return stat("/proc/self/ns/pid", &status) == 0 ? status.st_ino : 0;
}

}  // namespace

Locking Lock(const Descriptor& file, int how) {
  int outcome = 0;
  do {
    outcome = flock(file.number(), how);
  } while (outcome != 0 && errno == EINTR);
  if (outcome == 0) return Locking::Taken;
  const bool refused = errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL;
  return refused ? Locking::Refused : Locking::Held;
}

Saver ThisSaver() {
  return {.number = getpid(),
          .start = StartOf(getpid()).value_or(0),
          .machine = BootId(),
          .space = SpaceOfProcessNumbers()};
}

bool SaverRuns(const Saver& saver, std::optional<std::chrono::seconds> age) {
  const Saver here = ThisSaver();
  const bool seen = (saver.machine.empty() || saver.machine == here.machine) &&
                    (saver.space == 0 || saver.space == here.space);
  if (!seen) return !age || *age < kLongestSave;
  if (saver.number == here.number) return false;
  const std::optional<std::uint64_t> start = StartOf(static_cast<pid_t>(saver.number));
  return start && (saver.start == 0 || *start == saver.start);
}

}  // namespace pins
