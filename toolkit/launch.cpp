#include "toolkit/launch.h"

#include "platform/child.h"
#include "platform/terminal.h"
#include "platform/text.h"
#include "toolkit/boxes.h"
#include "toolkit/colours.h"

namespace pins {
namespace {

struct Reason {
  int column;
  std::string text;
};

Reason ReasonFor(SpawnError error, std::string_view name) {
  switch (error) {
    case SpawnError::NotFound: return {30, UpperCase(name) + " not found!"};
    case SpawnError::NoMemory: return {33, "Not enough memory"};
    case SpawnError::NoRoom: return {34, "no room to swap"};
    default: return {31, "Error during swapping"};
  }
}

}  // namespace

void DrawSwapBox(Attribute colour, int column, std::string_view text) {
  DrawBox({{{9, 24}, {15, 56}}, colour, FrameStyle::Double, "!! Swapping Out !!"});
  WriteAt({13, column}, text, colour);
}

bool LaunchProgram(std::string_view name, const std::vector<std::string>& arguments,
                   std::string_view keys) {
  Refresh();
  const SpawnError error = RunProgram(name, arguments, keys);
  if (error == SpawnError::None) return true;

  const Reason reason = ReasonFor(error, name);
  FillDesktop(1);
  DrawSwapBox(kBlackOnCyan, reason.column, reason.text);
  Beep();
  return false;
}

}  // namespace pins
