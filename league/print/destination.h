#pragma once

#include <string>

namespace pins {

enum class OutputDevice { Printer = 1, Disk = 2, Screen = 3 };

// Where a sheet goes.
struct Destination {
  OutputDevice device;
  std::string path;  // Of the sheet file, for the disk.
};

}  // namespace pins
