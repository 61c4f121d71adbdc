#include "pintally/upkeep/user_field.h"

#include "league/kit/messages.h"
#include "pintally/scores/search.h"

namespace pins::pintally {

bool AskUserField(State& state, BowlerRecord& bowler) {
  constexpr auto kField = BowlerFieldNumber::UserField;
  const bool actual = state.league.ConfigLines.IsYes(Option::UserFieldIsActual);
  const Answer answer = actual
                            ? Ask(state, "Enter ACTUAL Value:", WidthOf(kField), InputMode::Digits)
                            : Confirm(state, "Increment USER FIELD by 1? (Y/N):");
  if (answer.EscapeStatus) return false;
  if (actual) {
    bowler.SetField(kField, answer.InputText.empty() ? "0" : answer.InputText);
  } else if (answer.IsYes()) {
    bowler.Add(kField, 1);
  }
  return true;
}

void UpdateUserField(State& state) {
  const std::string title = "Enter " + state.league.ConfigLines.Text(Option::UserFieldTitle);
  MaintenanceSearch(state, {title, Topic::UserField}, [&](BowlerRecord& bowler) {
    return AskUserField(state, bowler) ? Walk::GoOn : Walk::Stop;
  });
}

}  // namespace pins::pintally
