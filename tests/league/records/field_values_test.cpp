#include "league/records/field_values.h"

#include <gtest/gtest.h>

namespace pins::test {
namespace {

// Both programs take a typed average by this rule, so a point alone never reaches the sheets.
TEST(FieldValues, AnAverageHoldsADigitBesideItsPoint) {
  using enum FieldCheck;
  const std::pair<std::string_view, FieldCheck> cases[] = {
      {".", Refused}, {"..", Refused}, {".5", Fits}, {"186.", Fits}, {"300.1", AboveMaximum},
  };
  for (const auto& [typed, check] : cases) {
    EXPECT_EQ(CheckField(BowlerFieldNumber::Average, typed, Options()), check) << typed;
  }
}

}  // namespace
}  // namespace pins::test
