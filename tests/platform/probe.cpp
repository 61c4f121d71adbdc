// A program with nothing but the platform layer in it. Each letter tries one service, and row 3
// lists what has happened.
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/child.h"
#include "platform/code_page.h"
#include "platform/input.h"
#include "platform/output.h"
#include "platform/terminal.h"
#include "platform/text.h"

namespace pins {
namespace {

// The number is the error of opening when that fails, and otherwise whatever Close reports after
// the write.
std::string Print(OpenedOutput output, const std::string& text) {
  if (output) (*output)->Write(text);
  return "error" + std::to_string(static_cast<int>(output ? (*output)->Close() : output.error()));
}

// The same, with the whole seconds it took.
std::string PrintTimed() {
  const auto started = std::chrono::steady_clock::now();
  const std::string outcome = Print(OpenPrinter(), "line\r\n");
  const auto took = std::chrono::steady_clock::now() - started;
  return outcome + " in " +
         std::to_string(std::chrono::duration_cast<std::chrono::seconds>(took).count()) + "s";
}

// Sixty lines are more than the 25 rows of the screen can hold. The last line carries a
// clear-screen sequence as data, to show what becomes of control bytes in a sheet. The event read
// afterwards is dropped.
std::string ShowLongSheet() {
  std::string sheet;
  for (int line = 1; line <= 60; ++line) sheet += "line " + std::to_string(line) + "\r\n";
  std::string outcome = Print(OpenScreenOutput(), sheet + "raw \x1b[2J end");
  ReadEvent();
  return outcome;
}

std::string Try(const Event& event) {
  if (event.IsClick()) {
    return "click" + std::to_string(event.pointer.row) + "," + std::to_string(event.pointer.column);
  }
  switch (event.Character()) {
    case 'a': std::abort();
    case 'c':
      // The arguments hold a blank and a dollar sign, which a shell would split at or expand.
      return "spawn" +
             std::to_string(static_cast<int>(RunProgram("child.exe", {"a b", "$c"}, "k")));
    case 'f': Display().Write({25, 1}, "footer", 0x70); return "footer";
    case 'i': RunCommandInterpreter(); return "back";
    case 'p': return Print(OpenPrinter(), "╔═╗\r\n\f"_pc);
    case 't': return PrintTimed();
    case 'q': WriteOrdinaryLine("Goodbye"); EndProgram(ExitCode::Success);
    case 's': return ShowLongSheet();
    default: return std::to_string(static_cast<int>(event.key));
  }
}

}  // namespace
}  // namespace pins

int main() {
  using namespace pins;
  OpenTerminal("Probe");
  Display().Fill(Rows(2, 25), {'\xB0'});
  // Control bytes and a line-drawing character within ordinary text.
  Display().Write({1, 1}, "Probe \x1b\x07\xC9", 0x1E);
  Display().Write({1, 78}, "edge", 0x70);
  Display().Write({24, 1}, "row 24", 0x07);
  Display().cursor = {{24, 7}, CursorShape::Block};
  // The loop has no end of its own; the program stops from within Try. Each outcome joins the log
  // after the row is drawn, so "log:." shows first and "log: footer." after an f. The full stop
  // marks where the log ends.
  for (std::string log = "log:";; log += " " + Try(ReadEvent())) {
    Display().Write({3, 1}, log + ".", 0x07);
  }
}
