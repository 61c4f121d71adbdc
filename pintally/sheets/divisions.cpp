/*
 * Turns the print options into the list of passes that a sheet makes over its records. Callers
 * loop over the passes, print each one's heading and ask Holds about every record, so the same
 * loop serves divided and undivided sheets.
 */
#include "pintally/sheets/divisions.h"

namespace pins::pintally {
namespace {

std::vector<Pass> Passes(const PrintOptionList& options, int count, Option (*name_of)(int)) {
  // One unnamed pass with division 0, not an empty list: the caller's loop has to run once for an
  // undivided sheet.
  if (!options.IsYes(Option::PrintByDivision)) return {Pass{}};
  std::vector<Pass> passes;
  for (int division = 1; division <= count; ++division) {
    passes.push_back({division, options.Text(name_of(division))});
  }
  return passes;
}

}  // namespace

std::string Pass::Titled(const std::string& title) const {
  return IsDivision() ? title + " (" + name + ")" : title;
}

void Pass::PrintHeading(SheetWriter& sheet, int empty_lines) const {
  if (!IsDivision()) return;
  sheet.PrintCentredLine("Division: " + name);
  sheet.EndLine(empty_lines);
}

std::vector<Pass> BowlerPasses(const PrintOptionList& options) {
  return Passes(options, options.BowlerDivisionCount(), BowlerDivisionOption);
}

std::vector<Pass> TeamPasses(const PrintOptionList& options) {
  return Passes(options, options.TeamDivisionCount(), TeamDivisionOption);
}

std::vector<Pass> StandingsPasses(const PrintOptionList& options) {
  // This comes before the PrintByDivision option is looked at, so a count of 0 or 1 gives no
  // division heading even with that option on.
  if (options.TeamDivisionCount() <= 1) return {Pass{}};
  return TeamPasses(options);
}

}  // namespace pins::pintally
