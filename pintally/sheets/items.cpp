/*
 * Shapes the figures and names that the sheets share, so that they are cut, rounded and aligned
 * alike everywhere. A figure usually goes through FormatTenths, then WithDecimal where a decimal
 * must show, and last WriteFigure.
 */
#include "pintally/sheets/items.h"

#include <cmath>

namespace pins::pintally {

std::string FormatTenths(std::string_view text, Rounding rounding) {
  const auto value = static_cast<float>(LeadingDecimal(text));
  // Adding 0.05 before the floor makes it round to nearest: 186.66 becomes 186.71, then 1867
  // tenths, so 186.7. Cut gives 1866 tenths, so 186.6.
  const float tenths = std::floor((value + (rounding == Rounding::Nearest ? 0.05F : 0.0F)) * 10.0F);
  return RealText(tenths / 10.0F);
}

std::string FormatTenths(std::string_view text, const Options& options) {
  return FormatTenths(
      text, options.IsYes(Option::RoundSheetAverages) ? Rounding::Nearest : Rounding::Cut);
}

std::string WithDecimal(const std::string& figure) {
  return Contains(figure, '.') ? figure : figure + ".0";
}

void WriteFigure(SheetWriter& sheet, int edge, std::string_view figure) {
  // Expects no more than one decimal. The point and its digit go two columns past the edge, which
  // keeps the whole digits of 186 and 186.6 in the same columns.
  sheet.WriteRightAligned(Contains(figure, '.') ? edge + 2 : edge, figure);
}

std::string PrintBowlerName(const League& league, const BowlerRecord& bowler, int width) {
  if (NameOrderOf(league.ConfigLines) == NameOrder::LastFirst) {
    // In this order the cut falls on the end of the whole name, so a long last name can be
    // shortened too.
    return BowlerName(bowler, NameOrder::LastFirst).substr(0, width);
  }
  const std::string_view last = bowler.Text(BowlerFieldNumber::LastName);
  // The 1 is for the space between the names: with a width of 21 and a last name of 7 letters, 13
  // are left for the first name.
  const std::string_view first =
      bowler.Text(BowlerFieldNumber::FirstName).substr(0, width - Length(last) - 1);
  // The cut may fall just behind a space inside the first name; trimming prevents a double space
  // there.
  return std::string(TrimRight(first)).append(" ").append(last);
}

void PrintUnderlined(SheetWriter& sheet, int column, std::string_view title) {
  sheet.PrintSheetLine(column, title);
  sheet.PrintSheetLine(column, Repeat("=", Length(title)));
  sheet.EndLine();
}

bool IsLeftOutAsSpare(const Options& options, const BowlerRecord& bowler) {
  return options.IsNo(Option::PrintSpareBowlers) &&
         bowler.GetField(BowlerFieldNumber::Spare) == "Y";
}

Sexes FindSexesPresent(const League& league) {
  const auto has = [&](std::string_view sex) {
    return std::ranges::any_of(league.BowlerRecords, [&](const BowlerRecord& bowler) {
      return bowler.GetField(BowlerFieldNumber::Sex) == sex;
    });
  };
  return {has("F"), has("M")};
}

}  // namespace pins::pintally
