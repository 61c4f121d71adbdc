/*
 * Turns two typed team names into a pairing that `FaultOf` has no objection to. A name goes
 * through `FindEntrant`, which also reads the forfeit mark at its end, and the two marks become
 * one forfeit code. An unknown name brings up the list of teams and the same question again; a
 * faulty pairing is reported and starts over from the first team.
 */
#include "pintally/scores/match_teams.h"

#include <array>

#include "league/kit/messages.h"
#include "league/kit/name_list.h"

namespace pins::pintally {
namespace {

constexpr char kForfeitMark = '*';

// In the order of `PairingFault`.
constexpr std::array<std::string_view, 3> kFaultTexts = {
    "IDENTICAL TEAM NAMES! Press 'Enter'",
    "Only 1 Team can Forfeit! Press 'Enter'",
    "INTER-DIVISION PLAY NOT ALLOWED! Press 'Enter'",
};

struct Entrant {
  int team;
  bool forfeits;
};

std::optional<Entrant> FindEntrant(const League& league, std::string_view typed) {
  // The mark has to come off before the lookup: "EAGLES*" is searched for as "EAGLES" and gives an
  // entrant with `forfeits` set.
  const bool forfeits = typed.ends_with(kForfeitMark);
  if (forfeits) typed.remove_suffix(1);
  const std::optional<int> team = FindTeam(league, typed);
  if (!team || league.TeamTable[*team].IsEmptySlot()) return std::nullopt;
  return Entrant{*team, forfeits};
}

// Nothing after Esc, or when the first team is left empty.
std::optional<Entrant> AskEntrant(State& state, int number) {
  // One more than a team name takes, so that the longest name still leaves room for the mark.
  constexpr int kWidth = WidthOf(TeamFieldNumber::Name) + 1;
  while (true) {
    const Answer answer =
        Ask(state, "Team" + NumberText(number) + " Name:", kWidth, InputMode::TeamName);
    if (answer.EscapeStatus) return std::nullopt;
    if (answer.InputText.empty()) {
      if (number == 1) return std::nullopt;
      Acknowledge(state, "NEED TWO TEAM NAMES! Press 'Enter'", Tone::Error);
      continue;
    }
    if (const auto entrant = FindEntrant(state.league, answer.InputText)) return entrant;
    ShowNameList(state, NameList::Teams);
  }
}

ForfeitCode ForfeitOf(const Entrant& first, const Entrant& second) {
  if (first.forfeits) return second.forfeits ? ForfeitCode::Both : ForfeitCode::First;
  return second.forfeits ? ForfeitCode::Second : ForfeitCode::None;
}

}  // namespace

std::optional<Pairing> AskPairing(State& state) {
  while (const std::optional<Entrant> first = AskEntrant(state, 1)) {
    const std::optional<Entrant> second = AskEntrant(state, 2);
    // Esc at the second name ends the whole question, and the first team is dropped with it.
    if (!second) break;
    const Pairing pairing = {first->team, second->team, ForfeitOf(*first, *second)};
    const std::optional<PairingFault> fault = FaultOf(state.league, pairing);
    if (!fault) return pairing;
    Acknowledge(state, kFaultTexts.at(static_cast<int>(*fault)), Tone::Error);
  }
  return std::nullopt;
}

}  // namespace pins::pintally
