/*
 * Draws text, boxes, the title bar and the clock, and saves and restores the whole screen. Text
 * goes through Put, which picks the colour or the monochrome half of an ink, so callers needn't
 * know the kind of screen. The title bar starts the clock, and a restored screen brings it up to
 * date while it runs.
 */
#include "league/kit/drawing.h"

#include <array>

#include "league/kit/errors.h"
#include "platform/code_page.h"
#include "platform/terminal.h"

namespace pins {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A rule across a box, between the two characters of `ends`.
std::string Rule(const std::string& ends, int inner_width) {
  // `ends` has to be in the code page, where a box character is one byte. In UTF-8, front() and
  // back() would give only pieces of one.
  return ends.front() + Repeat("═"_pc, inner_width) + ends.back();
}

std::string BetweenSides(std::string_view text) { return "║"_pc.append(text) + "║"_pc; }

}  // namespace

Attribute AttributeOf(const State& state, Ink ink) {
  return state.screen.MonochromeFlag ? ink.monochrome : ink.colour;
}

void Put(const State& state, Position at, std::string_view text, Ink ink) {
  Display().Write(at, text, AttributeOf(state, ink));
}

void PutLines(const State& state, Position at, const std::vector<std::string>& lines, Ink ink) {
  // `at` is a copy, so the caller's position doesn't move with the rows.
  for (const std::string& line : lines) {
    Put(state, at, line, ink);
    ++at.row;
  }
}

void DrawFrame(const State& state, Area area, Ink ink) {
  // The area includes its borders: columns 19 to 60 leave 40 inside, and rows 6 to 22 make 17
  // lines. It needs at least two rows, as the first and last lines become the edges.
  const int inner_width = area.last.column - area.first.column - 1;
  std::vector<std::string> lines(area.last.row - area.first.row + 1,
                                 BetweenSides(Blanks(inner_width)));
  lines.front() = Rule("╔╗"_pc, inner_width);
  lines.back() = Rule("╚╝"_pc, inner_width);
  PutLines(state, area.first, lines, ink);
}

void DrawTitledBox(const State& state, Position corner, std::string_view title,
                   const std::vector<std::string>& lines, Ink ink) {
  // The title sets the width of the box, so a caller who wants a wider one pads the title.
  const int width = Length(title);
  std::vector<std::string> box = {Rule("╔╗"_pc, width), BetweenSides(title), Rule("╠╣"_pc, width)};
  for (const std::string& line : lines) box.push_back(BetweenSides(LeftAligned(line, width)));
  box.push_back(Rule("╚╝"_pc, width));
  PutLines(state, corner, box, ink);
}

void FillBackground(int first_row, int last_row) {
  Display().Fill(Rows(first_row, last_row), {BackgroundChar, ink::kNormal});
}

void ClearWorkArea() { FillBackground(2, kScreenRows); }

void ShowTitleBar(State& state, std::string_view title, WorkArea work_area) {
  if (work_area == WorkArea::Clear) ClearWorkArea();
  const std::string& name = state.league.LeagueName;
  // Blanks the whole row first, so that nothing is left of a longer title.
  Put(state, {1, 1}, Blanks(kScreenColumns), ink::kPanelTitle);
  Put(state, {1, CentredColumn(Length(title))}, title, ink::kPanelTitle);
  Put(state, {1, 1}, "League: " + (name.empty() ? "NONE" : name), ink::kPanel);
  ShowClock(state);
  state.screen.clock_running = true;
}

void ShowClock(State& state) {
  const DateTime now = Now();
  if (now.month < 1) {
    // Cleared before the error is shown, so that a ScreenRestore in the meantime doesn't call
    // ShowClock again. The month test also keeps ClockText from looking up a month before January.
    state.screen.clock_running = false;
    EndWithError(state, "INVALID DATE! Press 'Enter'");
  }
  Put(state, {1, 62}, ClockText(now), ink::kPanel);
}

std::string ClockText(const DateTime& now) {
  // Turns 0 to 23 into 12, 1 to 11, and the same again: 0 gives 12, and 13 gives 24 % 12 + 1 = 1.
  const int hour = (now.hour + 11) % 12 + 1;
  return std::string(kMonths.at(now.month - 1)) + " " + TwoDigits(now.day) + "/" +
         TwoDigits(now.year % 100) + "   " + TwoDigits(hour) + ":" + TwoDigits(now.minute) +
         (now.hour < 12 ? "am" : "pm");
}

void ShowKeyLines(const State& state, const std::vector<std::string>& lines) {
  // Row 22 stays empty above the text, which leaves room for two lines.
  FillBackground(22, 24);
  PutLines(state, {23, 3}, lines, ink::kPanelText);
}

void ShowKeyHelp(const State& state) {
  ShowKeyLines(state,
               {" Use +/- or ARROW KEYS to Move Cursor, 'ENTER' to Select or 'ESC' to Exit  ",
                " F1 - Display Help  F2 - Bowler Names  F3 - Team Names  F4 - Database Stats"});
}

void ScreenSave(State& state) {
  state.error.ProcedureName = "ScreenSave";
  // There is one buffer, so a second save replaces the first.
  state.screen.ScreenSaveBuffer = Display();
}

void ScreenRestore(State& state) {
  state.error.ProcedureName = "ScreenRestore";
  Display() = state.screen.ScreenSaveBuffer;
  // The saved screen holds the time at which it was saved.
  if (state.screen.clock_running) ShowClock(state);
}

}  // namespace pins
