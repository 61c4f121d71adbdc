#pragma once

#include <gmock/gmock.h>

#include "league/print/sheet_writer.h"
#include "tests/support/leagues.h"

namespace pins::test {

// For tests of a layout: print on `sheet`, then look at what is `Printed`.
class SheetTest : public testing::Test {
 protected:
  const std::string& Printed() { return output_.Text(); }

 private:
  TextOutput output_;

 protected:
  SheetWriter sheet{output_};
};

// Matches a sheet in which these lines follow one another.
inline auto HasLines(const std::vector<std::string>& lines) {
  return testing::HasSubstr("\n" + JoinLines(lines));
}

}  // namespace pins::test
