/*
 * Offers team statistics sheets for a single team or the whole league and prints them. AskTeams
 * turns the chosen row into a job, which parses the weekly records when it is run and prints the
 * wanted teams in table order. The job refers to the league rather than copying it, so the league
 * must outlive the job.
 */
#include "pinlore/team_stats.h"

#include "pinlore/name_prompts.h"
#include "pinlore/sheet_run.h"
#include "pinlore/sheets/team_sheet.h"

namespace pins::pinlore {
namespace {

constexpr std::string_view TeamStatsSheetFile = ".TSM";

enum class Choice { SingleTeam, Database };

// The teams of this name, or without one all teams.
Job SheetsOf(const League& league, const std::optional<std::string>& name) {
  // The name is captured by value because the job runs after SheetsOf has returned.
  return [&league, name](const SheetRun& run) {
    const auto weeks = ParseRecords<TeamWeekRecord>(run.weekly_bytes);
    const TeamSheets sheets(league, weeks);
    for (int i = 0; i < league.TeamCount; ++i) {
      const TeamRecord& team = league.TeamTable[i];
      // With a name, each slot bearing it is printed, so two slots of one name are both printed.
      // Without one, only empty slots are passed over.
      const bool wanted =
          name ? EqualIgnoringCase(team.Text(TeamFieldNumber::Name), *name) : !team.IsEmptySlot();
      if (!wanted) continue;
      run.printout.Announce(name ? "Printing: " + *name : "Printing Sheet:" + NumberText(i + 1));
      sheets.Print(run.printout.sheet(), team);
      run.printout.EjectPage();
    }
  };
}

Job AskTeams(State& state, int row) {
  // The row is cast straight to Choice, so the enumerators must keep the order of the choices
  // given to OfferSheets.
  if (static_cast<Choice>(row) == Choice::Database) return SheetsOf(state.league, std::nullopt);
  const TeamRecord* team = AskTeam(state, NoTeam::Refused);
  // Without a team the job is empty, so there is nothing to run.
  return team ? SheetsOf(state.league, UpperCase(team->Text(TeamFieldNumber::Name))) : Job();
}

}  // namespace

void PrintTeamStatsSheets(State& state) {
  OfferSheets(state, {.title = "Team Statistics",
                      .module = "PINTEAMS",
                      .weekly_file = kTeamWeeks,
                      .sheet_extension = TeamStatsSheetFile,
                      .completion_text = "Team Stats Completed. Press 'Enter' to Continue.",
                      .choices = {" 1) Single Team     ", " 2) Database        "},
                      .selection_topic = Topic::TeamSheetSelection,
                      .topic = Topic::TeamSheets,
                      .ask_job = AskTeams});
}

}  // namespace pins::pinlore
