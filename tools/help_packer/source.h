// The help as it is written: UTF-8 text in which a line "=== <number> <title>" begins each page.
// Pages are numbered from 1 without gaps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/help_page.h"

namespace pins {

struct HelpSource {
  std::vector<HelpPage> pages;
  std::string fault;  // The first one, after its line number; empty when there is none.
};

HelpSource ParseHelpSource(std::string_view utf8);

}  // namespace pins
