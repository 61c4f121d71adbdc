#include "league/records/files.h"

#include <gmock/gmock.h>

#include "platform/save_journal.h"
#include "tests/support/leagues.h"
#include "tests/support/scratch.h"

namespace pins::test {
namespace {

TEST(ControlFile, IsReadInEveryFormAndRefusedWithImpossibleCounts) {
  const std::pair<std::string_view, Error> cases[] = {
      {"Mon, 1st\r\n 12 \r\n 5 \r\n", Error::None}, {"Mon, 1st\n12\n5\x1a", Error::None},
      {"Mon, 1st, 12, 5", Error::PastEnd},          {"Mon, 1st\r\n12\r\n", Error::PastEnd},
      {"Mon, 1st\n100\n5\n", Error::BadData},       {"Mon, 1st\n12\n0\n", Error::BadData},
  };
  const Scratch scratch;
  for (const auto& [text, error] : cases) {
    scratch.Write("A.CTL", text);
    const Result<Control> control = ParseControl(*ReadLines(scratch.Path("A.CTL")));
    EXPECT_EQ(control.error(), error) << text;
    if (control) {
      EXPECT_EQ(ControlText(*control, PrintForm), "Mon, 1st\r\n 12 \r\n 5 \r\n");
    }
  }
}

// A save that finds what an earlier one left when a kill cut it short, its journal and drafts,
// finishes that one first, so that it is made itself and never undone by the next opener.
TEST(LeagueSave, FinishesFirstAnEarlierSaveThatAKillCutShort) {
  const Scratch scratch;
  for (const std::string_view file : {"L.CTL", "L.LDA", "L.BDA"}) {
    scratch.Write(file, "old " + std::string(file));
    scratch.Write("." + std::string(file) + ".12345", "cut " + std::string(file));
  }
  scratch.Write(".L.SAV", JournalText({.saver = {.number = 12345},
                                       .entries = {{"L.LDA", FingerprintOf("cut L.LDA")},
                                                   {"L.BDA", FingerprintOf("cut L.BDA")},
                                                   {"L.CTL", FingerprintOf("cut L.CTL")}}}));
  const std::vector<FileUpdate> files = {{scratch.Path("L.LDA"), "new L.LDA"},
                                         {scratch.Path("L.CTL"), "new L.CTL"}};
  ASSERT_EQ(SaveLeague(scratch.Path("L"), files).error, Error::None);
  EXPECT_EQ(scratch.Snapshot(),
            (std::map<std::string, std::string>{
                {"L.BDA", "cut L.BDA"}, {"L.CTL", "new L.CTL"}, {"L.LDA", "new L.LDA"}}));
}

TEST(ConfigFile, HoldsTheDefaultsLineByLine) {
  const Scratch scratch;
  ASSERT_EQ(WriteOptions(scratch.Path("A.CFG"), Options()), Error::None);
  std::string expected;
  for (const char c :
       std::string_view("300|100|3|3|3|2|N|Y|N|Y|N|Y|N|Y|*|2|2|1|1|375|400|T|N|Y|N|N|"
                        "N|N|N|BOWLER - 69's  |N|3|1|N|1|N|1|2|3|4|5|6|7|8|9|"
                        "1|2|3|4|5|6|7|8|9||Y|")) {
    expected += c == '|' ? "\r\n" : std::string(1, c);
  }
  EXPECT_EQ(scratch.Read("A.CFG"), expected);

  Options read;
  EXPECT_EQ(ReadOptions(scratch.Path("A.CFG"), read), Error::None);
  EXPECT_EQ(read.Lines(), Options().Lines());
}

TEST(ConfigFile, ThatIsShortSetsItsLinesAndFails) {
  const Scratch scratch;
  scratch.Write("A.CFG", "450\n");
  Options options;
  EXPECT_EQ(ReadOptions(scratch.Path("A.CFG"), options), Error::PastEnd);
  EXPECT_EQ(options.Text(Option::MaximumStringScore), "450");
  EXPECT_EQ(options.Text(Option::MaximumHighNoMark), "100");
}

TEST(WeeklyFile, HasOnlyWholeRecordsEachRewrittenInItsPlace) {
  const Scratch scratch;
  const TeamWeekRecord first = TeamWeek({"01-05-2026", "Owls"});
  const TeamWeekRecord second = TeamWeek({"01-12-2026", "$wls"});
  scratch.Write("A.TSD", BytesOf<TeamWeekRecord>({first, first}) + std::string(46, 'x'));
  EXPECT_EQ(RewriteRecord(scratch.Path("A.TSD"), 1, second), Error::None);
  EXPECT_EQ(*ReadRecords<TeamWeekRecord>(scratch.Path("A.TSD")), (std::vector{first, second}));
}

TEST(SheetFile, IsNeverOneOfALeaguesOwnFiles) {
  const Scratch scratch;
  for (const char* name : {"TUES.CTL", "TUES.CFG", "TUES.LDA", "TUES.BDA", "TUES.LOL", "TUES.BOL",
                           "TUES.TSD", "TUES.BSD"}) {
    scratch.Write(name, "records");
  }
  const auto before = scratch.Snapshot();
  for (const char* name : {"TUES.TSD", "tues.bsd", "Tues.Ctl", "NEW.LDA", ".cfg"}) {
    EXPECT_EQ(OpenSheetFile(scratch.Path(name)).error(), Error::BadName) << name;
    EXPECT_EQ(OpenSheetFile(scratch.Path() + "x\\..\\" + name).error(), Error::BadName) << name;
  }
  EXPECT_EQ(scratch.Snapshot(), before);

  for (const char* name : {"TUES.TSD.SHT", "TUES.TSDX", "TSD", "TEAM.PS"}) {
    OpenedOutput sheet = OpenSheetFile(scratch.Path(name));
    ASSERT_TRUE(sheet) << name;
    (*sheet)->Write("line\r\n");
    EXPECT_EQ((*sheet)->Close(), Error::None);
    EXPECT_EQ(scratch.Read(name), "line\r\n");
  }
}

TEST(Stems, AreListedOnlyWhereAProgramCanOpenThem) {
  const Scratch scratch;
  for (const char* name :
       {"tues.ctl", "TUES.CTL", "MON.CTL.BAK", "WEDNESDAY.CTL", "D.CTL/x", "THURSDAY.CTL"}) {
    scratch.Write(name, "");
  }
  EXPECT_THAT(ListStems(scratch.Path(), ".CTL"), testing::ElementsAre("THURSDAY", "TUES"));
}

}  // namespace
}  // namespace pins::test
