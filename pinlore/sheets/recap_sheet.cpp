/*
 * Prints the series of one date, for one bowler, for everybody or for a division. The constructor
 * picks the weeks of that date and groups the league's bowler records by name. The three printing
 * methods differ only in their heading and in which of those weeks they pass to PrintLine, which
 * looks up the bowler's record for the yearly average and the pins over average.
 */
#include "pinlore/sheets/recap_sheet.h"

#include "pinlore/sheets/bowler_season.h"
#include "pinlore/sheets/layout.h"

namespace pins::pinlore {
namespace {

using enum BowlerWeekField;

void PrintHeading(SheetWriter& sheet, std::initializer_list<std::string> titles) {
  int width = 0;
  for (const std::string& title : titles) {
    sheet.PrintCentredLine(title);
    // The underline fits the longest of the titles.
    width = std::max(width, Length(title));
  }
  sheet.PrintUnderline(width);
  sheet.EndLine(2);
  // clang-format off
  PrintLabels(sheet, {{60, "Series"}, {67, "Yearly"}});
  PrintLabels(sheet, {{2, "Bowler Name"}, {28, "Stgs"}, {36, "1   2   3   4"}, {53, "Total"},
                      {61, "Avg"}, {69, "Avg"}, {76, "POA"}});
  PrintLabels(sheet, {{2, "-----------"}, {28, "----"}, {36, "-   -   -   -"}, {53, "-----"},
                      {61, "---"}, {69, "---"}, {76, "---"}});
  // clang-format on
}

}  // namespace

RecapSheets::RecapSheets(const League& league, const std::vector<BowlerWeekRecord>& weeks,
                         std::string date)
    : league_(league), date_(std::move(date)), slots_(league.BowlerRecords, NameKey) {
  for (const BowlerWeekRecord& week : weeks) {
    // The date must match as text, character for character. The weeks are copied, so the caller's
    // vector may go away afterwards.
    if (week.Text(Date) == date_ && !week.IsErased()) series_.push_back(week);
  }
}

void RecapSheets::PrintBowler(SheetWriter& sheet, const BowlerRecord& bowler) const {
  PrintHeading(sheet, {Title() + " on: " + date_});
  for (const BowlerWeekRecord& week : series_) {
    if (NameKey(week) == NameKey(bowler)) PrintLine(sheet, week);
  }
}

void RecapSheets::PrintEverybody(SheetWriter& sheet) const {
  PrintHeading(sheet, {Title() + " on: " + date_});
  for (const BowlerWeekRecord& week : series_) PrintLine(sheet, week);
}

void RecapSheets::PrintDivision(SheetWriter& sheet, int division) const {
  PrintHeading(sheet, {Title(), "(Division:" + NumberText(division) + ") on: " + date_});
  for (const BowlerWeekRecord& week : series_) {
    if (IsInDivision(week, division)) PrintLine(sheet, week);
  }
  sheet.EndLine();
}

std::string RecapSheets::Title() const { return "Recap for: " + league_.LeagueTitle; }

bool RecapSheets::IsInDivision(const BowlerWeekRecord& week, int division) const {
  // A name may have several bowler records, and one of them in the division is enough. The same
  // series can therefore appear in the recaps of two divisions.
  return std::ranges::any_of(slots_.Of(NameKey(week)), [&](const BowlerRecord* bowler) {
    return bowler->Number(BowlerFieldNumber::Division) == division;
  });
}

void RecapSheets::PrintLine(SheetWriter& sheet, const BowlerWeekRecord& week) const {
  const auto slots = slots_.Of(NameKey(week));
  // A series whose name has no bowler record is still printed, with a blank record in its place.
  // Of several records the first one counts.
  const BowlerRecord bowler = slots.empty() ? BowlerRecord() : *slots.front();

  sheet.WriteSheetItem(2, BowlerName(week, NameOrderOf(league_.ConfigLines)));
  sheet.WriteSheetItem(30, week.GetField(StringsCounted));
  if (IsAbsence(week)) {
    sheet.WriteSheetItem(35, "**** A B S E N T *****");
  } else {
    WriteEntries(sheet, week, 35, 4);
    WriteCount(sheet, 52, "#####", week.Number(SeriesPins));
    WriteAverage(sheet, 60, week.Number(SeriesPins), week.Number(StringsCounted));
  }
  sheet.WriteSheetItem(67, "###.###", static_cast<float>(AverageOf(bowler)));
  WriteCount(sheet, 76, "###", IsAbsence(week) ? 0 : PinsOverAverage(bowler, week));
  sheet.EndLine();
}

// Takes the series out of the season's totals, which must already include it. With 1840 pins in 12
// strings and a series of 480 in 3, there were 1360 pins in 9 strings before, so 453.33 were to be
// expected. The 0.5 makes that 453.83, and the difference of 26.17 is rounded to 26.
Count PinsOverAverage(const BowlerRecord& bowler, const BowlerWeekRecord& week) {
  const Count series = week.Number(SeriesPins);
  const Count pins_before = bowler.Number(BowlerFieldNumber::Pinfall) - series;
  const Count strings_before =
      bowler.Number(BowlerFieldNumber::Strings) - week.Number(StringsCounted);
  // In a bowler's first series there is no earlier average to beat, and nothing to divide by.
  if (strings_before == 0) return 0;
  const double expected = static_cast<double>(pins_before * week.Number(StringsInSeries)) /
                              static_cast<double>(strings_before) +
                          0.5;
  return std::max<Count>(RoundToWhole(static_cast<double>(series) - expected), 0);
}

}  // namespace pins::pinlore
