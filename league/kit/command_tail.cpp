#include "league/kit/command_tail.h"

#include "platform/files.h"

namespace pins {

CommandTail ParseCommandTail(const std::vector<std::string>& words) {
  CommandTail tail;
  const Count capacity = words.empty() ? 0 : RoundToWhole(LeadingDecimal(words.front()));
  if (capacity >= 1 && capacity <= kMostBowlers) tail.MaxBowlers = static_cast<int>(capacity);

  for (const std::string& word : words) {
    // All that follows "/P:" is a directory, whatever switches it may seem to hold.
    std::string switches = UpperCase(word);
    const std::size_t path = switches.find("/P:");
    if (path != std::string::npos) {
      if (tail.LeaguePath.empty()) tail.LeaguePath = WithSeparator(word.substr(path + 3));
      switches.resize(path);
    }
    // The name keeps the letter case given, as the directory does.
    const std::size_t name = switches.find("/F:");
    if (name != std::string::npos && tail.LeagueName.empty()) {
      tail.LeagueName = word.substr(name + 3, switches.size() - name - 3);
    }
    tail.MonochromeFlag = path == std::string::npos && switches.ends_with("/M");
  }
  return tail;
}

}  // namespace pins
