// What the season's sheets have in common.
#pragma once

#include <initializer_list>
#include <string_view>

#include "league/print/sheet_writer.h"
#include "league/records/records.h"

namespace pins::pinlore {

struct Label {
  int column;
  std::string_view text;
};

// One line of column headings.
void PrintLabels(SheetWriter& sheet, std::initializer_list<Label> labels);

// The centred and underlined title, and an empty line.
void PrintTitle(SheetWriter& sheet, std::string_view title);

// Whether a series of this many strings has a column for the string, which counts from 0.
bool HasColumn(int string, Count strings_in_series);

// Whether the text begins, after any blanks, with a digit or a later character: not with a sign.
bool HoldsScore(std::string_view text);

// The scores of a series, `spacing` columns apart. Blank entries leave their places empty.
void WriteEntries(SheetWriter& sheet, const BowlerWeekRecord& week, int column, int spacing);

// Pins for each string, in 32 bits: they decide how a printed average is rounded. 0 without
// strings.
float Average(Count pins, Count strings);

// The average with one decimal. Without strings it only moves to its column.
void WriteAverage(SheetWriter& sheet, int column, Count pins, Count strings);

// A whole number in a format such as "###".
void WriteCount(SheetWriter& sheet, int column, std::string_view format, Count count);

}  // namespace pins::pinlore
