#include "platform/posix.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace pins {
namespace {

// The texts as the null-terminated array that a new process takes.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings) {
  std::vector<std::string> environment = settings;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    const std::string_view name = text.substr(0, text.find('=') + 1);
    const auto overrides = [&](const std::string& setting) { return setting.starts_with(name); };
    if (std::ranges::none_of(settings, overrides)) environment.emplace_back(text);
  }
  return environment;
}

// Returns 0 or the error number. The child starts with every signal as it is by default.
int Start(const Command& command, pid_t& child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (command.input >= 0) posix_spawn_file_actions_adddup2(&actions, command.input, STDIN_FILENO);
  if (command.output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, command.output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, command.output, STDERR_FILENO);
  }

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  const int error = posix_spawnp(&child, command.words.front().c_str(), &actions, &attributes,
                                 Pointers(command.words).data(),
                                 Pointers(EnvironmentWith(command.settings)).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

}  // namespace

Descriptor::~Descriptor() {
  if (number_ >= 0) close(number_);
}

Error Descriptor::SyncAndClose() {
  const bool synced = fsync(number_) == 0 || errno == EINVAL;  // Devices cannot be synced.
  if (!synced) return SystemError();
  return Close();
}

Error Descriptor::Close() {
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

Error WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return SystemError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return Error::None;
}

Result<Descriptor> OpenRegularFile(const std::string& native_path, int flags) {
  // Without O_NONBLOCK, opening a pipe by mistake would wait for ever.
  Descriptor file(open(native_path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666));
  struct stat status {};
  if (!file || fstat(file.number(), &status) != 0) return SystemError();
  if (!S_ISREG(status.st_mode)) return Error::Denied;

  // The superuser may open a read-only file, but should not be let overwrite it either.
  const bool writing = (flags & O_ACCMODE) != O_RDONLY;
  if (writing && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Error::Denied;
  return file;
}

int Run(const Command& command) {
  pid_t child = 0;
  if (const int error = Start(command, child); error != 0) return -error;
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return status;
}

}  // namespace pins
