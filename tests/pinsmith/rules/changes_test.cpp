#include "pinsmith/rules/changes.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "pinsmith/rules/growth.h"
#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using namespace pinsmith;
namespace fs = std::filesystem;

TEST(Rename, IsAnyChangeOfIdentityButTheFillingOfAnEmptySlot) {
  EXPECT_TRUE(IsRename(Team({"Owls"}), Team({"OWLS"})));
  EXPECT_TRUE(IsRename(Team({"Owls"}), Team({})));
  EXPECT_FALSE(IsRename(Team({"Owls"}), Team({"Owls", "2"})));
  EXPECT_FALSE(IsRename(Team({}), Team({"Owls"})));

  const BowlerRecord ann = Bowler({"Lee", "Ann", "F", "1", "Owls"});
  EXPECT_TRUE(IsRename(ann, Bowler({"Lee", "Ann", "F", "2", "Owls"})));
  EXPECT_FALSE(IsRename(ann, Bowler({"Lee", "Ann", "F", "1", "Larks"})));
  EXPECT_FALSE(IsRename(Bowler({}), ann));
}

TEST(Rename, FindsABowlersWeeksByExactNameAndSexInAnyDivision) {
  std::vector weeks = {
      BowlerWeek({"a", "Lee", "Ann", "F", "3", "3"}),
      BowlerWeek({"b", "LEE", "Ann", "F", "1"}),
      BowlerWeek({"c", "Lee", "Ann", "M", "1"}),
      BowlerWeek({"d", "$ee", "Ann", "F", "1"}),
  };
  std::vector<BowlerWeekRecord> renamed = weeks;
  renamed[0] = BowlerWeek({"a", "Ray", "Anne", "F", "2", "3"});
  RenameInWeeks(weeks, Bowler({"Lee", "Ann", "F", "1"}), Bowler({"Ray", "Anne", "F", "2"}));
  EXPECT_EQ(BytesOf(weeks), BytesOf(renamed));
}

TEST(GrowLeague, ChangesNoFileAfterAFailure) {
  const Scratch scratch;
  const League league = MakeLeague(std::vector(6, Team({"Owls"})), 4, {Bowler({"Lee"})});
  const Control larger{"Test League", 8, 5};
  WriteLeague(scratch, league);

  scratch.Remove("TEST.BDA");
  const auto files = scratch.Snapshot();
  EXPECT_EQ(GrowLeague(scratch.Path("TEST"), larger).unreadable_file, ".BDA");
  EXPECT_EQ(scratch.Snapshot(), files);

  scratch.Write("TEST.BDA", BytesOf(league.BowlerRecords));
  for (const char* name : {"TEST.BDA", "TEST.CTL"}) {
    scratch.MakeReadOnly(name);
    const auto before = scratch.Snapshot();
    EXPECT_EQ(GrowLeague(scratch.Path("TEST"), larger).write_error, Error::Denied);
    EXPECT_EQ(scratch.Snapshot(), before);
    fs::permissions(scratch.Path(name), fs::perms::owner_write, fs::perm_options::add);
  }

  EXPECT_THAT(GrowLeague(scratch.Path("TEST"), larger), testing::FieldsAre("", Error::None));
  EXPECT_EQ(scratch.Read("TEST.CTL"), "Test League\r\n8\r\n5\r\n");
  EXPECT_EQ(scratch.Read("TEST.LDA"), BytesOf(league.TeamTable) + Repeat(BlankTeam().Bytes(), 2));
  EXPECT_EQ(scratch.Read("TEST.BDA"),
            BytesOf(league.BowlerRecords) + Repeat(AppendedBowler().Bytes(), 16));
}

}  // namespace
}  // namespace pins::test
