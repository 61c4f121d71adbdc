#pragma once

#include "league/kit/state.h"
#include "pintally/sheets/print_format.h"

namespace pins::pintally {

// Asks for a saved format and reads it over `format`. False when the user names none.
Result<bool> LoadPrintFormat(State& state, PrintFormat& format);

// Asks for a name that is not yet taken and saves the format under it. Giving none is no failure.
Error SavePrintFormat(State& state, const PrintFormat& format);

}  // namespace pins::pintally
