/*
 * Checks what must happen around a change to a league: whether an edit is a rename, whether
 * another slot already has the new name, which weeks follow a renamed bowler, and how a league's
 * files grow. The rename rules work on records in memory. GrowLeague works on real files in a
 * scratch folder, where a failure at any of the points tried must leave the snapshot as it was.
 */
#include "pinsmith/rules/changes.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "pinsmith/rules/growth.h"
#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using namespace pinsmith;
namespace fs = std::filesystem;

TEST(Rename, IsAnyChangeOfIdentityButTheFillingOrEmptyingOfASlot) {
  // A change of case alone is a rename. The second field of a team is not part of its identity.
  EXPECT_TRUE(IsRename(Team({"Owls"}), Team({"OWLS"})));
  EXPECT_FALSE(IsRename(Team({"Owls"}), Team({})));
  EXPECT_FALSE(IsRename(Team({"Owls"}), Team({"Owls", "2"})));
  EXPECT_FALSE(IsRename(Team({}), Team({"Owls"})));

  // A bowler is known by last name, first name, sex and division, so a move to another team is no
  // rename. A last name of "~" marks an empty slot.
  const BowlerRecord ann = Bowler({"Lee", "Ann", "F", "1", "Owls"});
  EXPECT_TRUE(IsRename(ann, Bowler({"Lee", "Ann", "F", "2", "Owls"})));
  EXPECT_FALSE(IsRename(ann, Bowler({"Lee", "Ann", "F", "1", "Larks"})));
  EXPECT_FALSE(IsRename(ann, Bowler({"~", "Ann", "F", "1", "Owls"})));
  EXPECT_FALSE(IsRename(Bowler({}), ann));
}

TEST(Rename, MayNotTakeTheNameOfAnotherSlot) {
  const std::vector teams = {Team({"Owls"}), Team({"Hawks", "2"}), Team({})};
  struct TeamCase {
    int number;
    TeamRecord edited;
    bool taken;
  };
  // Names are compared without regard to case, and a differing second field does not help: "hawks"
  // with "1" is still taken by slot 1. A slot never conflicts with itself, so "OWLS" is free for
  // slot 0.
  for (const auto& [number, edited, taken] : std::vector<TeamCase>{
           {0, Team({"Hawks"}), true},
           {0, Team({"hawks", "1"}), true},
           {2, Team({"Owls"}), true},
           {0, Team({"OWLS"}), false},
           {0, Team({"Larks"}), false},
           {1, Team({}), false},
       }) {
    EXPECT_EQ(TakesAnotherSlotsName(teams, number, edited), taken)
        << edited.Text(TeamRecord::kName);
  }

  const std::vector bowlers = {Bowler({"Lee", "Ann", "F", "1"}), Bowler({"Lee", "Ann", "F", "2"}),
                               Bowler({"Ray", "Bo", "M", "1"}), Bowler({}), Bowler({})};
  struct BowlerCase {
    int number;
    BowlerRecord edited;
    bool taken;
  };
  // Namesakes may stand side by side if their sex or division differs. An emptied slot takes
  // nobody's name, although slots 3 and 4 are empty too.
  for (const auto& [number, edited, taken] : std::vector<BowlerCase>{
           {2, Bowler({"Lee", "Ann", "F", "1"}), true},
           {2, Bowler({"LEE", "ann", "F", "2", "Owls"}), true},
           {0, Bowler({"Lee", "Ann", "F", "2"}), true},
           {3, Bowler({"Ray", "Bo", "M", "1"}), true},
           {2, Bowler({"Lee", "Ann", "M", "1"}), false},
           {2, Bowler({"Lee", "Ann", "F", "3"}), false},
           {0, Bowler({"Lee", "Ann", "F", "1", "Owls"}), false},
           {0, Bowler({}), false},
       }) {
    EXPECT_EQ(TakesAnotherSlotsName(bowlers, number, edited), taken)
        << edited.Bytes().substr(0, 30);
  }
}

TEST(Rename, FindsABowlersWeeksByExactNameAndSexAndByDivisionWhereANamesakeHasAnother) {
  const std::vector weeks = {
      BowlerWeek({"a", "Lee", "Ann", "F", "3", "3"}), BowlerWeek({"b", "LEE", "Ann", "F", "1"}),
      BowlerWeek({"c", "Lee", "Ann", "M", "1"}),      BowlerWeek({"d", "$ee", "Ann", "F", "1"}),
      BowlerWeek({"e", "Lee", "Ann", "F", "1"}),
  };
  const BowlerRecord ann = Bowler({"Lee", "Ann", "F", "1"});
  const BowlerRecord anne = Bowler({"Ray", "Anne", "F", "2"});
  struct Case {
    BowlerRecord other;
    std::vector<int> renamed;
  };
  // Weeks 1, 2 and 3 never follow, as their case, sex or erased name differs. Week 0 has division
  // 3 and Ann has 1. It follows her unless another Lee, Ann, F exists in a different division, as
  // in the second case. In the first the other is a man, and in the third she has Ann's own
  // division, so week 0 follows in both.
  for (const auto& [other, renamed] : std::vector<Case>{
           {Bowler({"Lee", "Ann", "M", "3"}), {0, 4}},
           {Bowler({"Lee", "Ann", "F", "3"}), {4}},
           {Bowler({"Lee", "Ann", "F", "1"}), {0, 4}},
       }) {
    std::vector<BowlerWeekRecord> expected = weeks;
    for (const int week : renamed) {
      for (const auto& [field, text] : {std::pair(BowlerWeekField::LastName, "Ray"),
                                        {BowlerWeekField::FirstName, "Anne"},
                                        {BowlerWeekField::Division, "2"}}) {
        expected[week].SetField(field, text);
      }
    }
    std::vector<BowlerWeekRecord> changed = weeks;
    // The list still holds the old record in slot 1, which tells whose weeks to look for. The new
    // one is passed apart from it.
    RenameInWeeks(changed, std::vector{other, ann}, 1, anne);
    EXPECT_EQ(BytesOf(changed), BytesOf(expected)) << other.Bytes().substr(0, 30);
  }
}

TEST(GrowLeague, ChangesNoFileAfterAFailure) {
  const Scratch scratch;
  const League league = MakeLeague(std::vector(6, Team({"Owls"})), 4, {Bowler({"Lee"})});
  const Control old{"Test League", 6, 4};
  const Control larger{"Test League", 8, 5};
  WriteLeague(scratch, league);

  scratch.Remove("TEST.BDA");
  const auto files = scratch.Snapshot();
  // The bowler file cannot be read, so the team and control files may not grow either.
  EXPECT_EQ(GrowLeague(scratch.Path("TEST"), old, larger).unreadable_file, ".BDA");
  EXPECT_EQ(scratch.Snapshot(), files);

  scratch.Write("TEST.BDA", BytesOf(league.BowlerRecords));
  // One file at a time refuses to be written. Its permission is given back at the end of each
  // round so that the next round has a single cause of failure, and the last call below has none.
  for (const char* name : {"TEST.BDA", "TEST.CTL"}) {
    scratch.MakeReadOnly(name);
    const auto before = scratch.Snapshot();
    EXPECT_EQ(GrowLeague(scratch.Path("TEST"), old, larger).write_error, Error::Denied);
    EXPECT_EQ(scratch.Snapshot(), before);
    fs::permissions(scratch.Path(name), fs::perms::owner_write, fs::perm_options::add);
  }

  // The empty name means that no file was unreadable, and both errors are unset.
  EXPECT_THAT(GrowLeague(scratch.Path("TEST"), old, larger),
              testing::FieldsAre("", Error::None, Error::None));
  EXPECT_EQ(scratch.Read("TEST.CTL"), "Test League\r\n8\r\n5\r\n");
  EXPECT_EQ(scratch.Read("TEST.LDA"), BytesOf(league.TeamTable) + Repeat(BlankTeam().Bytes(), 2));
  // Six teams of four have 24 slots and eight of five have 40, so 16 are appended after the old
  // ones.
  EXPECT_EQ(scratch.Read("TEST.BDA"),
            BytesOf(league.BowlerRecords) + Repeat(AppendedBowler().Bytes(), 16));
}

}  // namespace
}  // namespace pins::test
