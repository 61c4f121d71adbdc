#include "toolkit/help_page.h"

#include "platform/text.h"

namespace pins {
namespace {

constexpr int kSlotSize = 1 + HelpPage::kSlotWidth;

// Characters are stored in disguise. Putting it on a second time takes it off.
std::string Disguised(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(c ^ 0x5A);
  return result;
}

std::string Slot(std::string_view text) {
  return static_cast<char>(text.size()) + Disguised(LeftAligned(text, HelpPage::kSlotWidth));
}

std::string SlotText(std::string_view record, int index) {
  const std::string_view slot = record.substr(index * kSlotSize, kSlotSize);
  return Disguised(slot.substr(1, static_cast<unsigned char>(slot.front())));
}

}  // namespace

std::string StoreHelpText(const HelpPage& page) {
  std::string record = Slot(page.title);
  for (const std::string& line : page.lines) record += Slot(line);
  return record;
}

HelpPage RestoreHelpText(std::string_view record) {
  HelpPage page{.title = SlotText(record, 0)};
  for (int i = 0; i < HelpPage::kLines; ++i) page.lines.at(i) = SlotText(record, 1 + i);
  return page;
}

}  // namespace pins
