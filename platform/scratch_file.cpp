#include "platform/scratch_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/paths.h"
#include "platform/posix.h"
#include "platform/tty.h"

namespace pins {
namespace {

// The file whose name goes at the end, where a signal handler can find them without taking memory.
std::atomic<int> held_file = -1;
std::array<char, PATH_MAX> held_name{};

// Every program that keeps the file holds a shared lock on it, so the last of them can take the
// lock alone. Where the disk has no locks, the name goes with the first.
void RemoveHeldName() {
  const int file = held_file.exchange(-1);
  struct stat held {};
  struct stat named {};
  if (file < 0 || fstat(file, &held) != 0 || lstat(held_name.data(), &named) != 0) return;
  if (held.st_dev != named.st_dev || held.st_ino != named.st_ino) return;
  if (flock(file, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) unlink(held_name.data());
}

void RemoveNameAtEnd(const std::string& native_path, const Descriptor& file) {
  held_file = -1;
  if (native_path.size() >= held_name.size()) return;
  *std::ranges::copy(native_path, held_name.begin()).out = '\0';
  held_file = file.number();
  tty::AtEnd(RemoveHeldName);
}

// Whether the file holds just these bytes and is the user's alone to change.
bool IsOwnCopy(const Descriptor& file, std::string_view bytes) {
  const struct stat status = StatusOf(file);
  const bool own = status.st_uid == geteuid() && status.st_nlink == 1 &&
                   (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  if (!own || static_cast<std::size_t>(status.st_size) != bytes.size()) return false;
  const Result<std::string> held = ReadAt(file, 0, bytes.size());
  return held && *held == bytes;
}

// Written under a hidden name of its own beside its place, then renamed into it.
Result<Descriptor> WriteOwnCopy(const std::string& native_path, std::string_view bytes) {
  const std::size_t name = native_path.rfind('/') + 1;
  std::string draft = native_path.substr(0, name) + "." + native_path.substr(name) + ".XXXXXX";
  Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
  if (!file) return SystemError();
  const Error error = WriteAt(file, 0, bytes);
  if (!Failed(error) && std::rename(draft.c_str(), native_path.c_str()) == 0) return file;
  unlink(draft.c_str());
  if (Failed(error)) return error;
  return file;
}

}  // namespace

Result<ScratchFile> ScratchFile::Make(std::string_view path, std::string_view bytes) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  // One left by a run that was killed, or kept by one still running, most often holds these bytes
  // already. Reading it is quicker than writing them again.
  Result<Descriptor> file = OpenRegularFile(*native, O_RDONLY | O_NOFOLLOW);
  if (!file || !IsOwnCopy(*file, bytes)) file = WriteOwnCopy(*native, bytes);
  if (!file) return file.error();

  flock(file->number(), LOCK_SH | LOCK_NB);
  RemoveNameAtEnd(*native, *file);
  ScratchFile scratch;
  scratch.file_ = std::make_unique<Descriptor>(std::move(*file));
  return scratch;
}

ScratchFile::ScratchFile() = default;
ScratchFile::ScratchFile(ScratchFile&& other) noexcept = default;

// The file given up goes with `other`, which lets go of its name.
ScratchFile& ScratchFile::operator=(ScratchFile&& other) noexcept {
  std::swap(file_, other.file_);
  return *this;
}

ScratchFile::~ScratchFile() {
  if (!file_) return;
  int number = file_->number();
  held_file.compare_exchange_strong(number, -1);
}

std::size_t ScratchFile::size() const { return file_ ? SizeOf(*file_) : 0; }

Result<std::string> ScratchFile::Read(std::size_t offset, std::size_t size) const {
  if (!file_) return Error::NotFound;
  return ReadAt(*file_, offset, size);
}

}  // namespace pins
