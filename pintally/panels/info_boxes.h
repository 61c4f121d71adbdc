// The BOWLER INFORMATION and LEAGUE/TEAM INFORMATION boxes, on which most screens do their work.
#pragma once

#include "league/kit/drawing.h"
#include "league/kit/menu.h"
#include "league/kit/state.h"

namespace pins::pintally {

enum class Highlight { Off, On };

// The values appear only once the league is loaded.
void ShowBowlerInfo(const State& state, const BowlerRecord& bowler,
                    Highlight highlight = Highlight::Off);

// The league's title and size, and the team labels below them.
void ShowLeagueTeamInfo(const State& state, Highlight highlight = Highlight::Off);
void ShowLeagueTitle(const State& state, Ink ink);
void ShowTeamLabels(const State& state, Highlight highlight = Highlight::Off);
void ShowTeamValues(const State& state, const TeamRecord& team,
                    Highlight highlight = Highlight::Off);

// The label columns as menus, with one line for each field.
Menu BowlerFieldMenu();
Menu TeamFieldMenu();

// Where the values stand.
constexpr Position PlaceOf(BowlerFieldNumber field) { return {6 + IndexOf(field), 41}; }
constexpr Position PlaceOf(TeamFieldNumber field) { return {12 + IndexOf(field), 43}; }
inline constexpr Position kTeamCountPlace = {9, 43};
inline constexpr Position kTeamSizePlace = {10, 43};

}  // namespace pins::pintally
