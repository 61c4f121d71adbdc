/*
 * Checks the recap of one date, for everybody, for a division and for a single bowler, and the
 * pins-over-average figure on its own. The fixture gives RecapSheets the league, the weeks and the
 * date once, and each test then picks a print method. Series come from the week records while
 * yearly averages come from the league, so much depends on how the names of the two are matched.
 */
#include "pinlore/sheets/recap_sheet.h"

#include "tests/pinlore/sheets/printed.h"

namespace pins::test {
namespace {

// clang-format off
class RecapSheet : public SheetTest {
 protected:
  // Lee's record agrees with itself: 4695 pins in 30 strings are 156.5.
  League league = MakeLeague({Team({"Eagles"})}, 3, {
      Bowler({"Lee", "Ann", "F", "1", "Eagles", "N", "30", "4695", "156.5"}),
      Bowler({"Small", "Bo", "M", "2", "Eagles"}),
      Bowler({"Smith", "John", "M", "2", "Eagles", "N", "6", "600", "100"})});
  // The first record has another date and the third a damaged name, and neither is printed. SMITH
  // differs from the league's Smith in case, which is enough to lose the yearly average of 100 and
  // show 0.000. His 150 is a marked average: it is shown, but the total is 100 + 101 = 201 over
  // two strings.
  pinlore::RecapSheets recaps{league, {
      BowlerWeek({"08-25-2026", "Lee", "Ann", "F", "1", "3", "3", "100", "100", "100", "", "300"}),
      BowlerWeek({"09-01-2026", "Lee", "Ann", "F", "1", "3", "3", "180", "170hnm", "175", "", "525"}),
      BowlerWeek({"09-01-2026", "$ee", "Ann", "F", "1", "3", "3", "10", "10", "10", "", "30"}),
      BowlerWeek({"09-01-2026", "Small", "Bo", "M", "1", "3", "0", "", "", "", "", "0"}),
      BowlerWeek({"09-01-2026", "SMITH", "John", "M", "2", "4", "2", "150avg", "100", "", "101", "201"})},
      "09-01-2026"};
};

TEST_F(RecapSheet, ListsEverySeriesOfTheDate) {
  recaps.PrintEverybody(sheet);
  EXPECT_EQ(Printed(), JoinLines({
      "                     Recap for: Test League on: 09-01-2026",
      "                     =====================================",
      "",
      "",
      "                                                           Series Yearly",
      " Bowler Name               Stgs    1   2   3   4    Total   Avg     Avg    POA",
      " -----------               ----    -   -   -   -    -----   ---     ---    ---",
      " Lee, Ann                    3    180 170 175        525   175.0  156.500   61",
      " Small, Bo                   0    **** A B S E N T *****            0.000    0",
      " SMITH, John                 2    150 100     101    201   100.5    0.000    0"}));
}

TEST_F(RecapSheet, ADivisionHasThoseWhoseSlotIsInItUnderExactlyTheirName) {
  // Small and Smith both belong to division 2, but the series under SMITH is left out because this
  // lookup compares names exactly.
  recaps.PrintDivision(sheet, 2);
  EXPECT_THAT(Printed(), testing::StartsWith(JoinLines({
      "                            Recap for: Test League",
      "                         (Division: 2) on: 09-01-2026",
      "                         ============================"})));
  EXPECT_THAT(Printed(), testing::EndsWith("---\r\n" + JoinLines({
      " Small, Bo                   0    **** A B S E N T *****            0.000    0",
      ""})));
}
// clang-format on

TEST_F(RecapSheet, ABowlerHasOnlySeriesUnderExactlyTheirName) {
  // John Smith is in the league, but the date has a series for SMITH only, so the sheet ends after
  // its heading.
  recaps.PrintBowler(sheet, league.BowlerRecords[2]);
  EXPECT_THAT(Printed(), testing::EndsWith("---\r\n"));
}

TEST(PinsOverAverage, ComparesWithTheAverageBeforeTheSeries) {
  const struct {
    std::string_view strings, pinfall, counted, series;
    Count over;
  } cases[] = {
      {"3", "500", "3", "500", 0},   // The first week.
      {"6", "850", "3", "400", 0},   // Below the average.
      {"6", "901", "3", "451", 0},   // 0.5 goes to the even number,
      {"6", "902", "3", "452", 2},   // and so does 1.5.
      {"5", "700", "2", "400", 100}  // Two strings against three of 100: 99.5.
  };
  for (const auto& [strings, pinfall, counted, series, over] : cases) {
    EXPECT_EQ(pinlore::PinsOverAverage(
                  Bowler({"", "", "", "", "", "", strings, pinfall}),
                  BowlerWeek({"", "", "", "", "", "3", counted, "", "", "", "", series})),
              over)
        << series;
  }
}

}  // namespace
}  // namespace pins::test
