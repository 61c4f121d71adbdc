// A page of help, and its record in the page file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pins {

struct HelpPage {
  static constexpr int kLines = 16;
  static constexpr int kLineWidth = 63;  // What the help box has room for.

  // A record is a slot for the title and one for each line: a length byte, then the characters.
  static constexpr int kSlotWidth = 70;
  static constexpr std::size_t kRecordSize = (1 + kLines) * (1 + kSlotWidth);

  std::string title;
  std::array<std::string, kLines> lines;

  bool operator==(const HelpPage&) const = default;
};

std::string StoreHelpText(const HelpPage& page);

// The record must be whole. A slot that claims to be longer than it can be is cut.
HelpPage RestoreHelpText(std::string_view record);

}  // namespace pins
