// Thin conveniences over the system calls. For platform/ only.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace pins {

// Owns a file descriptor; a negative number is none.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor();

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

  // Gets what was written onto the disk, where there is one behind it, and closes.
  Error SyncAndClose();
  Error Close();

 private:
  int number_;
};

// `errno` as one of our errors.
Error SystemError();

// An environment variable; empty when it is not set.
std::string Environment(const char* name);

// Where the descriptor does not block, waits for room if given the patience; once that passes
// without a byte taken, the write is a `Device` error.
Error WriteAll(int descriptor, std::string_view bytes,
               std::optional<std::chrono::milliseconds> patience = std::nullopt);

// Opens a regular file. Anything else, and a read-only file for writing, is `Denied`.
Result<Descriptor> OpenRegularFile(const std::string& native_path, int flags);

// What the kernel knows of an open file; zeros when it cannot say.
struct stat StatusOf(const Descriptor& file);
std::size_t SizeOf(const Descriptor& file);

// The `size` bytes from `offset` on; `PastEnd` when the file ends before they do. More than any
// league's file could hold is `BadData`.
Result<std::string> ReadAt(const Descriptor& file, std::size_t offset, std::size_t size);
Error WriteAt(const Descriptor& file, std::size_t offset, std::string_view bytes);

// Makes a new or renamed entry of the file's directory last. Not every file system can, so a
// failure is none of ours.
void SyncDirectoryOf(const std::string& native_path);

struct Command {
  std::vector<std::string> words;     // The program, looked for on PATH, and its arguments.
  std::vector<std::string> settings;  // NAME=value, put before our own environment.
  int input = -1;                     // Descriptors to give it in place of the terminal.
  int output = -1;
  // A child that goes this long without ending or reading more of its input is killed.
  std::optional<std::chrono::milliseconds> patience;
};

// From now on a child starts with the signals that are ignored now still ignored, as a child of the
// shell would, and with every other at its default. Call before the program ignores any itself.
void KeepIgnoredSignalsForChildren();

// Starts the command, without a shell, and gives the child's number. A program that could not be
// started gives the negative error number.
pid_t Start(const Command& command);

// Runs the command to its end: 0 when it succeeded. A program that could not be started gives the
// negative error number.
int Run(const Command& command);

}  // namespace pins
