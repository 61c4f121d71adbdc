#include <gtest/gtest.h>

#include <csignal>

#include "tests/support/session.h"
#include "toolkit/help_page.h"
#include "tools/help_packer/pack.h"

namespace pins::test {
namespace {

constexpr std::string_view kPageFile = "$$$help$$$.pdt";
constexpr std::string_view kMissing = "ERROR:  Could not find help file!";

std::string PackedPages(int count) {
  std::string records;
  for (int number = 1; number <= count; ++number) {
    HelpPage page{.title = "Topic " + std::to_string(number), .lines = {"first line"}};
    page.lines.back() = "last line";
    records += StoreHelpText(page);
  }
  return lzhuf::Pack(records);
}

class HelpViewer : public testing::Test {
 protected:
  HelpViewer() {
    scratch.Write("test.hlp", PackedPages(4));
    showcase.Expect("log:");
  }

  Scratch scratch;
  Session showcase{scratch, SHOWCASE};
};

TEST_F(HelpViewer, ShowsAPageUntilOneKeyAndRemovesItsPageFile) {
  showcase.Type("o4").ExpectAt({4, 37}, "Topic 4").ExpectAt({6, 7}, "│  first line");
  showcase.ExpectAt({21, 10}, "last line").ExpectAt({25, 28}, "Press ANY key to continue");
  EXPECT_EQ(scratch.Read(kPageFile).size(), 4 * 1207);
  showcase.Type("{Esc}").Expect("log: pages4 page.").ExpectGone("Topic");
  showcase.Signal(SIGTERM).ExpectExit(128 + SIGTERM);
  EXPECT_FALSE(scratch.Has(kPageFile));
}

TEST_F(HelpViewer, LeafsRoundARunByKeyOrMouse) {
  showcase.Type("op").Expect("Topic 3").ExpectAt({4, 63}, " 2  of  3");
  showcase.ExpectAt({25, 6}, "PgDn for NEXT screen  │    PgUp for PREVIOUS screen  │    ESC");
  showcase.Type("x{Enter}{PgDn}{PgDn}").Expect("Topic 2").Type("{PgUp}").Expect("Topic 4");
  showcase.Click({25, 28}).Click({24, 70}).Click({25, 30}).Expect("Topic 3");
  showcase.Click({25, 26}).Expect("Topic 4").Click({25, 61}).Expect("pages4 run.");
  showcase.Type("p").RightClick().Expect("run run.");
}

TEST_F(HelpViewer, APageThatCannotBeHadIsOnlyAnErrorBox) {
  showcase.Type("o0").Answer(kMissing, " ").Expect("pages4 page.");
  showcase.Type("5").Answer(kMissing, " ").Expect("page page.").Type("p").Expect("Topic 3");
  scratch.Remove(kPageFile);
  showcase.Type("{PgDn}").Answer(kMissing, " ").Expect("run.");
  scratch.Write("test.hlp", PackedPages(3));
  showcase.Type("op").Answer(kMissing, " ").Expect("pages3 run.");
}

TEST_F(HelpViewer, AFileThatCannotBeUnpackedIsMissingHelp) {
  showcase.LimitFileSize(100).Type("o").Answer(kMissing, " ").Expect("log: pages0.");
  scratch.Write("test.hlp", PackedPages(4).replace(0, 4, "\xFF\xFF\xFF\xFF"));
  showcase.LimitFileSize(-1).Type("o").Answer(kMissing, " ").Expect("pages0 pages0.");
  scratch.Remove("test.hlp");
  showcase.Type("o").Answer(kMissing, " ").Expect("pages0 pages0 pages0.");
  EXPECT_FALSE(scratch.Has(kPageFile));
}

TEST(HelpRecord, ASlotThatClaimsTooMuchIsCut) {
  std::string record = StoreHelpText({.title = "Title", .lines = {"next"}});
  record.front() = '\xFF';
  EXPECT_EQ(RestoreHelpText(record).title, "Title" + std::string(65, ' '));
}

}  // namespace
}  // namespace pins::test
