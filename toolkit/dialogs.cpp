/*
 * Asks for yes or no, for any key, or for a path. A question draws its box or prompt and then
 * blocks in the same call until it is answered. The path questions build on each other:
 * AskLeaguePath calls AskPath, which leaves the typing to EditField and tidies the text that comes
 * back.
 */
#include "toolkit/dialogs.h"

#include "platform/files.h"
#include "platform/input.h"
#include "platform/text.h"
#include "toolkit/boxes.h"
#include "toolkit/colours.h"

namespace pins {
namespace {

struct Button {
  Area area;
  std::string_view label;
};

// The same areas serve for drawing and for finding the button under the pointer, so a click on a
// button's frame counts.
constexpr Button kYes{{{12, 27}, {14, 37}}, "YES"};
constexpr Button kNo{{{12, 44}, {14, 53}}, "NO"};

void DrawButton(const Button& button, Attribute colour) {
  DrawBox({.area = button.area, .colour = colour, .shadow = false});
  WriteAt({button.area.first.row + 1, button.area.first.column + 4}, button.label, colour);
}

}  // namespace

bool AskYesNo(std::string_view title, Attribute box_colour, Attribute button_colour) {
  DrawBox({{{9, 23}, {15, 57}}, box_colour, FrameStyle::DoubleTop, title});
  bool yes = false;
  while (true) {
    DrawButton(kYes, yes ? button_colour : box_colour);
    DrawButton(kNo, yes ? box_colour : button_colour);
    const Event event = ReadEvent({.pointer = true});
    switch (event.key) {
      case Key::Enter: return yes;
      case Key::Escape:
      // The answer is no, even with YES lit and the pointer on it.
      case Key::RightClick: return false;
      case Key::Left:
      case Key::Right:
      case Key::Tab: yes = !yes; break;
      case Key::PointerMoved:
      case Key::LeftClick:
        // A move or a click off both buttons changes nothing, so the last choice stays lit.
        if (!kYes.area.Holds(event.pointer) && !kNo.area.Holds(event.pointer)) break;
        yes = kYes.area.Holds(event.pointer);
        // Moving the pointer only lights a button; it takes a click to answer.
        if (event.IsClick()) return yes;
        break;
      default:
        const char letter = UpperCase(event.Character());
        // Any other character just leads to the next round of the loop.
        if (letter == 'Y' || letter == 'N') return letter == 'Y';
    }
  }
}

void ShowAnyKeyPrompt(Attribute colour) {
  ClearRow(kScreenRows, colour);
  WriteAt({kScreenRows, 28}, "Press ANY key to continue", colour);
}

void WaitAnyKey(Attribute colour) {
  ShowAnyKeyPrompt(colour);
  ReadEvent();
  // Keys typed ahead would otherwise reach whatever reads input next.
  FlushKeyboard();
}

FieldAnswer AskPath(const PathBox& box, std::string_view initial) {
  DrawBox(
      {{{box.top_row, 20}, {box.top_row + 6, 60}}, kBlackOnCyan, FrameStyle::Single, box.title});
  // The frame, the title and the line under it take the first three rows of the box, so the field
  // in the fifth stands clear of them.
  FieldAnswer answer = EditField({.at = {box.top_row + 4, 23},
                                  .colour = kBlackOnCyan,
                                  .rules = {.max_length = PathBox::kMaxLength,
                                            .allowed = kFileNameCharacters,
                                            .dots = DotMode::Ordinary,
                                            .separators = true,
                                            .extended_exit = box.extended_exit}},
                                 initial);
  // Blanks after the last name are not part of it.
  answer.text.resize(TrimRight(answer.text).size());
  return answer;
}

FieldAnswer AskLeaguePath(int top_row, std::string_view initial) {
  FieldAnswer answer = AskPath(
      {.top_row = top_row, .title = "Enter New league path", .extended_exit = true}, initial);
  // An empty answer stays empty, so the caller can still tell that no path was given.
  if (!answer.text.empty()) answer.text = WithSeparator(answer.text);
  return answer;
}

}  // namespace pins
