/*
 * Shows a format's print options in an OptionBox and lets the user edit them. The box works
 * directly on format.options, so each accepted answer takes effect at once and Esc undoes nothing.
 */
#include "pintally/printing/print_options_menu.h"

#include "league/kit/messages.h"
#include "pintally/panels/option_box.h"

namespace pins::pintally {
namespace {

OptionBox DrawOptions(State& state, PrintFormat& format) {
  state.screen.HelpTopic = Topic::PrintOptions;
  return {state, "      PRINT OPTIONS MENU       ", kPrintOptions, format.options};
}

}  // namespace

// Drawing is the constructor's work, so the box itself can be dropped at once.
void ShowPrintOptions(State& state, PrintFormat& format) { DrawOptions(state, format); }

void EditPrintOptions(State& state, PrintFormat& format) {
  OptionBox box = DrawOptions(state, format);
  while (const OptionInfo* item = box.Select()) {
    if (!format.Allows(item->option)) {
      Acknowledge(state, "INVALID OPTION! Press 'Enter'", Tone::Error);
    } else if (!box.EditSelected(item->kind == OptionKind::YesNo ? "Y,N,+,-" : "0..9,*")) {
      return;
    }
  }
}

}  // namespace pins::pintally
