#include "toolkit/help.h"

#include <array>
#include <string>
#include <utility>

#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/terminal.h"
#include "toolkit/boxes.h"
#include "toolkit/colours.h"
#include "toolkit/dialogs.h"
#include "toolkit/help_page.h"
#include "toolkit/lzhuf.h"
#include "toolkit/wrapped.h"

namespace pins {
namespace {

constexpr std::string_view HelpPageFile = "$$$help$$$.pdt";

constexpr std::array<HotSpot, 3> kKeyLine = {{
    {{{25, 1}, {25, 26}}, Key::PageDown},
    {{{25, 30}, {25, 57}}, Key::PageUp},
    {{{25, 61}, {25, 79}}, Key::Escape},
}};

Result<ScratchFile> UnpackHelp(std::string_view packed_name) {
  const Result<std::string> packed = ReadFile(ShippedFile(packed_name));
  if (!packed) return packed.error();
  const Result<std::string> pages = lzhuf::Unpack(*packed);
  if (!pages) return pages.error();
  return ScratchFile::Make(HelpPageFile, *pages);
}

void HelpWaitAnyKey() {
  ShowAnyKeyPrompt(kRedOnGrey);
  ReadEvent();
}

void HelpFileMissing() {
  const SavedScreen covered;
  DrawBox({{{8, 20}, {14, 60}}, kYellowOnRed, FrameStyle::Double});
  WriteAt({10, 24}, "ERROR:  Could not find help file!", kYellowOnRed);
  WriteAt({12, 32}, "please check.", kYellowOnRed);
  HelpWaitAnyKey();
}

// False when the page cannot be had.
bool DisplayHelpPage(const Help& help, int number) {
  if (number < 1 || number > help.page_count) return false;
  const Result<std::string> record =
      help.pages.Read((number - 1) * HelpPage::kRecordSize, HelpPage::kRecordSize);
  if (!record) return false;

  const HelpPage page = RestoreHelpText(*record);
  DrawBox({{{3, 7}, {22, 73}}, help.colour, FrameStyle::DoubleTop, page.title});
  int row = 6;
  for (const std::string& line : page.lines) WriteAt({row++, 10}, line, help.colour);
  return true;
}

void DrawPagingKeys(const Help& help, int index, int count) {
  const auto number = [](int value) { return RightAligned(std::to_string(value), 2); };
  WriteAt({4, 63}, number(index + 1) + "  of " + number(count), help.colour);
  ClearRow(25, help.colour);
  WriteAt({25, 6}, "PgDn for NEXT screen  │    PgUp for PREVIOUS screen  │    ESC to exit"_pc,
          help.colour);
}

Key ReadPagingKey() {
  while (true) {
    const Key key = KeyOf(ReadEvent(), kKeyLine);
    if (key == Key::RightClick) return Key::Escape;
    if (key == Key::PageDown || key == Key::PageUp || key == Key::Escape) return key;
  }
}

}  // namespace

Help OpenHelp(Attribute colour, std::string_view packed_name) {
  Result<ScratchFile> pages = UnpackHelp(packed_name);
  if (!pages) HelpFileMissing();
  const auto page_count = static_cast<int>(pages->size() / HelpPage::kRecordSize);
  return {colour, page_count, std::move(*pages)};
}

void ShowHelpPage(const Help& help, int number) {
  const SavedScreen covered;
  if (!DisplayHelpPage(help, number)) return HelpFileMissing();
  HelpWaitAnyKey();
}

void ShowHelpPages(const Help& help, HelpRun run) {
  if (run.first_page + run.count - 1 > help.page_count) return HelpFileMissing();
  const SavedScreen covered;
  int index = run.start;
  while (DisplayHelpPage(help, run.first_page + index)) {
    DrawPagingKeys(help, index, run.count);
    const Key key = ReadPagingKey();
    if (key == Key::Escape) return;
    index = Wrapped(key == Key::PageDown ? index + 1 : index - 1, run.count);
  }
  HelpFileMissing();
}

}  // namespace pins
