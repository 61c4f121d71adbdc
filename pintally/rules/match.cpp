/*
 * Builds the two sides of a match from the league's tables and adds up their entries. StartMatch
 * gives each placed bowler a row of empty entries, one for each string. SeriesTotal sums
 * GameTotal, which takes the pins from TotalsOf and the handicap from HandicapOf, so a change to
 * either rule reaches both totals.
 */
#include "pintally/rules/match.h"

#include <algorithm>

#include "league/records/sorting.h"

namespace pins::pintally {
namespace {

Side PlaceTeamBowlers(const League& league, int team, bool forfeits) {
  const TeamRecord& record = league.TeamTable[team];
  Side side = {.team = team,
               .forfeits = forfeits,
               .handicap = record.Number(TeamFieldNumber::Handicap),
               .strings = league.ConfigLines.StringsInSeries()};
  for (const int slot : BowlingOrder(league)) {
    // Stops taking bowlers once TeamSize rows are filled, so on a larger team those later in
    // bowling order stay off the sheet.
    if (std::ssize(side.ScoreGrid) < league.TeamSize &&
        PlaysFor(league.BowlerRecords[slot], record)) {
      side.ScoreGrid.push_back({slot, Series(side.strings)});
    }
  }
  return side;
}

}  // namespace

std::optional<PairingFault> FaultOf(const League& league, const Pairing& pairing) {
  const auto division = [&](int team) {
    return league.TeamTable[team].Text(TeamFieldNumber::Division);
  };
  if (pairing.Team1Number == pairing.Team2Number) return PairingFault::SameTeam;
  if (pairing.forfeit == ForfeitCode::Both) return PairingFault::BothForfeit;
  if (league.ConfigLines.IsNo(Option::AllowInterdivisionPlay) &&
      division(pairing.Team1Number) != division(pairing.Team2Number)) {
    return PairingFault::AcrossDivisions;
  }
  return std::nullopt;
}

Count ScoreRow::Total() const {
  Count total = 0;
  // EntryValue ignores codes, so 150 and an average entry of 160 give 310 here, while the bowler
  // is credited with 150.
  for (const std::string& entry : games) total += EntryValue(entry);
  return total;
}

Count Side::HandicapOf(int game) const {
  // An entry of "0" still earns the handicap; only a game that is empty in each row earns none.
  const bool bowled =
      std::ranges::any_of(ScoreGrid, [&](const ScoreRow& row) { return !row.games[game].empty(); });
  return bowled ? handicap : 0;
}

Count Side::GameTotal(int game, Basis basis) const {
  Count total = basis == Basis::Net ? HandicapOf(game) : 0;
  // Wrapping one entry in a Series lets TotalsOf apply its code rules to a single game.
  for (const ScoreRow& row : ScoreGrid) total += TotalsOf({row.games[game]}).team_total;
  return total;
}

Count Side::SeriesTotal(Basis basis) const {
  Count total = 0;
  // The net handicap comes in game by game: at 20 a game with two of three games bowled, the net
  // is 40 above the gross.
  for (int game = 0; game < strings; ++game) total += GameTotal(game, basis);
  return total;
}

Match StartMatch(const League& league, const Pairing& pairing) {
  return {PlaceTeamBowlers(league, pairing.Team1Number, pairing.forfeit == ForfeitCode::First),
          PlaceTeamBowlers(league, pairing.Team2Number, pairing.forfeit == ForfeitCode::Second)};
}

std::optional<int> FindReplacement(const League& league, const FullName& name) {
  // Of two with one name, it is the one who would bowl later.
  std::optional<int> found;
  // Must run to the end, because leaving at the first hit would return the earlier namesake.
  for (const int slot : BowlingOrder(league)) {
    const BowlerRecord& bowler = league.BowlerRecords[slot];
    if (!bowler.IsEmptySlot() && HasName(bowler, name)) found = slot;
  }
  return found;
}

}  // namespace pins::pintally
