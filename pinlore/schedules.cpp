/*
 * Prints match schedules from ready-made tables, one for all teams or one for each division.
 * AskRequest collects the device, the mode and the amount once. ScheduleDivision then picks the
 * table by the number of teams, checks that it covers the weeks wanted, asks for the starting lane
 * and hands the result to Send. Its return value decides whether the next division gets its turn.
 */
#include "pinlore/schedules.h"

#include "league/kit/errors.h"
#include "league/kit/menu.h"
#include "league/kit/messages.h"
#include "league/print/printout.h"
#include "league/records/files.h"
#include "pinlore/sheets/schedule_sheet.h"

namespace pins::pinlore {
namespace {

constexpr std::string_view ScheduleSheetFile = ".SCH";
constexpr std::string_view kModule = "PINLORE";

enum class ScheduleMode { Sections, Weeks };

// What the user asked for; it holds for every division.
struct Request {
  OutputDevice device;
  ScheduleMode mode;
  int amount;  // Of sections or of weeks.

  int WeeksFor(int teams) const {
    // A section lasts one week fewer than there are teams: 2 sections of 8 teams take 2 * 7 = 14
    // weeks, while 14 asked for as weeks stays 14 for any number of teams.
    return mode == ScheduleMode::Weeks ? amount : amount * (teams - 1);
  }
};

std::optional<Request> AskRequest(State& state) {
  const std::optional<OutputDevice> device = OutputDeviceMenu(state);
  if (!device) return std::nullopt;
  const Selection selection = SelectFromSubMenu(state, " SELECT SHEET MENU  ", Topic::Schedules,
                                                {" 1) by Sections     ", " 2) by Weeks        "});
  if (selection.EscapeStatus) return std::nullopt;
  // Pairs with the ScreenRestore that ScheduleDivision calls before each lane question.
  ScreenSave(state);

  const auto mode = static_cast<ScheduleMode>(selection.SelectedRow);
  const bool by_weeks = mode == ScheduleMode::Weeks;
  const Answer answer =
      Ask(state, by_weeks ? "How many weeks?" : "How many sections?", 2, InputMode::Digits);
  const auto amount = static_cast<int>(LeadingNumber(answer.InputText));
  if (by_weeks && amount == 0) return std::nullopt;
  return Request{*device, mode, amount};
}

// Tells the user when it does not.
bool TableSuffices(State& state, const std::vector<std::string>& table, ScheduleMode mode,
                   int weeks) {
  // An empty table is reported as PastEnd here, before front() is called, which needs at least one
  // item.
  if (StatsErrorTrap(state, table.empty() ? Error::PastEnd : Error::None, kModule,
                     ErrorMode::Show)) {
    return false;
  }
  // The first item is the number of weeks the table covers: with "14", 14 weeks pass and 15 are
  // refused.
  if (LeadingNumber(table.front()) >= weeks) return true;
  Acknowledge(state,
              mode == ScheduleMode::Weeks ? "Too many WEEKS requested! Press 'Enter'"
                                          : "Too many SECTIONS requested! Press 'Enter'",
              Tone::Error);
  return false;
}

// Returns whether the whole schedule arrived.
bool Send(State& state, OutputDevice device, const Schedule& schedule) {
  const std::optional<Destination> destination =
      AskDestination(state, device, "SCHEDULE NAME:", ScheduleSheetFile);
  if (!destination) return false;
  const std::unique_ptr<Printout> printout = Printout::Open(state, *destination, kModule);
  if (!printout) return false;
  // Finish is kept for a schedule printed in full; otherwise the printout is just closed, and
  // false ends the run.
  if (PrintSchedule(printout->sheet(), schedule)) {
    return printout->Finish(17, "Schedule Completed. Press 'Enter' to Continue.");
  }
  if (printout->Close()) Acknowledge(state, "Schedule File Error! Press 'Enter'", Tone::Error);
  return false;
}

// Schedules the division, or without one all teams. The division is named where there are several.
// Returns whether the run goes on.
bool ScheduleDivision(State& state, const Request& request, std::optional<int> division,
                      bool several) {
  const League& league = state.league;
  Schedule schedule = {.title = league.LeagueTitle,
                       .date = DateText(Now()),
                       .teams = TeamsToSchedule(league, division)};
  std::string division_name;
  std::string which;
  if (division && several) {
    division_name = league.ConfigLines.TeamDivisionName(std::to_string(*division));
    schedule.division_name = division_name;
    which = " for Division" + NumberText(*division);
  }

  const auto table = ReadItems(ShippedFile(ScheduleTable(schedule.TeamCount())));
  if (!table) {
    Acknowledge(state, "Sorry, No Schedule Available" + which + ". Press 'ENTER'", Tone::Error);
    // A missing table costs this division alone; the run goes on with the next.
    return true;
  }
  schedule.weeks = request.WeeksFor(schedule.TeamCount());
  if (!TableSuffices(state, *table, request.mode, schedule.weeks)) return false;
  // Skips the week count in the first item. The span refers to `table`, which must live until Send
  // is done with the schedule.
  schedule.pairings = std::span(*table).subspan(1);

  ScreenRestore(state);
  const Answer lane = Ask(state, "Starting Lane Number" + which + ": ", 3, InputMode::Digits);
  schedule.start_lane = LeadingNumber(lane.InputText);
  // Esc, lane 0 or a schedule that did not arrive ends the whole run, later divisions included.
  return !lane.EscapeStatus && schedule.start_lane != 0 && Send(state, request.device, schedule);
}

}  // namespace

void PrintSchedules(State& state) {
  ShowTitleBar(state, "Bowling Schedule's", WorkArea::Keep);
  const std::optional<Request> request = AskRequest(state);
  if (!request) return;

  const Options& options = state.league.ConfigLines;
  // Only an exact "N" splits the teams; a text that is neither "Y" nor "N" gives one schedule for
  // all.
  if (!options.IsNo(Option::AllowInterdivisionPlay)) {
    ScheduleDivision(state, *request, std::nullopt, false);
    return;
  }
  const std::vector<int> divisions = DivisionsToSchedule(state.league);
  // A lone division to schedule is still named when the options count more than one.
  const bool several = options.TeamDivisionCount() > 1 || divisions.size() > 1;
  for (const int division : divisions) {
    if (!ScheduleDivision(state, *request, division, several)) return;
  }
}

}  // namespace pins::pinlore
