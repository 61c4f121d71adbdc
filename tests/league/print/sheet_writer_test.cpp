/*
 * Sends a run of items through `SheetWriter` and compares the complete text, blanks and line ends
 * included.
 */
#include "league/print/sheet_writer.h"

#include <gtest/gtest.h>

namespace pins::test {
namespace {

TEST(SheetWriter, AnItemLeftOfThePrintPositionStartsANewLine) {
  TextOutput output;
  SheetWriter sheet(output);
  sheet.WriteSheetItem(3, "ab");
  sheet.WriteSheetItem(5, "c");  // Exactly where the line stands.
  sheet.WriteRightAligned(10, "12");
  // `12` ends in column 9, so column 9 is already passed and a new line begins.
  sheet.WriteSheetItem(9, "##.#", 1.25);
  sheet.PrintSheetLine(0, "!");
  sheet.PrintSheetLine(4, "");
  sheet.EjectPage();
  sheet.PrintSheetLine(1, "x");
  EXPECT_EQ(output.Text(), "  abc  12\r\n         1.3!\r\n   \r\n\fx\r\n");
}

}  // namespace
}  // namespace pins::test
