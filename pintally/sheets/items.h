// The names, figures and lines that several sheets have in common.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "league/print/sheet_writer.h"
#include "league/records/league.h"

namespace pins::pintally {

// Is told what a layout is busy with.
using Progress = std::function<void(std::string_view message)>;

enum class Rounding { Cut, Nearest };

// The number the text begins with, cut or rounded to one decimal in 32-bit arithmetic, as a number
// text: " 186.6", " 186", " .5".
std::string FormatTenths(std::string_view text, Rounding rounding);

// The same, as the print options want it.
std::string FormatTenths(std::string_view text, const Options& options);

// " 186" becomes " 186.0".
std::string WithDecimal(const std::string& figure);

// Writes a figure of `FormatTenths` so that its point, if it has one, falls in column `edge`.
void WriteFigure(SheetWriter& sheet, int edge, std::string_view figure);

// The name as the league has it printed. To fit `width`, it loses the end of its first name.
std::string PrintBowlerName(const League& league, const BowlerRecord& bowler, int width);

// The title, a row of "=" below it and an empty line.
void PrintUnderlined(SheetWriter& sheet, int column, std::string_view title);

// Whether the bowler is a spare and these options say not to print spares.
bool IsLeftOutAsSpare(const Options& options, const BowlerRecord& bowler);

struct Sexes {
  bool LadiesPresent = false;
  bool MenPresent = false;
};

// In the whole league, whichever division is being listed.
Sexes FindSexesPresent(const League& league);

}  // namespace pins::pintally
