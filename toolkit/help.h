// The help viewer. Pages are numbered from 1, and the screen comes back when they are closed.
// Whatever keeps a page from being shown, the user gets an error box and the program goes on.
#pragma once

#include <string_view>

#include "platform/scratch_file.h"
#include "platform/screen.h"

namespace pins {

struct Help {
  Attribute colour = 0;
  int page_count = 0;  // None when the help is missing.
  ScratchFile pages;
};

// Unpacks the shipped file into a page file in the current directory, which goes when the
// program ends. The pages are read from the file made then, whatever later lies under its name.
Help OpenHelp(Attribute colour, std::string_view packed_name);

// Shows one page until a key or a click.
void ShowHelpPage(const Help& help, int number);

struct HelpRun {
  int first_page = 1;
  int count = 1;
  int start = 0;  // The index within the run of the page to begin with.
};

// Lets the user leaf through the run until Esc.
void ShowHelpPages(const Help& help, HelpRun run);

}  // namespace pins
