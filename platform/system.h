#pragma once

#include <string>

namespace pins {

// The operating system's major and minor version: "6.1".
std::string SystemVersion();

}  // namespace pins
