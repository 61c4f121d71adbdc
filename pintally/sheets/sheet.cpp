/*
 * Puts a whole sheet together by running its sections in a fixed order on one SheetJob. A database
 * type prints its table alone; any other type goes through PrintSections, where the options choose
 * the header, club scores and standings around the bowler lists. Only the club scores can fail.
 */
#include "pintally/sheets/sheet.h"

#include "pintally/sheets/bowler_lists.h"
#include "pintally/sheets/club_scores.h"
#include "pintally/sheets/databases.h"
#include "pintally/sheets/standings.h"

namespace pins::pintally {
namespace {

void PrintLeagueHeader(const SheetJob& job) {
  const std::string stars = Repeat("*", Length(job.league.LeagueTitle));
  job.sheet.PrintDatedLine(stars, job.date);
  job.sheet.PrintCentredLine(job.league.LeagueTitle);
  job.sheet.PrintCentredLine(stars);
  job.sheet.EndLine(2);
}

Error PrintSections(const SheetJob& job) {
  if (job.options.IsYes(Option::PrintLeagueName)) PrintLeagueHeader(job);
  PrintBowlerLists(job);
  if (job.options.IsYes(Option::PrintClubScores)) {
    // A failure here also skips the standings, and PrintSheet then returns before the closing line
    // and the page eject. What was already written stays written.
    if (const Error error = PrintClubScores(job); Failed(error)) return error;
  }
  if (job.options.IsYes(Option::PrintTeamStandings)) PrintTeamStandings(job);
  return Error::None;
}

}  // namespace

Error PrintSheet(const SheetJob& job) {
  if (job.type == SheetType::BowlerDatabase) {
    PrintBowlerDatabase(job);
  } else if (job.type == SheetType::TeamDatabase) {
    PrintTeamDatabase(job);
  } else if (const Error error = PrintSections(job); Failed(error)) {
    return error;
  }
  // Reached after a stopped database as well, since the database functions do not report a stop.
  job.sheet.EndLine();
  if (job.options.IsYes(Option::EjectPageWhenDone)) job.sheet.EjectPage();
  return Error::None;
}

}  // namespace pins::pintally
