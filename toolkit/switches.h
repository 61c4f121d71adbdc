// The command line of Pinsmith and Pinporch.
#pragma once

#include <string>
#include <vector>

namespace pins {

// A word such as "/P:value". Its first and third characters may be anything.
struct Switch {
  char letter = 0;    // The second character, in upper case.
  std::string value;  // All from the fourth character on.
};

// The words that `main` was given, in order, less those too short to have a letter.
std::vector<Switch> ReadSwitches(int argc, const char* const* argv);

}  // namespace pins
