// The title screen and the choice of a league.
#pragma once

#include <string_view>

#include "pinsmith/panels/editor.h"
#include "platform/result.h"

namespace pins::pinsmith {

// Waits for a key or a click.
void ShowTitleScreen(const Editor& editor);

// Sets `LeagueBase`, or ends the program when the user chooses no league.
void StartLeagueSelection(Editor& editor);

// Where the league's files really lie, once a save of it that a kill cut short is finished:
// `NotFound` without its control file, `InUse` while another program saves it, `Unfinished` when
// this program may not finish such a save, `Scattered` when its files lie in more than one place.
// The editor looks at a league so before anything else, and then at those files alone.
Result<std::string> OpenLeague(std::string_view league_base);

// Asks for a new `EditorLeaguePath`. False after Esc, which leaves it as it was.
bool EnterLeaguePath(Editor& editor);

}  // namespace pins::pinsmith
