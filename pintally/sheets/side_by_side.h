// Two lists of bowlers on the two halves of the page: ladies and men, or two teams.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pintally/sheets/sheet.h"

namespace pins::pintally {

inline constexpr int LadiesColumn = 1;
inline constexpr int MensColumn = 41;

// The edges count from the column of the half.
struct ListLayout {
  int name_width = 30;
  int value_edge = 35;
  bool enhanced = false;  // With the two columns below.
  int pinfall_edge = 0;
  int strings_edge = 0;
};

struct Half {
  std::string title;
  std::vector<const BowlerRecord*> bowlers;
};

struct SideBySide {
  BowlerFieldNumber key;  // The field whose value is shown.
  ListLayout layout;
  // A half that the league has nobody for is missing. The right one then moves over to the left.
  std::optional<Half> left;
  std::optional<Half> right;

  int RightColumn() const { return left ? MensColumn : LadiesColumn; }
};

// The titles, underlined, and an empty line.
void PrintListTitles(SheetWriter& sheet, const SideBySide& list);

// The last line stays open when its left half is the first to go without a neighbour.
void PrintListEntries(const SheetJob& job, const SideBySide& list);

}  // namespace pins::pintally
