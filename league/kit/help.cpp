/*
 * Shows a topic's text file in a window, 18 lines to a page, and leaves the screen as it was. A
 * file that can't be read gets the same window with a failure text in it.
 */
#include "league/kit/help.h"

#include "league/kit/drawing.h"
#include "league/kit/hot_keys.h"
#include "league/records/files.h"
#include "platform/code_page.h"

namespace pins {
namespace {

// The frame takes rows 3 and 22, which leaves rows 4 to 21 for text.
constexpr std::size_t kPageLines = 18;

void DrawEmptyPage(const State& state, const std::string& file_name) {
  DrawFrame(state, {{3, 2}, {22, 79}}, ink::kPanel);
  Put(state, {22, 4}, "╡"_pc + file_name + "╞"_pc, ink::kPanel);
  FillBackground(23, 25);
  Put(state, {24, 18}, "Press 'Enter' to Continue or 'ESC' to EXIT.", ink::kPanelBright);
}

void DrawFailure(const State& state, Error error) {
  if (error == Error::NotFound || error == Error::NoPath) {
    Put(state, {12, 24}, "Sorry, help file was not found!.", ink::kPanelText);
  } else {
    Put(state, {12, 21},
        "Error" + PrintForm(static_cast<int>(error)) + "encountered in Help System.",
        ink::kPanelText);
  }
}

}  // namespace

void ShowHelp(State& state, Topic topic) {
  // Must come before the title bar is drawn, or the copy to be restored would already hold the
  // help title.
  const PopUp pop_up(state);
  ShowTitleBar(state, std::string(state.program.name) + " Online Help", WorkArea::Keep);
  const std::string file_name = "HELP" + std::to_string(static_cast<int>(topic)) + ".TXT";
  const Result<std::vector<std::string>> lines = ReadLines(ShippedFile(file_name));

  // The "<=" gives an empty text one page too. With 40 lines the pages start at 0, 18 and 36.
  for (std::size_t first = 0; first <= lines->size(); first += kPageLines) {
    DrawEmptyPage(state, file_name);
    if (!lines) DrawFailure(state, lines.error());
    for (std::size_t i = 0; i < kPageLines && first + i < lines->size(); ++i) {
      Put(state, {4 + static_cast<int>(i), 3}, (*lines)[first + i], ink::kPanelText);
    }
    if (WaitForEnterOrEscape(state) == Key::Escape) return;
  }
}

}  // namespace pins
