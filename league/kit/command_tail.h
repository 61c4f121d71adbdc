#pragma once

#include <string>
#include <vector>

#include "league/records/league.h"

namespace pins {

// The command line of Pintally and Pinlore: [capacity] [/P:directory] [/F:league] [/M]
struct CommandTail {
  int MaxBowlers = kMostBowlers;
  std::string LeaguePath;
  std::string LeagueName;
  bool MonochromeFlag = false;

  bool operator==(const CommandTail&) const = default;
};

// The capacity counts only at the very start, and "/M" only at the very end.
CommandTail ParseCommandTail(const std::vector<std::string>& words);

}  // namespace pins
