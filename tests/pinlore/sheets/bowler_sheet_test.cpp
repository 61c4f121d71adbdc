/*
 * Prints one bowler's season sheet from hand-written week records and compares its text. The
 * fixture builds BowlerSheets from a league and all the weeks, prints the first bowler on the
 * shared sheet and returns the text collected so far. The tests cover which weeks and strings
 * count, how totals and extremes are formed, and what an empty season looks like.
 */
#include "pinlore/sheets/bowler_sheet.h"

#include "tests/pinlore/sheets/printed.h"

namespace pins::test {
namespace {

class BowlerSheet : public SheetTest {
 protected:
  // The league is read at the time of the call, so a test sets its options first.
  const std::string& Print(const std::vector<BowlerWeekRecord>& weeks) {
    pinlore::BowlerSheets(league, weeks).Print(sheet, league.BowlerRecords[0], "Eagles");
    return Printed();
  }

  League league = MakeLeague({Team({"Eagles"})}, 1, {Bowler({"Lee", "Ann", "F", "2", "Eagles"})});
};

// clang-format off
TEST_F(BowlerSheet, CountsEveryCodeButAnAverageAndLeavesOutWhatIsNotTheBowlers) {
  // Strings marked "hnm", "bo" or "*" count, those marked "avg" do not: the second string averages
  // 98.0 from one score, without the 40. Names match in any case but must be whole, so LEE ann is
  // in and Anna and $ee are out. The running average is 876 / 6 = 146.0, and LOW and HIGH AVG. are
  // taken from that column, not from the 152.7 of a series. On a tie the earlier date stays, as
  // with the two 98s.
  EXPECT_EQ(Print({
      BowlerWeek({"09-01-2026", "Lee", "Ann", "F", "1", "3", "3", "150", "98hnm", "170bo", "", "418"}),
      BowlerWeek({"09-01-2026", "Lee", "Anna", "F", "1", "3", "3", "300", "300", "300", "", "900"}),
      BowlerWeek({"09-08-2026", "Lee", "Ann", "F", "1", "3", "0", "139avg", "139avg", "", "", "0"}),
      BowlerWeek({"09-09-2026", "$ee", "Ann", "F", "1", "3", "3", "10", "10", "10", "", "30"}),
      BowlerWeek({"09-15-2026", "LEE", "ann", "F", "1", "4", "3", "200*", "40avg", "160", "98", "458"})}),
    JoinLines({
      "                                 Test League",
      "                                 ===========",
      "",
      "Bowler: Lee, Ann",
      "Team:   Eagles",
      "",
      "                      STRING         SERIES # OF  SERIES   TOTAL  TOTAL RUNNING",
      " DATE BOWLED   1     2     3     4   TOTAL  STGS    AVG    PINS   STGS  AVERAGE",
      " -----------   -     -     -     -   ------ ----  ------   -----  ----- -------",
      " 09-01-2026   150    98   170          418    3    139.3     418    3    139.3",
      " 09-08-2026   ************* A B S E N T *************        418    3    139.3",
      " 09-15-2026   200         160    98    458    3    152.7     876    6    146.0",
      "",
      "LOW  STRINGS  150    98   160    98",
      "HIGH STRINGS  200    98   170    98",
      "",
      "STRING AVGS   175.0  98.0 165.0  98.0",
      "",
      "HIGH SERIES   458 (09-15-2026)",
      "LOW  SERIES   418 (09-01-2026)",
      "HIGH SINGLE   200 (09-15-2026)",
      "LOW  SINGLE    98 (09-01-2026)",
      "HIGH NO MARK   98 (09-01-2026)",
      "",
      "INCOMPLETE      1",
      "",
      "LOW AVG.      139.3 (09-01-2026)",
      "HIGH AVG.     146.0 (09-15-2026)",
      "FINAL AVG.    146.0",
      ""}));
}

TEST_F(BowlerSheet, AbsencesAloneLeaveTheLabelsBareAndTheWholeFileDecidesTheColumns) {
  league.ConfigLines.Set(Option::PrintLastNameFirst, "N");
  league.ConfigLines.Set(Option::PrintByDivision, "Y");
  // Division 2 is the one in Lee's league record, and its name follows the bowler's name.
  league.ConfigLines.Set(BowlerDivisionOption(2), "Seniors");
  // Lee's only week is an absence: the averages stay blank instead of dividing by zero, and
  // INCOMPLETE stays 0. Small's four-string week is there because the columns depend on
  // everybody's weeks, not just on Lee's.
  Print({BowlerWeek({"09-01-2026", "Small", "Bo", "M", "1", "4", "0"}),
         BowlerWeek({"09-08-2026", "Lee", "Ann", "F", "1", "2", "0"})});
  EXPECT_THAT(Printed(), HasLines({"Bowler: Ann Lee (Seniors)"}));
  EXPECT_THAT(Printed(), HasLines({
      " 09-08-2026   ************* A B S E N T *************          0    0    ",
      "",
      "LOW  STRINGS" + Blanks(20),
      "HIGH STRINGS" + Blanks(14),
      "STRING AVGS" + Blanks(21),
      "",
      "HIGH SERIES   ", "LOW  SERIES   ", "HIGH SINGLE   ", "LOW  SINGLE   ", "HIGH NO MARK  ",
      "",
      "INCOMPLETE      0",
      "",
      "LOW AVG.      ", "HIGH AVG.     ", "FINAL AVG.    "}));
}

TEST_F(BowlerSheet, ALongSeasonsPinsAreExactAndAWideSeriesIsMarked) {
  // 36 weeks of 1001 make 36036 pins, more than a signed 16-bit number holds. The average 36036 /
  // 144 = 250.25 is printed as 250.3, so a half is rounded up here.
  Print(std::vector(36, BowlerWeek({"09-01-2026", "Lee", "Ann", "F", "1", "4", "4", "250", "250", "250", "251", "1001"})));
  EXPECT_THAT(Printed(), HasLines({
      " 09-01-2026   250   250   250   251   1001    4    250.3   36036  144    250.3"}));
  // The field is three digits wide. A wider number is printed whole with a percent sign in front.
  EXPECT_THAT(Printed(), HasLines({"HIGH SERIES   %1001 (09-01-2026)"}));
}
// clang-format on

}  // namespace
}  // namespace pins::test
