// The dialogue that the bowler sheets, the team sheets and the recaps share: where to print, what
// to print, and round again.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "league/print/printout.h"
#include "league/records/files.h"

namespace pins::pinlore {

// What a job has to work with.
struct SheetRun {
  Printout& printout;
  std::string_view weekly_bytes;  // The whole weekly file.
};

// Writes the sheets that the user asked for. An empty job stands for Esc.
using Job = std::function<void(const SheetRun&)>;

struct WeeklyFile {
  std::string_view extension;
  std::string_view missing_text;  // Follows the league's name.
  bool waits_after_failed_open;   // For one more Enter than the error box does.
};

inline constexpr WeeklyFile kBowlerWeeks = {.extension = BowlerYearlyStatsFile,
                                            .missing_text = " BOWLER STATS MISSING! Press 'Enter'",
                                            .waits_after_failed_open = true};
inline constexpr WeeklyFile kTeamWeeks = {.extension = TeamYearlyStatsFile,
                                          .missing_text = " TEAM STATS MISSING! Press 'Enter'",
                                          .waits_after_failed_open = false};

struct SheetKind {
  std::string_view title;
  std::string_view module;  // For the error box.
  WeeklyFile weekly_file;
  std::string_view sheet_extension;
  std::string_view completion_text;

  std::vector<std::string> choices;  // The lines of the selection menu.
  Topic selection_topic;
  Topic topic;  // After the choice.
  // Asks whatever else the chosen row needs.
  Job (*ask_job)(State& state, int row);
};

// Prints run after run, until the user presses Esc or a run fails.
void OfferSheets(State& state, const SheetKind& kind);

}  // namespace pins::pinlore
