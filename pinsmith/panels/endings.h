// The three ways in which Pinsmith ends.
#pragma once

#include <string_view>

#include "league/records/numbers.h"
#include "platform/result.h"
#include "platform/terminal.h"

namespace pins::pinsmith {

// The normal end: the message, if any, above the closing lines.
[[noreturn]] void ExitWithMessage(std::string_view message, ExitCode code = ExitCode::Success);

// The same for a league that was asked for and cannot be opened, which is a failure: `error` says
// whether it is not there (`NotFound`), another program is saving it (`InUse`), or its last save
// was cut short and this program may not finish it (`Unfinished`), or its files lie in more than
// one place (`Scattered`).
[[noreturn]] void ExitWithoutLeague(std::string_view name, Error error);

[[noreturn]] void FatalError(std::string_view message, Count number);

// From now on a fault, such as a crash, ends with a notice, a key and the debug screen, as far as a
// signal handler can show them, and then the terminal is put back.
void ReportRunTimeFaults();

}  // namespace pins::pinsmith
