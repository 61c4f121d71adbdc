/*
 * Prints two lists of bowlers line by line on the left and right half of the page. PrintListTitles
 * goes first and PrintListEntries follows; both take the right half's column from RightColumn, so
 * titles and entries move left together when there is no left half. The layout places the figures
 * relative to the start of their half.
 */
#include "pintally/sheets/side_by_side.h"

namespace pins::pintally {
namespace {

std::string Underline(const std::string& title) {
  // The limit is 40 signs, the width of a half: under a title of 45 characters the row stops at 40
  // and does not run into the right half.
  return Repeat("=", std::min(Length(title), MensColumn - LadiesColumn));
}

void PrintListEntry(const SheetJob& job, const SideBySide& list, int column,
                    const BowlerRecord& bowler) {
  using enum BowlerFieldNumber;
  const auto write = [&](BowlerFieldNumber field, int edge) {
    const std::string figure = FormatTenths(bowler.Text(field), job.options);
    // An average always shows a decimal, so 186 is printed as 186.0. Other fields are printed
    // without one when they are whole.
    WriteFigure(job.sheet, column + edge, field == Average ? WithDecimal(figure) : figure);
  };

  job.sheet.WriteSheetItem(column, PrintBowlerName(job.league, bowler, list.layout.name_width));
  if (list.layout.enhanced) {
    write(Pinfall, list.layout.pinfall_edge);
    write(Strings, list.layout.strings_edge);
  }
  write(list.key, list.layout.value_edge);
}

}  // namespace

void PrintListTitles(SheetWriter& sheet, const SideBySide& list) {
  if (list.left) sheet.WriteSheetItem(LadiesColumn, list.left->title);
  if (list.right) sheet.WriteSheetItem(list.RightColumn(), list.right->title);
  sheet.EndLine();
  if (list.left) sheet.WriteSheetItem(LadiesColumn, Underline(list.left->title));
  if (list.right) sheet.WriteSheetItem(list.RightColumn(), Underline(list.right->title));
  sheet.EndLine(2);
}

void PrintListEntries(const SheetJob& job, const SideBySide& list) {
  // A missing half counts as empty, so the loop below never looks into an absent optional.
  const std::size_t lefts = list.left ? list.left->bowlers.size() : 0;
  const std::size_t rights = list.right ? list.right->bowlers.size() : 0;
  for (std::size_t i = 0; i < std::max(lefts, rights); ++i) {
    if (i < lefts) PrintListEntry(job, list, LadiesColumn, *list.left->bowlers[i]);
    if (i < rights) PrintListEntry(job, list, list.RightColumn(), *list.right->bowlers[i]);
    if (i != rights || !list.right) job.sheet.EndLine();
  }
}

}  // namespace pins::pintally
