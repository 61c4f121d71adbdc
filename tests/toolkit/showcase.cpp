// A program with nothing but the toolkit in it. Each letter opens one part, and row 1 lists the
// answers.
#include <string>

#include "platform/input.h"
#include "platform/terminal.h"
#include "toolkit/calendar.h"
#include "toolkit/dialogs.h"
#include "toolkit/help.h"
#include "toolkit/menu.h"

namespace pins {
namespace {

// A click gives the column it fell in and any other ending the number of its key, so the log tells
// them apart: "aXcY@15" and "abc/27".
std::string Describe(const FieldAnswer& answer) {
  const Event& last = answer.LastKey;
  return answer.text + (last.IsClick() ? "@" + std::to_string(last.pointer.column)
                                       : "/" + std::to_string(static_cast<int>(last.key)));
}

std::string TryMenu(bool arrow_exit) {
  // A width of 25 from column 70 does not fit the screen, so the menu has to narrow itself.
  const MenuChoice choice = MenuRun({.at = {8, 70},
                                     .width = 25,
                                     .colours = kColourMenu,
                                     .arrow_exit = arrow_exit,
                                     .items = {{'A', " Ant"}, {'B', " a Bee"}, {'c', " cat"}}});
  if (choice.Chosen()) return std::to_string(choice.index);
  return std::array{"", "esc", "left", "right", "outside"}.at(static_cast<int>(choice.ending));
}

void TryCalendar() {
  const Calendar calendar(Calendar::kUsualCorner, 0x30);
  // The month of six weeks comes first, so the shorter one drawn after it has rows to clear.
  for (const Date date : {Date{1997, 3, 31}, Date{1998, 2, 1}}) {
    calendar.CalendarDraw(date);
    ReadEvent();
  }
}

// The help that o opens lives in the caller, since p and the digits need it in later calls.
std::string Try(char letter, Help& help) {
  switch (letter) {
    case 'a': return TryMenu(/*arrow_exit=*/true);
    case 'c': TryCalendar(); return "calendar";
    case 'd': return Describe(EditDate({5, 10}, 0x1E, "0"));
    case 'f': return Describe(EditField({{5, 10}, 0x1E, {.max_length = 6}}, "abc"));
    case 'm': return TryMenu(/*arrow_exit=*/false);
    case 'o': help = OpenHelp(0x74, "test.hlp"); return "pages" + std::to_string(help.page_count);
    case 'p': ShowHelpPages(help, {.first_page = 2, .count = 3, .start = 1}); return "run";
    case 'y': {
      // AskYesNo leaves its box on the screen; this puts back what was there once the answer is
      // taken.
      const SavedScreen covered;
      return AskYesNo("?? Sure ??", 0x30, 0x4E) ? "yes" : "no";
    }
    default: ShowHelpPage(help, letter - '0'); return "page";
  }
}

}  // namespace
}  // namespace pins

int main() {
  using namespace pins;
  OpenTerminal("Showcase");
  FillDesktop();
  Help help;
  // Each pass writes the log and then blocks for the next event. The loop has no exit, so the
  // program runs until a signal ends it.
  for (std::string log = "log:";; log += " " + Try(ReadEvent().Character(), help)) {
    // The full stop marks the last answer, so "page." cannot match a log that goes on after it.
    WriteAt({1, 1}, log + ".", 0x07);
  }
}
