#include <gmock/gmock.h>

#include "league/records/files.h"
#include "pinsmith/rules/totals.h"
#include "pinsmith/rules/weeks.h"

namespace pins::test {
namespace {

template <typename RecordType>
std::vector<RecordType> Sample(std::string_view extension) {
  return *ReadRecords<RecordType>(FilePath(SAMPLE_DIR, "SAMPLE", extension));
}

// Pintally's posting made the totals; here Pinsmith's recount checks them.
TEST(SampleLeague, HasTotalsThatAgreeWithItsWeeks) {
  const auto matches = Sample<TeamWeekRecord>(TeamYearlyStatsFile);
  const auto teams = Sample<TeamRecord>(LeagueTeamFile);
  ASSERT_EQ(teams.size(), 8U);
  for (const TeamRecord& team : teams) {
    EXPECT_EQ(pinsmith::WeeksOf(team, matches).size(), 10U);
    EXPECT_EQ(
        Recounted(team, pinsmith::WeeksOf(team, matches), pinsmith::TeamTotals{{2, 2}}).Bytes(),
        team.Bytes());
  }

  const auto series = Sample<BowlerWeekRecord>(BowlerYearlyStatsFile);
  for (const BowlerRecord& bowler : Sample<BowlerRecord>(LeagueBowlerFile)) {
    if (bowler.IsEmptySlot()) continue;
    BowlerRecord recounted =
        Recounted(bowler, pinsmith::WeeksOf(bowler, series), pinsmith::BowlerTotals{});
    UpdateAverage(recounted);  // Into Pintally's form.
    EXPECT_EQ(recounted.Bytes(), bowler.Bytes());
  }
}

}  // namespace
}  // namespace pins::test
