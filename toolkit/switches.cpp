#include "toolkit/switches.h"

#include "platform/text.h"

namespace pins {

std::vector<Switch> ReadSwitches(int argc, const char* const* argv) {
  std::vector<Switch> switches;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.size() < 2) continue;
    switches.push_back({UpperCase(word[1]), word.size() > 3 ? word.substr(3) : ""});
  }
  return switches;
}

}  // namespace pins
