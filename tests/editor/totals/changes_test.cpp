/*
 * Checks what counts as a rename, and how renames, date changes and a larger league reach the
 * record files. The file tests write records into a scratch folder, run the change and compare
 * whole files, so a stray change to a neighbouring record fails too. Read-only files reveal
 * whether a write was attempted.
 */
#include "editor/totals/changes.h"

#include <gmock/gmock.h>

#include "editor/totals/growth.h"
#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using namespace editor;

TEST(Rename, IsAnyChangeOfIdentityButTheFillingOfAnEmptySlot) {
  EXPECT_TRUE(IsRename(Team({"Owls"}), Team({"OWLS"})));
  EXPECT_TRUE(IsRename(Team({"Owls"}), Team({})));
  EXPECT_FALSE(IsRename(Team({"Owls"}), Team({"Owls", "2"})));
  EXPECT_FALSE(IsRename(Team({}), Team({"Owls"})));

  // Going from \"1\" to \"2\" in the fourth field is a rename; moving from Owls to Larks is not.
  const BowlerRecord ann = Bowler({"Lee", "Ann", "F", "1", "Owls"});
  EXPECT_TRUE(IsRename(ann, Bowler({"Lee", "Ann", "F", "2", "Owls"})));
  EXPECT_FALSE(IsRename(ann, Bowler({"Lee", "Ann", "F", "1", "Larks"})));
  EXPECT_FALSE(IsRename(Bowler({}), ann));
}

TEST(Rename, FindsABowlersWeeksByExactNameAndSexInAnyDivision) {
  // Near misses, which differ in letter case, in sex and in the first letter. Each must come
  // through unchanged.
  const std::string others = BytesOf<BowlerWeekRecord>({BowlerWeek({"b", "LEE", "Ann", "F", "1"}),
                                                        BowlerWeek({"c", "Lee", "Ann", "M", "1"}),
                                                        BowlerWeek({"d", "$ee", "Ann", "F", "1"})});
  const Scratch scratch;
  // The week has \"3\" where the bowler has \"1\" and is found all the same. It takes over the new
  // \"2\", while its last field stays.
  scratch.Write("A.BSD", others + BytesOf<BowlerWeekRecord>(
                                      {BowlerWeek({"a", "Lee", "Ann", "F", "3", "3"})}));
  EXPECT_EQ(RenameInWeeks(scratch.Path("A.BSD"), Bowler({"Lee", "Ann", "F", "1"}),
                          Bowler({"Ray", "Anne", "F", "2"})),
            Error::None);
  EXPECT_EQ(scratch.Read("A.BSD"),
            others + BytesOf<BowlerWeekRecord>({BowlerWeek({"a", "Ray", "Anne", "F", "2", "3"})}));
}

TEST(DateChange, WritesOnlyWhenARecordHasTheDate) {
  const Scratch scratch;
  const std::string path = scratch.Path("A.TSD");
  scratch.Write("A.TSD", TeamWeek({"01-05-2026", "Owls"}).Bytes());
  // Without a matching date the call succeeds, which shows that nothing was written; with one, the
  // write is denied.
  scratch.MakeReadOnly("A.TSD");
  EXPECT_EQ(ChangeDates<TeamWeekRecord>(path, "01-06-2026", "01-07-2026"), Error::None);
  EXPECT_EQ(ChangeDates<TeamWeekRecord>(path, "01-05-2026", "01-07-2026"), Error::Denied);
}

TEST(GrowLeague, AddsNothingTwiceAfterAFailure) {
  const Scratch scratch;
  const League league = MakeLeague(std::vector(6, Team({"Owls"})), 4, {Bowler({"Lee"})});
  // From 6 teams of 4 to 8 teams of 5: 2 more teams, and 40 - 24 = 16 more bowler slots.
  const Control larger{"Test League", 8, 5};
  WriteLeague(scratch, league);

  scratch.Remove("TEST.BDA");
  const auto files = scratch.Snapshot();
  EXPECT_EQ(GrowLeague(scratch.Path("TEST"), larger).unreadable_file, ".BDA");
  EXPECT_EQ(scratch.Snapshot(), files);

  scratch.Write("TEST.BDA", BytesOf(league.BowlerRecords));
  scratch.MakeReadOnly("TEST.BDA");
  EXPECT_EQ(GrowLeague(scratch.Path("TEST"), larger).write_error, Error::Denied);
  // After the failed write the control file still gives the old size, so the next attempt starts
  // from 6 and 4.
  EXPECT_EQ(scratch.Read("TEST.CTL"), "Test League\r\n 6 \r\n 4 \r\n");

  scratch.Remove("TEST.BDA");
  scratch.Write("TEST.BDA", BytesOf(league.BowlerRecords));
  EXPECT_THAT(GrowLeague(scratch.Path("TEST"), larger), testing::FieldsAre("", Error::None));
  EXPECT_EQ(scratch.Read("TEST.CTL"), "Test League\r\n8\r\n5\r\n");
  // Exactly two blank teams, although this is the third attempt: whatever a failed one did, the
  // retry must not add to it.
  EXPECT_EQ(scratch.Read("TEST.LDA"), BytesOf(league.TeamTable) + Repeat(BlankTeam().Bytes(), 2));
  EXPECT_EQ(scratch.Read("TEST.BDA"),
            BytesOf(league.BowlerRecords) + Repeat(AppendedBowler().Bytes(), 16));
}

}  // namespace
}  // namespace pins::test
