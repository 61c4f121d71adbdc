/*
 * Holds the column rules and number formats that the season's sheets share, so that a change here
 * moves all of them together.
 */
#include "pinlore/sheets/layout.h"

namespace pins::pinlore {

void PrintLabels(SheetWriter& sheet, std::initializer_list<Label> labels) {
  for (const Label& label : labels) sheet.WriteSheetItem(label.column, label.text);
  sheet.EndLine();
}

void PrintTitle(SheetWriter& sheet, std::string_view title) {
  sheet.PrintCentredLine(title);
  sheet.PrintUnderline(Length(title));
  sheet.EndLine();
}

bool HasColumn(int string, Count strings_in_series) {
  // The last column needs a series of exactly kMostStrings, while the first two are there for any
  // length. A series of 3 has columns 0, 1 and 2.
  if (string == kMostStrings - 1) return strings_in_series == kMostStrings;
  return string < 2 || string < strings_in_series;
}

// Compares as text, so an empty or blank entry is no score, and neither is "-12", as '-' sorts
// before '0'.
bool HoldsScore(std::string_view text) { return TrimLeft(text) >= "0"; }

void WriteEntries(SheetWriter& sheet, const BowlerWeekRecord& week, int column, int spacing) {
  const Count strings = week.Number(BowlerWeekField::StringsInSeries);
  for (int i = 0; i < kMostStrings; ++i) {
    if (!HasColumn(i, strings) || week.Text(EntryField(i)).empty()) continue;
    WriteCount(sheet, column + i * spacing, "###", week.Number(EntryField(i)));
  }
}

float Average(Count pins, Count strings) {
  // Avoids a division by zero.
  return strings == 0 ? 0 : static_cast<float>(pins) / static_cast<float>(strings);
}

void WriteAverage(SheetWriter& sheet, int column, Count pins, Count strings) {
  sheet.WriteSheetItem(column, strings == 0 ? "" : FormatNumber(Average(pins, strings), "###.#"));
}

void WriteCount(SheetWriter& sheet, int column, std::string_view format, Count count) {
  sheet.WriteSheetItem(column, format, static_cast<double>(count));
}

}  // namespace pins::pinlore
