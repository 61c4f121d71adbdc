// How a step that can fail reports its outcome.
#pragma once

#include <utility>

namespace pins {

// The numbers are the ones the error boxes show.
// clang-format off
enum class [[nodiscard]] Error {
  None = 0,
  BadData = 13,
  NotFound = 53,
  InUse = 55,  // Another program is saving the file.
  Device = 57,
  DiskFull = 61,
  PastEnd = 62,
  BadName = 64,
  NoDevice = 68,
  Denied = 70,
  Scattered = 74,  // The files that belong together lie in more than one folder, or under more names.
  Unfinished = 75,  // A save of the file was cut short, and this program may not finish it.
  NoPath = 76,
};
// clang-format on

constexpr bool Failed(Error error) { return error != Error::None; }

// A value, or the error that kept it from being had; the value is then an empty one.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Error error) : error_(error) {}

  explicit operator bool() const { return !Failed(error_); }
  Error error() const { return error_; }

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
  Error error_ = Error::None;
};

}  // namespace pins
