// One match of two teams, as its captain sheet has it. Every total is worked out when it is wanted.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "league/records/league.h"
#include "pintally/rules/entry.h"

namespace pins::pintally {

enum class ForfeitCode { None = 0, First = 1, Second = 2, Both = 3 };

// Who meets whom: two indexes into `TeamTable`.
struct Pairing {
  int Team1Number = 0;
  int Team2Number = 0;
  ForfeitCode forfeit = ForfeitCode::None;
};

enum class PairingFault { SameTeam, BothForfeit, AcrossDivisions };

// The first reason why this match cannot take place, if there is one.
std::optional<PairingFault> FaultOf(const League& league, const Pairing& pairing);

// Whether a team's total is taken without its handicap, or with it.
enum class Basis { Gross, Net };

struct ScoreRow {
  int slot = 0;  // In `BowlerRecords`.
  Series games;
  bool begun = false;  // Whether anything has been entered, if only "not bowled".

  // All the entries, whatever their codes.
  Count Total() const;
};

// One team's half of the sheet.
struct Side {
  int team = 0;  // In `TeamTable`.
  bool forfeits = false;
  Count handicap = 0;  // For each game.
  int strings = 0;
  std::vector<ScoreRow> ScoreGrid;  // Fewer than `TeamSize` when the team is short of bowlers.

  // The handicap that a game earns: none when no bowler of the side has an entry in it, as when
  // the side forfeits.
  Count HandicapOf(int game) const;
  Count GameTotal(int game, Basis basis) const;
  Count SeriesTotal(Basis basis) const;
};

using Match = std::array<Side, 2>;

// A sheet with both teams' bowlers on it, and no scores.
Match StartMatch(const League& league, const Pairing& pairing);

// The slot of the bowler who is to stand in for another. An empty slot never does.
std::optional<int> FindReplacement(const League& league, const FullName& name);

}  // namespace pins::pintally
