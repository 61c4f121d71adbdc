/*
 * Prints one sheet through `job.sheet`: a bowler database, a team database or, for other types,
 * the run of sections that the options switch on. An error from the club scores ends the job at
 * once, so neither the standings nor the closing line end and page eject follow.
 */
#include "stats/sheets/sheet.h"

#include "stats/sheets/bowler_lists.h"
#include "stats/sheets/club_scores.h"
#include "stats/sheets/databases.h"
#include "stats/sheets/standings.h"

namespace pins::stats {
namespace {

void PrintLeagueHeader(const SheetJob& job) {
  // As many stars as the title has characters, so the centred row below it is exactly as wide.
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
  job.sheet.EndLine();
  if (job.options.IsYes(Option::EjectPageWhenDone)) job.sheet.EjectPage();
  return Error::None;
}

}  // namespace pins::stats
