// The team side and the bowler side of Pinsmith are twins: one form, one weekly grid and one output
// dialogue serve both. These descriptions hold what differs.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "league/records/files.h"
#include "pinsmith/panels/colours.h"
#include "pinsmith/rules/entries.h"
#include "pinsmith/rules/totals.h"
#include "toolkit/editing.h"
#include "toolkit/help.h"

namespace pins::pinsmith {

// An item of a menu, and what choosing it means.
template <typename Meaning>
struct Choice {
  char hot_letter;
  std::string_view text;
  Meaning meaning;
};

template <typename Meaning>
std::vector<MenuItem> ItemsOf(std::span<const Choice<Meaning>> choices) {
  std::vector<MenuItem> items;
  for (const auto& choice : choices) items.push_back({choice.hot_letter, std::string(choice.text)});
  return items;
}

struct FormField {
  std::string_view label;
  std::string_view characters = kNumberCharacters;
  EntryRule rule = {};
  DotMode dots = DotMode::Refused;
};

struct Search {
  std::optional<int> field;  // The index of the field to look in; none for a record's number.
  std::string_view characters;
  int width;
  int box_right;
  int text_column = 33;
};

enum class StatsTask { ShowWeeks, ChangeDates, RangedDatabase };

struct FormLayout {
  Area box;
  int title_padding;  // Blanks that push the title to the left of the record's number.
  int title_divider;
  Position number_at;
  int divider;
  int first_row;
  int label_column;
  int value_column;
  int bar_column;
  int bar_width;
  std::span<const FormField> fields;  // All of the record's, in its order.
  std::span<const Choice<Search>> searches;
  std::span<const Choice<StatsTask>> stats_tasks;
  HelpRun help;
  bool browse_takes_help_and_clicks;
};

// A cell lies between the divider of its own index and the next one.
struct GridCell {
  int field;  // Its index in the weekly record.
  int column;
  int bar_width;
  int least_strings;  // A record with fewer has nothing in the cell.
};

struct GridLayout {
  Area area;
  FrameStyle frame;
  PanelColours colours;
  std::span<const std::string_view> head;  // Whole rows, from the line under the title on.
  std::string_view foot_tee;
  bool foot_tees_without_rows;  // They are there even when the owner has no records.
  int date_column;
  std::span<const int> dividers;
  std::span<const GridCell> cells;
  std::optional<GridCell> total;  // Shown, and never edited.
  std::string_view characters;
  std::string_view tab_hint;
  HelpRun help;
  std::string_view missing_file_text;
  int none_erased_column;
  std::string_view recount_question;
  bool enter_moves_down;
  bool recount_turns_to_first_page;
  bool closing_questions_follow_scheme;

  int FirstRow() const { return area.first.row + 2 + static_cast<int>(head.size()); }
  int RowCount() const { return area.last.row - FirstRow(); }
};

enum class Destination { Printer, NamedFile, UsualFile, Screen, ActualRecord, Nowhere };

struct ReportMenu {
  Position at;
  int width;
  std::string_view usual_file;
  std::span<const Choice<Destination>> destinations;  // Esc stands for the last.
  std::string_view totals_title;
};

struct TeamSide {
  using Owner = TeamRecord;
  using Week = TeamWeekRecord;
  using Totals = TeamTotals;

  static constexpr std::string_view kNoun = "Team";
  static constexpr std::string_view kOwnerFile = LeagueTeamFile;
  static constexpr std::string_view kWeekFile = TeamYearlyStatsFile;
  static constexpr int kMostRecords = kMostTeams;
  static const FormLayout kForm;
  static const GridLayout kGrid;
  static const ReportMenu kReports;

  static std::string NameOf(const Owner& team) { return std::string(team.Text(Owner::kName)); }
  // As many as the control file calls for.
  static int RecordsFor(const Control& control) { return control.team_count; }
};

struct BowlerSide {
  using Owner = BowlerRecord;
  using Week = BowlerWeekRecord;
  using Totals = BowlerTotals;

  static constexpr std::string_view kNoun = "Bowler";
  static constexpr std::string_view kOwnerFile = LeagueBowlerFile;
  static constexpr std::string_view kWeekFile = BowlerYearlyStatsFile;
  static constexpr int kMostRecords = kMostBowlers;
  static const FormLayout kForm;
  static const GridLayout kGrid;
  static const ReportMenu kReports;

  static std::string NameOf(const Owner& bowler) {
    return BowlerName(bowler, NameOrder::FirstLast);
  }
  static int RecordsFor(const Control& control) { return control.team_count * control.team_size; }
};

// A text about one side: "Reading ", "Team", " File".
template <typename Side>
std::string AroundNoun(std::string_view before, std::string_view after) {
  return std::string(before).append(Side::kNoun).append(after);
}

}  // namespace pins::pinsmith
