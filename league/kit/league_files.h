// Loading and saving the league, with progress texts. A failure is noted for `ShowError` and
// returned; nothing is shown.
#pragma once

#include "league/kit/state.h"

namespace pins {

Error LoadControl(State& state);
// A file that is missing, or shorter than the control file says, is a failure.
Error LoadTeamData(State& state);
Error LoadBowlerData(State& state);
Error LoadConfigData(State& state);

Error SaveControl(State& state);
// The previous file becomes the backup. Whatever fails, both are whole.
Error SaveTeamData(State& state);
Error SaveBowlerData(State& state);
Error SaveConfigData(State& state);

}  // namespace pins
