#pragma once

#include "league/kit/state.h"
#include "pintally/sheets/print_format.h"

namespace pins::pintally {

// Shows the options of a format that is printed as it is.
void ShowPrintOptions(State& state, PrintFormat& format);

// Shows them and lets the user change them, until Esc.
void EditPrintOptions(State& state, PrintFormat& format);

}  // namespace pins::pintally
