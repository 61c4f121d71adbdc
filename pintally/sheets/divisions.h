// A sheet goes through its bowlers or teams once, or once for each division.
#pragma once

#include <string>
#include <vector>

#include "league/print/sheet_writer.h"
#include "pintally/sheets/print_format.h"

namespace pins::pintally {

struct Pass {
  int division = 0;  // 0 takes in everybody.
  std::string name;

  bool IsDivision() const { return division != 0; }

  template <typename Field>
  bool Holds(const Record<Field>& record) const {
    return !IsDivision() || record.Number(Field::Division) == division;
  }

  // The title with the division's name behind it in brackets.
  std::string Titled(const std::string& title) const;

  // The centred line that names a division, and some empty ones.
  void PrintHeading(SheetWriter& sheet, int empty_lines) const;
};

std::vector<Pass> BowlerPasses(const PrintOptionList& options);
std::vector<Pass> TeamPasses(const PrintOptionList& options);

// The same, but a league with a single team division counts as undivided.
std::vector<Pass> StandingsPasses(const PrintOptionList& options);

}  // namespace pins::pintally
