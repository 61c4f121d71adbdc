/*
 * Changes options page by page and checks that a page reaches the config file after a yes to the
 * save question and not after a no.
 */
#include "tests/support/pintally.h"

namespace pins::test {
namespace {

constexpr std::string_view kMenuTitle = "OPTIONS/DEFAULTS MENU";
constexpr std::string_view kSaveQuestion = "SAVE CHANGES? (Y/N):";

using OptionsEditor = PintallyTest;

TEST_F(OptionsEditor, SavesOnePageAtOnceAndDropsAnother) {
  // The n drops the 5. West was typed without an Enter, so Esc discards it and East is saved
  // without it. A title left empty becomes fifteen asterisks, which the menu then shows as entry
  // 6.
  Open()
      .Type("1")
      .Answer(kMenuTitle, "3{Enter}5{Enter}")
      .ExpectAt({5, 24}, "╠═════════════════════════╤═════╣")
      .ExpectAt({6, 24}, "║ Points Per String Total │5    ║")
      .Type("{Esc}")
      .Answer(kSaveQuestion, "n{Enter}9{Enter}{Down}East{Enter}")
      .Click({7, 49})
      .Type("West")
      .ExpectAt({7, 46}, "West")
      .Type("{Esc}")
      .ExpectAt({6, 24}, "║  Division 1 name   │East           ║")
      .Answer(kSaveQuestion, "y{Enter}6{Enter}{Enter}{Esc}")
      .ExpectAt({6, 24}, "║ USER Field Title        │***************║")
      .Answer(kSaveQuestion, "y{Enter}{Esc}")
      .Expect(" 6) *************** ");

  league.ConfigLines.Set(TeamDivisionOption(1), "East");
  league.ConfigLines.Set(Option::UserFieldTitle, "***************");
  EXPECT_EQ(scratch.Read("TEST.CFG"), JoinLines(league.ConfigLines.Lines()));
}

TEST_F(OptionsEditor, AsksAfterAnyAnswerAndEndsWhenTheSaveFails) {
  Open().Type("11{Enter}").Answer("VALID KEYS ARE: 0...9", "{Enter}{Esc}");
  scratch.MakeReadOnly("TEST.CFG");
  // 350 shows as 300, yet Esc still brings up the save question. When the file cannot be written,
  // the editor ends and the main menu returns.
  session->Answer(kMenuTitle, "1{Enter}350{Enter}{Esc}")
      .Expect(kSaveQuestion)
      .ExpectAt({6, 51}, "300")
      .Type("y{Enter}")
      .Answer("ERROR 70:PINSMITH:SaveConfigData. Press 'Enter'", "{Enter}")
      .Expect("MAIN MENU");
}

}  // namespace
}  // namespace pins::test
