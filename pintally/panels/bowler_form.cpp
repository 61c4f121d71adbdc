#include "pintally/panels/bowler_form.h"

#include "league/kit/field_input.h"
#include "league/kit/name_list.h"
#include "pintally/panels/info_boxes.h"
#include "pintally/rules/bowler_fields.h"

namespace pins::pintally {
namespace {

using enum BowlerFieldNumber;

// Nothing after Esc. An empty answer leaves on the screen what an empty slot holds; a division of 0
// is asked again.
std::optional<std::string> AskField(State& state, BowlerFieldNumber field) {
  while (true) {
    const Answer answer = InputField(state, PlaceOf(field), WidthOf(field), ModeOf(field));
    if (answer.EscapeStatus) return std::nullopt;
    if (answer.InputText.empty()) {
      Put(state, PlaceOf(field), NewLeagueBowler().Text(field), ink::kFormInput);
      return answer.InputText;
    }
    if (field != Division || IsDivision(answer.InputText)) return answer.InputText;
  }
}

// Asks until it is one of the league's teams, and returns it as the league spells it.
std::optional<std::string> AskTeam(State& state) {
  while (const std::optional<std::string> typed = AskField(state, Team)) {
    if (auto name = FindTeamName(state.league, typed->empty() ? kNoValue : *typed)) return name;
    ShowNameList(state, NameList::Teams);
  }
  return std::nullopt;
}

}  // namespace

bool EnterBowlerForm(State& state, BowlerRecord& bowler) {
  ClearBowler(bowler);
  ShowBowlerInfo(state, bowler);
  for (const BowlerFieldNumber field : {LastName, FirstName, Sex, Division, Team, Spare}) {
    const std::optional<std::string> text = field == Team ? AskTeam(state) : AskField(state, field);
    if (!text) return false;
    if (text->empty() && field == LastName) break;
    if (!text->empty()) bowler.SetField(field, field == Team ? *text : Capitalised(*text));
    Put(state, PlaceOf(field), bowler.GetField(field), ink::kFormInput);
  }
  return true;
}

}  // namespace pins::pintally
