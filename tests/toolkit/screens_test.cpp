/*
 * Types and clicks into the showcase program and checks the characters, colours, cursor and bells
 * that come back. A letter opens one part, and its answer joins the log once the part closes. One
 * long string of keys can therefore be checked by the list of answers at its end.
 */
#include <gtest/gtest.h>

#include "tests/support/session.h"

namespace pins::test {
namespace {

class Toolkit : public testing::Test {
 protected:
  Toolkit() { showcase.Expect("log:"); }

  Scratch scratch;
  Session showcase{scratch, SHOWCASE};
};

TEST_F(Toolkit, AFieldShowsItsEditsAndLeavesNothingOfThemAfterEsc) {
  showcase.Type("fdefg").ExpectAt({5, 9}, "▓abcdef▓").ExpectCursor({5, 16}).ExpectBells(1);
  showcase.Type("{Home}{Del}").ExpectAt({5, 9}, "▓bcdef  ▓").ExpectColours({5, 16}, 0x1E);
  showcase.Type("{Esc}").Expect("log: abc/27.").ExpectAt({5, 10}, "abc    ▓");
  EXPECT_FALSE(showcase.terminal().CursorAt());
}

TEST_F(Toolkit, AClickOnAFieldMovesTheCursorAndOneBesideItEndsTheEdit) {
  // Typing replaces the character under the cursor: X takes the place of b, and Y goes into the
  // cell after c. The text aXcY then ends in column 13, so a click in column 15 is beside it.
  showcase.Type("f").Click({5, 11}).Type("X").Click({5, 13}).Type("Y").Click({5, 15});
  showcase.Type("fZ").RightClick({6, 10}).Expect("log: aXcY@15 abc/27.");
}

TEST_F(Toolkit, ADateFieldDropsKeysTypedAheadAndTakesClicksAsEnterAndEsc) {
  showcase.Type("d77").ExpectCursor({5, 11}).Type("105{Backspace}").ExpectAt({5, 10}, "01-0  ▓");
  // The first click acts as Enter on an unfinished date, which rings the bell and keeps the field
  // open.
  showcase.Click({1, 1}).ExpectBells(1).Type("51994").Click({1, 1}).Expect("01-05-1994/13.");
  showcase.Type("d").ExpectCursor({5, 11}).RightClick().Expect("/13 0/27.");
}

TEST_F(Toolkit, YesOrNoByKeyOrMouse) {
  showcase.Type("y")
      .ExpectAt({9, 23}, "╒═════════════════════════════════╕")
      .ExpectAt({10, 23}, "│           ?? Sure ??            │")
      .ExpectAt({11, 23}, "╞═════════════════════════════════╡")
      .ExpectAt({13, 23}, "│   │   YES   │      │   NO   │   │")
      .ExpectColours({13, 48}, 0x4E);
  showcase.MovePointer({12, 27}).ExpectColours({13, 31}, 0x4E).ExpectColours({13, 48}, 0x30);
  showcase.Type("{Enter}y{Enter}yqYy{Tab}ny{Left}{Esc}y{Right}{Enter}");
  showcase.Expect("log: yes no yes no no yes.");
  // Column 40 lies between the buttons and does nothing, while the corners of their frames, {14,
  // 37} and {12, 44}, count as the buttons.
  showcase.Type("y").Click({13, 40}).Click({14, 37}).Type("y{Tab}").Click({12, 44});
  showcase.Type("y{Tab}").RightClick({13, 31}).Expect("no no yes yes no no.");
}

TEST_F(Toolkit, AShadowDarkensTwoColumnsAndOneRow) {
  showcase.Type("y").Expect("?? Sure ??");
  for (const Position at : {Position{10, 58}, {15, 59}, {16, 25}, {16, 59}}) {
    showcase.ExpectColours(at, 0x08).ExpectAt(at, "▓");
  }
  for (const Position at : {Position{9, 58}, {10, 60}, {16, 24}, {17, 30}}) {
    showcase.ExpectColours(at, 0x07);
  }
}

TEST_F(Toolkit, AMenuAtTheEdgeIsNarrowedHasNoShadowAndLightsItsHotLetters) {
  showcase.Type("m{Down}").ExpectAt({7, 69}, "┌──────────┐").ExpectAt({9, 69}, "│ a Bee    │");
  showcase.ExpectColours({9, 79}, 0x4E).ExpectColours({12, 75}, 0x07);
  showcase.ExpectColours({8, 71}, 0x1E).ExpectColours({8, 72}, 0x17);
}

TEST_F(Toolkit, AMenuAnswersKeysAndClicks) {
  // Up from the first item wraps to 2, and Down from the last to 0. The c picks nothing: the
  // answer 1 is that of the b after it.
  showcase.Type("m{Up}{Enter}m{End}{Down}{Enter}m{Down}{Home}{Left}{Enter}m7zcbm{Esc}");
  showcase.Expect("log: 2 0 0 1 esc.").ExpectBells(2);
  // Without arrow_exit a click on the frame, here in column 69, is ignored; with it, the click in
  // row 11 answers "outside".
  showcase.Type("m").Click({8, 69}).Click({10, 70}).Type("m").RightClick({9, 72});
  showcase.Type("a{Left}a{Right}a").Click({11, 72}).Type("a").Click({9, 79});
  showcase.Expect("esc 2 esc left right outside 1.");
}

TEST_F(Toolkit, TheCalendarIsAsTallAsItsMonthAndPutsTheScreenBack) {
  const std::string before = showcase.terminal().TextFrom({12, 1});
  showcase.Type("c")
      .ExpectAt({5, 20}, "║               March 1997                ║")
      .ExpectAt({7, 20}, "║ Sun │ Mon │ Tue │ Wed │ Thu │ Fri │ Sat ║")
      .ExpectAt({9, 20}, "║     │     │     │     │     │     │   1 ║")
      .ExpectAt({19, 20}, "║  30 │  31 │     │")
      .ExpectAt({20, 20}, "╚═════╧")
      .ExpectColours({19, 27}, 0x4E)
      .ExpectColours({19, 25}, 0x30);
  // February 1998 starts on a Sunday and fills four weeks, but five are drawn. The box ends in row
  // 18, and row 20 shows the desktop again.
  showcase.Type(" ").Expect("February 1998").ExpectAt({18, 20}, "╚═════╧").ExpectAt({20, 20}, "▓▓");
  showcase.Type(" ").Expect("log: calendar.").ExpectAt({12, 1}, before);
}

}  // namespace
}  // namespace pins::test
