// Loading and saving the league, with progress texts. A failure is noted for `ShowError` and
// returned; nothing is shown.
#pragma once

#include <string_view>

#include "league/kit/state.h"

namespace pins {

// What the programs say when `LoadControl` finds the league's save still running, and when it
// finds one cut short that it may not finish.
inline constexpr std::string_view kLeagueBeingSaved =
    "LEAGUE IS BEING SAVED BY ANOTHER PROGRAM! Press 'Enter'";
inline constexpr std::string_view kLeagueSaveUnfinished =
    "LEAGUE'S LAST SAVE COULD NOT BE FINISHED! Press 'Enter'";
// And when its files lie in more than one folder, or under more than one name.
inline constexpr std::string_view kLeagueScattered =
    "LEAGUE'S FILES LIE IN MORE THAN ONE PLACE! Press 'Enter'";

// The first read of a league, once a save that a kill cut short is finished; from then on its
// files are read and saved where they really lie. `InUse` while another program saves the
// league, `Unfinished` when a save was cut short and this program may not finish it, `Scattered`
// when its files lie in more than one place.
Error LoadControl(State& state);
// A file that is missing, or shorter than the control file says, is a failure.
Error LoadTeamData(State& state);
Error LoadBowlerData(State& state);
Error LoadConfigData(State& state);

// The team, bowler and control files as one save, and the previous team and bowler files as their
// backups: all of them new, or after a failure all as they were. The failure is noted under the
// name of the file's own step ("SaveBowlerData").
Error SaveLeagueFiles(State& state);
Error SaveConfigData(State& state);

}  // namespace pins
