/*
 * Drives the showcase program through a terminal session and checks what its help viewer shows and
 * which files it leaves behind. A HelpViewer test starts from a packed test.hlp of four pages;
 * typed letters open it or show its pages, and the log in row 1 tells when a call has returned.
 * Several tests change files between two keys, so the order of the steps matters.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "tests/support/session.h"
#include "toolkit/help_page.h"
#include "tools/help_packer/pack.h"

namespace pins::test {
namespace {

constexpr std::string_view kPageFile = "$$$help$$$.pdt";
constexpr std::string_view kMissing = "ERROR:  Could not find help file!";

std::string Pages(int count, std::string_view title = "Topic") {
  std::string records;
  for (int number = 1; number <= count; ++number) {
    HelpPage page{.title = std::string(title) + " " + std::to_string(number),
                  .lines = {"first line"}};
    // The lines are a fixed array of sixteen, so this sets the last row of the page and not the
    // first again; the viewer shows the two in rows 21 and 6.
    page.lines.back() = "last line";
    records += StoreHelpText(page);
  }
  return records;
}

std::string PackedPages(int count) { return lzhuf::Pack(Pages(count)); }

class HelpViewer : public testing::Test {
 protected:
  // The member showcase is constructed before this body writes test.hlp, which is still in time
  // because the program opens that file only on the key o.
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
  // Column 28 holds the divider and row 24 is above the key line, so only the third click counts:
  // one page back, from Topic 4 to Topic 3.
  showcase.Click({25, 28}).Click({24, 70}).Click({25, 30}).Expect("Topic 3");
  showcase.Click({25, 26}).Expect("Topic 4").Click({25, 61}).Expect("pages4 run.");
  showcase.Type("p").RightClick().Expect("run run.");
}

TEST_F(HelpViewer, APageThatCannotBeHadIsOnlyAnErrorBox) {
  showcase.Type("o0").Answer(kMissing, " ").Expect("pages4 page.");
  showcase.Type("5").Answer(kMissing, " ").Expect("page page.").Type("p").Expect("Topic 3");
  showcase.Type("{Esc}").Expect("run.");
  // The run of pages 2 to 4 now reaches past the last page, so even its opening page 3, which
  // exists, is not shown.
  scratch.Write("test.hlp", PackedPages(3));
  showcase.Type("op").Answer(kMissing, " ").Expect("pages3 run.");
}

// Others who may write the folder may change or swap what lies under the page file's name.
TEST_F(HelpViewer, ShowsOnlyThePagesItWroteOrKeptAsItsUsersOwn) {
  // The planted file already holds the right pages, so its contents alone cannot tell it from one
  // that the program wrote.
  scratch.Write(kPageFile, Pages(4));
  const int planted = open(scratch.Path(kPageFile).c_str(), O_RDWR);
  fchmod(planted, 0666);
  showcase.Type("o").Expect("pages4.");
  const std::string intruder = Pages(4, "Intruder");
  EXPECT_EQ(pwrite(planted, intruder.data(), intruder.size(), 0), intruder.size());
  close(planted);
  showcase.Type("1").Expect("Topic 1").Type(" ").Expect("page.");

  scratch.Write("intruder", intruder);
  scratch.Remove(kPageFile);
  std::filesystem::create_symlink("intruder", scratch.Path(kPageFile));
  showcase.Type("2").Expect("Topic 2").Type(" ").Expect("page page.");
  scratch.Remove(kPageFile);
  showcase.Type("p").Expect("Topic 3").Type("{PgDn}").Expect("Topic 4");
}

// Each holds the file that it wrote or kept, and the last of those that hold it removes it.
TEST_F(HelpViewer, TwoInOneFolderKeepTheirPagesUntilEachEnds) {
  Session second(scratch, SHOWCASE);
  second.Expect("log:").Type("o").Expect("pages4.");
  showcase.Type("o").Expect("pages4.").Signal(SIGTERM).ExpectExit(128 + SIGTERM);
  EXPECT_TRUE(scratch.Has(kPageFile));
  second.Type("2").Expect("Topic 2").Type(" ").Expect("page.");

  // Other pages are written over the name, which the second then leaves to their writer.
  scratch.Write("test.hlp", PackedPages(3));
  Session third(scratch, SHOWCASE);
  third.Expect("log:").Type("o").Expect("pages3.");
  // Page 4 is no longer in the file under the name, so it can only come from the file that the
  // second still holds.
  second.Type("4").Expect("Topic 4").Type(" ").Expect("page page.");
  second.Signal(SIGTERM).ExpectExit(128 + SIGTERM);
  EXPECT_EQ(scratch.Read(kPageFile).size(), 3 * 1207);
  third.Type("3").Expect("Topic 3").Type(" ").Expect("page.");
  third.Signal(SIGTERM).ExpectExit(128 + SIGTERM);
  EXPECT_FALSE(scratch.Has(kPageFile));
}

TEST_F(HelpViewer, AFileThatCannotBeUnpackedIsMissingHelp) {
  showcase.LimitFileSize(100).Type("o").Answer(kMissing, " ").Expect("log: pages0.");
  // Packed data starts with the unpacked size in four bytes, the lowest first, and this one claims
  // far more than follows.
  scratch.Write("test.hlp", PackedPages(4).replace(0, 4, "\xFF\xFF\xFF\xFF"));
  showcase.LimitFileSize(-1).Type("o").Answer(kMissing, " ").Expect("pages0 pages0.");
  scratch.Remove("test.hlp");
  showcase.Type("o").Answer(kMissing, " ").Expect("pages0 pages0 pages0.");
  EXPECT_FALSE(scratch.Has(kPageFile));
}

TEST(HelpRecord, ASlotThatClaimsTooMuchIsCut) {
  std::string record = StoreHelpText({.title = "Title", .lines = {"next"}});
  // The first byte of a slot is the length of its text. 255 is more than the 70 characters there,
  // so all 70 come back: the five of the title and 65 blanks.
  record.front() = '\xFF';
  EXPECT_EQ(RestoreHelpText(record).title, "Title" + std::string(65, ' '));
}

}  // namespace
}  // namespace pins::test
