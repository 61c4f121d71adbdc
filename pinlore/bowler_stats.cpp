/*
 * Prints season sheets for one bowler, a team's bowlers or all named bowlers.
 * PrintBowlerStatsSheets hands OfferSheets the menu and AskBowlers, which turns the chosen row
 * into a list of WantedSheet and wraps it in a Job. The weekly records are parsed only when that
 * Job runs, and the sheets are then printed in list order.
 */
#include "pinlore/bowler_stats.h"

#include "pinlore/name_prompts.h"
#include "pinlore/sheet_run.h"
#include "pinlore/sheets/bowler_sheet.h"

namespace pins::pinlore {
namespace {

using enum BowlerFieldNumber;

constexpr std::string_view BowlerStatsSheetFile = ".BSM";

// In the order of the menu's rows, since AskBowlers casts the row number to it.
enum class Choice { Individual, Team, Database };

// The pointer and the team name refer to the league's own records, so those must not be moved or
// resized before the Job has run.
struct WantedSheet {
  const BowlerRecord* bowler;
  std::string_view team_name;
  std::string message;
};

// A slot with "~" in either name is passed over in team and database runs.
bool IsNamed(const BowlerRecord& bowler) {
  return bowler.Text(LastName) != kNoValue && bowler.Text(FirstName) != kNoValue;
}

std::vector<WantedSheet> OneBowler(const BowlerRecord& bowler) {
  return {{&bowler, bowler.Text(Team),
           "Printing Sheet for: " + BowlerName(bowler, NameOrder::FirstLast)}};
}

std::vector<WantedSheet> BowlersOf(const League& league, std::string_view team_name) {
  std::vector<WantedSheet> wanted;
  for (const BowlerRecord& bowler : league.BowlerRecords) {
    // With "~" as the team name this finds the bowlers who have no team.
    if (!IsNamed(bowler) || !EqualIgnoringCase(bowler.Text(Team), team_name)) continue;
    wanted.push_back(
        {&bowler, team_name,
         "Printing: " + UpperCase(team_name).append(", ").append(bowler.Text(LastName))});
  }
  return wanted;
}

std::vector<WantedSheet> AllBowlers(const League& league) {
  std::vector<WantedSheet> wanted;
  for (int i = 0; i < league.SlotCount(); ++i) {
    const BowlerRecord& bowler = league.BowlerRecords[i];
    if (!IsNamed(bowler)) continue;
    // The number is the slot's, counted from 1, so skipped slots leave gaps: with slot 2 unnamed,
    // 1 is followed by 3.
    wanted.push_back(
        {&bowler, bowler.Text(Team),
         "Printing Sheet:" + NumberText(i + 1).append(", ").append(bowler.Text(LastName))});
  }
  return wanted;
}

Job SheetsOf(const League& league, std::vector<WantedSheet> wanted) {
  // The list moves into the Job because AskBowlers has returned by the time it runs.
  return [&league, wanted = std::move(wanted)](const SheetRun& run) {
    const auto weeks = ParseRecords<BowlerWeekRecord>(run.weekly_bytes);
    const BowlerSheets sheets(league, weeks);
    for (const auto& [bowler, team_name, message] : wanted) {
      run.printout.Announce(message);
      sheets.Print(run.printout.sheet(), *bowler, team_name);
      run.printout.EjectPage();
    }
  };
}

Job AskBowlers(State& state, int row) {
  const League& league = state.league;
  const auto choice = static_cast<Choice>(row);
  if (choice == Choice::Individual) {
    const BowlerRecord* bowler = AskBowler(state);
    return bowler ? SheetsOf(league, OneBowler(*bowler)) : Job();
  }
  if (choice == Choice::Team) {
    const TeamRecord* team = AskTeam(state, NoTeam::Allowed);
    return team ? SheetsOf(league, BowlersOf(league, team->Text(TeamFieldNumber::Name))) : Job();
  }
  return SheetsOf(league, AllBowlers(league));
}

}  // namespace

void PrintBowlerStatsSheets(State& state) {
  state.screen.HelpTopic = Topic::BowlerSheets;
  OfferSheets(state,
              {.title = "Bowler Statistics",
               .module = "PINMEMBR",
               .weekly_file = kBowlerWeeks,
               .sheet_extension = BowlerStatsSheetFile,
               .completion_text = "Bowler Stats Completed. Press 'Enter' to Continue.",
               .choices = {" 1) Individual      ", " 2) Team            ", " 3) Database        "},
               .selection_topic = Topic::BowlerSheetSelection,
               .topic = Topic::BowlerSheets,
               .ask_job = AskBowlers});
}

}  // namespace pins::pinlore
