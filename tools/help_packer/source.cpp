/*
 * Turns the written help into pages, one line at a time, and stops at the first fault. A heading
 * opens a new page, and the lines after it fill that page from the top. A fault is returned in a
 * fresh result, so the pages read before it are dropped.
 */
#include "tools/help_packer/source.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/text.h"

namespace pins {

HelpSource ParseHelpSource(std::string_view utf8) {
  HelpSource source;
  int line_number = 0;
  int lines_on_page = 0;
  const auto fault = [&](const std::string& what) {
    return HelpSource{.fault = std::to_string(line_number) + ": " + what};
  };

  for (const std::string& written : SplitLines(utf8)) {
    ++line_number;
    std::string text = FromUtf8(written);
    // A character lost in conversion shows up as an extra '?'. Comparing the counts lets question
    // marks in the source itself pass.
    if (std::ranges::count(text, '?') != std::ranges::count(written, '?')) {
      return fault("a character that the screen cannot show");
    }
    // The first line must be a heading, since later lines go to the last page.
    const bool is_heading = source.pages.empty() || text.starts_with("===");
    if (is_heading) {
      // After two pages this is "=== 3 ", so a gap or a repeated number is a fault.
      const std::string opening = "=== " + std::to_string(source.pages.size() + 1) + " ";
      if (!text.starts_with(opening)) return fault("expected \"" + opening + "<title>\"");
      text.erase(0, opening.size());
    }
    // The heading's prefix is already gone here, so only the title counts towards the width.
    if (Length(text) > HelpPage::kLineWidth) return fault("too wide for the page");

    if (is_heading) {
      source.pages.push_back({.title = text});
      lines_on_page = 0;
    } else if (lines_on_page < HelpPage::kLines) {
      source.pages.back().lines.at(lines_on_page++) = text;
    } else {
      return fault("too many lines for the page");
    }
  }
  return source;
}

}  // namespace pins
