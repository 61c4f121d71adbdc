/*
 * Prints one bowler's season: a line for each week, then the figures by string and those of the
 * whole season. The constructor groups all weeks by name once, so that Print can be called for one
 * bowler after another. Print fills a fresh BowlerSeason while it writes the weekly lines, and the
 * figures below them come from that same object, so the weeks must be printed first.
 */
#include "pinlore/sheets/bowler_sheet.h"

#include "pinlore/sheets/layout.h"

namespace pins::pinlore {
namespace {

constexpr int kFirstStringColumn = 15;
constexpr int kStringSpacing = 6;

// Strings 0 to 3 stand in columns 15, 21, 27 and 33, under the headings of PrintColumnHeadings.
constexpr int StringColumn(int string) { return kFirstStringColumn + string * kStringSpacing; }

// Serves both the league's bowlers and the weekly records, so that the two sides are matched by
// the same rule. The upper case makes the match ignore letter case.
template <typename Field>
std::string BowlerKey(const Record<Field>& bowler) {
  return UpperCase(NameKey(bowler));
}

void PrintHeading(SheetWriter& sheet, const League& league, const BowlerRecord& bowler,
                  std::string_view team_name) {
  const Options& options = league.ConfigLines;
  PrintTitle(sheet, league.LeagueTitle);
  sheet.WriteSheetItem(1, "Bowler: " + BowlerName(bowler, NameOrderOf(options)));
  if (options.IsYes(Option::PrintByDivision)) {
    sheet.WriteSheetItem(
        0, " (" + options.BowlerDivisionName(bowler.GetField(BowlerFieldNumber::Division)) + ")");
  }
  sheet.EndLine();
  sheet.PrintSheetLine(1, "Team:   " + std::string(team_name));
  sheet.EndLine();
}

void PrintColumnHeadings(SheetWriter& sheet) {
  // clang-format off
  PrintLabels(sheet, {{23, "STRING"}, {38, "SERIES"}, {44, " # OF"}, {51, "SERIES"}, {60, "TOTAL"},
                      {67, "TOTAL"}, {73, "RUNNING"}});
  PrintLabels(sheet, {{2, "DATE BOWLED"}, {16, "1     2     3     4"}, {38, "TOTAL"}, {45, "STGS"},
                      {53, "AVG"}, {60, "PINS"}, {67, "STGS"}, {73, "AVERAGE"}});
  PrintLabels(sheet, {{2, "-----------"}, {16, "-     -     -     -"}, {38, "------"}, {45, "----"},
                      {51, "------"}, {60, "-----"}, {67, "-----"}, {73, "-------"}});
  // clang-format on
}

// Expects the week as AddSeries returns it: the missed strings are blank there, and WriteEntries
// leaves their places empty.
void WriteSeries(SheetWriter& sheet, const BowlerWeekRecord& week) {
  const Count pins = week.Number(BowlerWeekField::SeriesPins);
  const Count strings = week.Number(BowlerWeekField::StringsCounted);
  WriteEntries(sheet, week, kFirstStringColumn, kStringSpacing);
  WriteCount(sheet, 38, "#####", pins);
  WriteCount(sheet, 47, "#", strings);
  WriteAverage(sheet, 52, pins, strings);
}

// Counts the week and prints its line.
void PrintWeek(SheetWriter& sheet, const BowlerWeekRecord& week, BowlerSeason& season) {
  sheet.WriteSheetItem(2, week.GetField(BowlerWeekField::Date));
  // An absence adds nothing to the season, so its line repeats the totals of the week before.
  if (IsAbsence(week)) {
    sheet.WriteSheetItem(kFirstStringColumn, "************* A B S E N T *************");
  } else {
    // AddSeries has to run before the totals are written below, since they include the week on
    // this line.
    WriteSeries(sheet, AddSeries(season, week));
  }
  WriteCount(sheet, 58, "#######", season.pins);
  WriteCount(sheet, 66, "####", season.strings);
  WriteAverage(sheet, 74, season.pins, season.strings);
  sheet.EndLine();
}

// An extreme that was never reached still holds its starting value, such as 999, which must not be
// printed.
std::string ValueText(const Extreme& extreme, std::string_view format) {
  return extreme.IsReached() ? FormatNumber(extreme.value, format) : "";
}

void PrintExtreme(SheetWriter& sheet, std::string_view label, const Extreme& extreme,
                  std::string_view format) {
  sheet.WriteSheetItem(1, label);
  sheet.WriteSheetItem(0, ValueText(extreme, format));
  sheet.PrintSheetLine(0, extreme.IsReached() ? " (" + extreme.date + ")" : "");
}

// For a bowler who was absent every week the extremes and the final average show their labels
// alone.
void PrintSeasonFigures(SheetWriter& sheet, const BowlerSeason& season) {
  PrintExtreme(sheet, "HIGH SERIES   ", season.high_series, "###");
  PrintExtreme(sheet, "LOW  SERIES   ", season.low_series, "###");
  PrintExtreme(sheet, "HIGH SINGLE   ", season.high_single, "###");
  PrintExtreme(sheet, "LOW  SINGLE   ", season.low_single, "###");
  PrintExtreme(sheet, "HIGH NO MARK  ", season.high_no_mark, "###");
  sheet.EndLine();
  sheet.WriteSheetItem(1, "INCOMPLETE    ");
  WriteCount(sheet, 0, "###", season.incomplete);
  sheet.EndLine(2);
  PrintExtreme(sheet, "LOW AVG.      ", season.low_average, "###.#");
  PrintExtreme(sheet, "HIGH AVG.     ", season.high_average, "###.#");
  sheet.WriteSheetItem(1, "FINAL AVG.    ");
  WriteAverage(sheet, 0, season.pins, season.strings);
  sheet.EndLine();
}

}  // namespace

BowlerSheets::BowlerSheets(const League& league, const std::vector<BowlerWeekRecord>& weeks)
    : league_(league), series_(weeks, BowlerKey) {
  for (const BowlerWeekRecord& week : weeks) {
    // Each week overwrites this, so it ends with the value of the last record in the file, whoever
    // bowled it. With no weeks both members stay 0.
    last_strings_ = week.Number(BowlerWeekField::StringsInSeries);
    most_strings_ = std::max(most_strings_, last_strings_);
  }
}

void BowlerSheets::Print(SheetWriter& sheet, const BowlerRecord& bowler,
                         std::string_view team_name) const {
  PrintHeading(sheet, league_, bowler, team_name);
  PrintColumnHeadings(sheet);
  // The running averages, and the day kept for an equalled extreme, depend on the order of these
  // weeks.
  const auto weeks = series_.Of(BowlerKey(bowler));
  BowlerSeason season;
  for (const BowlerWeekRecord* week : weeks) PrintWeek(sheet, *week, season);
  // A bowler without weeks gets the headings and an empty line, but no figures.
  if (!weeks.empty()) {
    sheet.EndLine();
    PrintStringFigures(sheet, season);
    PrintSeasonFigures(sheet, season);
  }
  sheet.EndLine();
}

void BowlerSheets::PrintStringFigures(SheetWriter& sheet, const BowlerSeason& season) const {
  sheet.WriteSheetItem(1, "LOW  STRINGS");
  // The longest series decides here: with 3 strings the lows of strings 0 to 2 are shown, with 2
  // strings only the first two.
  for (int i = 0; i < kMostStrings && HasColumn(i, most_strings_); ++i) {
    sheet.WriteSheetItem(StringColumn(i), ValueText(season.by_string[i].low, "###"));
  }
  sheet.EndLine();

  // Even a league of two strings has three columns here, but no empty line after them.
  sheet.WriteSheetItem(1, "HIGH STRINGS");
  for (int i = 0; i < (last_strings_ == 4 ? 4 : 3); ++i) {
    sheet.WriteSheetItem(StringColumn(i), ValueText(season.by_string[i].high, "###"));
  }
  sheet.EndLine(last_strings_ == 3 || last_strings_ == 4 ? 2 : 1);

  sheet.WriteSheetItem(1, "STRING AVGS");
  // All positions are visited whatever the length of the series, because WriteAverage prints
  // nothing for one without scores.
  for (int i = 0; i < kMostStrings; ++i) {
    WriteAverage(sheet, StringColumn(i), season.by_string[i].pins, season.by_string[i].count);
  }
  sheet.EndLine(2);
}

}  // namespace pins::pinlore
