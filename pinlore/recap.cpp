/*
 * Prints the recap of one date, for one bowler or for all. PrintBowlerRecap passes its menu and
 * AskRecap to OfferSheets; AskRecap asks for the date and, if need be, the bowler, and RecapOf
 * packs the answers into a Job. When run, the Job parses the weekly records and prints, through
 * PrintDatabase where no bowler was named.
 */
#include "pinlore/recap.h"

#include "league/kit/messages.h"
#include "pinlore/name_prompts.h"
#include "pinlore/sheet_run.h"
#include "pinlore/sheets/recap_sheet.h"

namespace pins::pinlore {
namespace {

constexpr std::string_view RecapSheetFile = ".RCP";

// AskRecap casts the menu row to this, so the order must match the choices.
enum class Choice { Individual, Database };

void PrintDatabase(Printout& printout, const RecapSheets& sheets, const Options& options) {
  const std::string message = "Printing Database Recap Sheet";
  // Unless the option is exactly "Y", everybody goes into one recap, however many divisions there
  // are.
  const int divisions = options.IsYes(Option::PrintByDivision) ? options.BowlerDivisionCount() : 1;
  if (divisions == 1) {
    printout.Announce(message);
    sheets.PrintEverybody(printout.sheet());
    return;
  }
  for (int division = 1; division <= divisions; ++division) {
    printout.Announce(message + " for Division:" + NumberText(division));
    sheets.PrintDivision(printout.sheet(), division);
  }
}

// The bowler's recap, or without one everybody's.
Job RecapOf(const League& league, const std::string& date, const BowlerRecord* bowler) {
  // The date is copied, as AskRecap's own string is gone when the Job runs; the league and the
  // bowler are only referred to and must stay in place.
  return [&league, date, bowler](const SheetRun& run) {
    const RecapSheets sheets(league, ParseRecords<BowlerWeekRecord>(run.weekly_bytes), date);
    if (bowler) {
      run.printout.Announce("Printing Recap Sheet for: " +
                            BowlerName(*bowler, NameOrder::FirstLast));
      sheets.PrintBowler(run.printout.sheet(), *bowler);
    } else {
      PrintDatabase(run.printout, sheets, league.ConfigLines);
    }
  };
}

Job AskRecap(State& state, int row) {
  // Both rows need a date, so it is asked for before they part.
  const std::string date =
      Ask(state, "Date of Recap (MM-DD-YYYY):", WidthOf(BowlerWeekField::Date), InputMode::Date)
          .InputText;
  if (static_cast<Choice>(row) == Choice::Database) return RecapOf(state.league, date, nullptr);
  const BowlerRecord* bowler = AskBowler(state);
  return bowler ? RecapOf(state.league, date, bowler) : Job();
}

}  // namespace

void PrintBowlerRecap(State& state) {
  state.screen.HelpTopic = Topic::Recap;
  OfferSheets(state, {.title = "Bowler Recap",
                      .module = "PINWEEKS",
                      .weekly_file = kBowlerWeeks,
                      .sheet_extension = RecapSheetFile,
                      .completion_text = "Bowler Recap Completed. Press 'Enter' to Continue.",
                      .choices = {" 1) Individual      ", " 2) Database        "},
                      .selection_topic = Topic::RecapSelection,
                      .topic = Topic::Recap,
                      .ask_job = AskRecap});
}

}  // namespace pins::pinlore
