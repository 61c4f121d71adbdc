// The captain sheet on the screen. It shows one of its two teams at a time.
#pragma once

#include "league/kit/menu.h"
#include "league/kit/state.h"
#include "pintally/rules/match.h"

namespace pins::pintally {

struct CaptainSheet {
  Match match;
  int CaptainSheetTeam = 0;  // The side on the screen.
  Menu names;                // One line for each of `TeamSize` rows, then "Other Team".

  const Side& Shown() const { return match[CaptainSheetTeam]; }

  // Null for a line without a bowler.
  ScoreRow* RowAt(int line) {
    std::vector<ScoreRow>& rows = match[CaptainSheetTeam].ScoreGrid;
    return line < std::ssize(rows) ? &rows[line] : nullptr;
  }
};

// Draws all of it, without the light bar, and brings `names` up to date.
void DrawCaptainSheet(const State& state, CaptainSheet& sheet);

// Draws the games, the totals and the points again.
void DrawScores(const State& state, const CaptainSheet& sheet);

// Empties a game's cell, and returns where its entry is typed.
Position OpenScoreCell(const State& state, int line, int game);

void ShowCaptainSheetKeys(const State& state);

}  // namespace pins::pintally
