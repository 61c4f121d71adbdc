/*
 * Prints sheets for a small made-up league and compares the bytes with drawn pages. The Sheets
 * fixture holds the league, its options and its weekly records; a test changes these first, then
 * calls Sheet or CaptainSheet, which print into memory and return the text. Page gives a picture
 * the same code page and line ends, so the two compare directly. Options build up within a test: a
 * second Set changes what it names and leaves the rest as they were.
 */
#include <gmock/gmock.h>

#include "pintally/sheets/captain_sheet.h"
#include "pintally/sheets/sheet.h"
#include "platform/code_page.h"
#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using namespace pintally;
using enum Option;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The bytes of the lines that follow the picture's first line end. A "·" is a trailing blank.
std::string Page(std::string_view picture) {
  // The blanks go in after the conversion because "·" is two bytes in UTF-8 but one in the code
  // page, where a single-character replace can reach it. substr(1) drops the first line end, so a
  // picture must start on a new line. Splitting and joining again gives the "\r\n" line ends of
  // printed text.
  std::string text = FromUtf8(picture.substr(1));
  std::ranges::replace(text, "·"_pc.front(), ' ');
  return JoinLines(SplitLines(text));
}

// Every section starts switched off.
class Sheets : public testing::Test {
 protected:
  // Two divisions of each kind exist, but one name is set in each: bowler division 1 is Early,
  // team division 2 is West. The others print as their numbers, so headings read "(2)" and
  // "Division: 1".
  Sheets() {
    for (const OptionInfo& info : kPrintOptions) {
      league.ConfigLines.Set(info.option, info.kind == OptionKind::YesNo ? "N" : "0");
    }
    Set({{PrintSpareBowlers, "Y"},
         {BowlerDivisions, "2"},
         {TeamDivisions, "2"},
         {BowlerDivisionOption(1), "Early"},
         {TeamDivisionOption(2), "West"}});
  }

  // Writes into the league's own config lines, so the values also reach CaptainSheet, which gets
  // no separate options.
  void Set(std::initializer_list<std::pair<Option, std::string_view>> values) {
    for (const auto& [option, value] : values) league.ConfigLines.Set(option, value);
  }

  // The outcome is checked with EXPECT, not ASSERT, so the text comes back after a failure too and
  // a test can see how far the sheet got.
  std::string Sheet(SheetType type = SheetType::ByAverage, Error outcome = Error::None) {
    TextOutput output;
    SheetWriter sheet(output);
    EXPECT_EQ(
        PrintSheet({league, type, league.ConfigLines, "03-09-2027", sheet, weeks, omit_blanks}),
        outcome);
    return output.Text();
  }

  // The fixture's pair holds indexes into the league's teams, in printing order, and its text is
  // the lane of the first: {{1, 0}, "9"} prints Owls on lane 9, then Eagles on lane 10.
  std::string CaptainSheet(const Fixture& fixture) const {
    TextOutput output;
    SheetWriter sheet(output);
    PrintCaptainSheet(league, fixture, sheet, [](std::string_view) {});
    return output.Text();
  }

  // Four teams of two make eight bowler slots, six of them filled; the fourth team has no name.
  // Several values meet edge cases: Cole, Ford and Gray tie at 180, Cole's team is spelled
  // "eagles", Diaz is a spare, Ford has no high series and Hill has not bowled.
  League league = MakeLeague(
      {Team({"Eagles", "1", "+5", "83", "42", "400", "1100", "9000"}),
       Team({"Owls", "2", "-3", "83", "42", "410", "1200", "9500"}), Team({"Rams"}), Team({})},
      2,
      {Bowler({"Adams", "Amy", "F", "1", "Eagles", "N", "30", "5600", "186.6666666666", "600",
               "230", "0", "2"}),
       Bowler({"Cole", "Cy", "M", "1", "eagles", "N", "3", "540", "180", "540", "190", "60"}),
       Bowler({"Diaz", "Dee", "F", "2", "Owls", "Y", "3", "286", "95.33333333333", "286", "99"}),
       Bowler({"Ford", "Fay", "F", "1", "Eagles", "N", "6", "1080", "180", "0", "230"}),
       Bowler({"Gray", "Gus", "M", "2", "Owls", "N", "9", "1620", "180", "610", "210"}),
       Bowler({"Hill", "Hal", "M", "1", "Rams"})});
  // $ord is an erased record. Left has no bowler record in the league, so a club list must not
  // depend on finding one. A test can also assign an Error, which PrintSheet then gets in place of
  // the weeks.
  Result<std::vector<BowlerWeekRecord>> weeks = std::vector{
      BowlerWeek({"01-05-2027", "Adams", "Amy", "F", "1", "3", "3", "95", "200", "205", "", "500"}),
      BowlerWeek({"01-05-2027", "$ord", "Fay", "F", "1", "3", "3", "300", "300", "300", "", "900"}),
      BowlerWeek({"01-05-2027", "Diaz", "Dee", "F", "2", "2", "2", "250", "250", "", "", "500"}),
      BowlerWeek({"01-05-2027", "Cole", "Cy", "M", "1", "2", "2", "200", "199", "", "", "399"}),
      BowlerWeek(
          {"01-12-2027", "Left", "Lou", "M", "2", "3", "2", "200avg", "199", "201", "", "400"})};
  bool omit_blanks = false;
};

// Numbers print with a blank in the sign's place, no zero before the point and no ".0". The 32-bit
// value nearest to 186.7 lies just below it, yet cutting must still give 186.7, not 186.6. With
// 99.96 the two ways part: cutting leaves 99.9, rounding carries over to 100. Empty text counts as
// zero.
TEST(FormatTenths, CutsOrRoundsInThirtyTwoBits) {
  struct Case {
    std::string_view text, cut, rounded;
  };
  for (const Case& c : std::to_array<Case>({
           {"186.6666666666", " 186.6", " 186.7"},
           {"186.7", " 186.7", " 186.7"},
           {"99.96", " 99.9", " 100"},
           {"179.999999999", " 180", " 180"},  // 32 bits cannot tell it from 180.
           {"0.55", " .5", " .6"},
           {"", " 0", " 0"},
       })) {
    EXPECT_EQ(FormatTenths(c.text, Rounding::Cut), c.cut);
    EXPECT_EQ(FormatTenths(c.text, Rounding::Nearest), c.rounded);
  }
}

// A list whose last lady is the first without a neighbour has no empty line of its own below it.
TEST_F(Sheets, ByAverage) {
  // "*" sets no limit, but Hill, who has no average, is still left out. A length is an upper
  // limit: the user-defined list of 2 shows Adams alone, because the other user fields are zero,
  // and the men's side keeps its heading without names.
  Set({{PrintLeagueName, "Y"},
       {NumberOfAverages, "*"},
       {NumberOfHighSeries, "1"},
       {NumberOfUserDefined, "2"},
       {PrintTeamStandings, "Y"},
       {EjectPageWhenDone, "Y"}});
  // Owls and Eagles tie on points, and Owls, with the greater pinfall (9500 against 9000), stand
  // first. The team without a name is left out, while Rams are listed with their zeros. The form
  // feed from EjectPageWhenDone is the last byte.
  EXPECT_EQ(Sheet(), Page(R"(
                                 ***********                        03-09-2027
                                 Test League
                                 ***********


LADIES AVERAGE                          MENS AVERAGE
==============                          ============

Adams, Amy                      186.6   Cole, Cy                        180.0
Ford, Fay                       180.0   Gray, Gus                       180.0
Diaz, Dee                        95.3


LADIES HIGH SERIES                      MENS HIGH SERIES
==================                      ================

Adams, Amy                      600     Gray, Gus                       610



LADIES BOWLER - 69's                    MENS BOWLER - 69's··
======================                  ====================

Adams, Amy                        2



                                TEAM STANDINGS
                                ==============

                                             POINTS
                   TEAM NAME            WON   LOST  TOTAL
                   ---------           ------------------
·······································
                   Owls                  83     42    125
                   Eagles                83     42    125
                   Rams                   0      0      0
)") + "\f");
}

TEST_F(Sheets, ByNameEnhancedAndRoundedByDivisionWithoutSpares) {
  // The name column is 17 wide. "Cole-Fairfield" takes 14 and a blank one more, which leaves two
  // letters of the first name: "Ch Cole-Fairfield".
  league.BowlerRecords[1].SetField(BowlerFieldNumber::LastName, "Cole-Fairfield");
  league.BowlerRecords[1].SetField(BowlerFieldNumber::FirstName, "Charles");
  // Rounding turns 186.666 into 186.7, where a cut gives 186.6. Diaz is the one lady of division
  // 2, so without spares the ladies' side has a heading there but no names.
  Set({{NumberOfAverages, "*"},
       {EnhancedAverages, "Y"},
       {RoundSheetAverages, "Y"},
       {PrintByDivision, "Y"},
       {PrintSpareBowlers, "N"},
       {PrintLastNameFirst, "N"}});
  EXPECT_EQ(Sheet(SheetType::ByName), Page(R"(
LADIES AVERAGE (Early)                  MENS AVERAGE (Early)
======================                  ====================

NAME              PINFALL STRNG  AVG    NAME              PINFALL STRNG  AVG
----              ------- -----  ---    ----              ------- -----  ---
Amy Adams            5600   30  186.7   Ch Cole-Fairfield     540    3  180.0
Fay Ford             1080    6  180.0
LADIES AVERAGE (2)                      MENS AVERAGE (2)
==================                      ================

NAME              PINFALL STRNG  AVG    NAME              PINFALL STRNG  AVG
----              ------- -----  ---    ----              ------- -----  ---
                                        Gus Gray             1620    9  180.0


)"));

  // The length counts names in printed order. By name the first two ladies are Adams and Diaz, so
  // Ford drops out although her 180 beats Diaz's 95.3.
  Set({{PrintByDivision, "N"}, {PrintSpareBowlers, "Y"}, {NumberOfAverages, "2"}});
  EXPECT_THAT(Sheet(SheetType::ByName), AllOf(HasSubstr("Dee Diaz"), Not(HasSubstr("Fay Ford"))));
}

TEST_F(Sheets, ALeagueOfOneSexRunsDownTheLeft) {
  // A copy, because the next statement replaces the league and bowlers[0] is needed again further
  // down.
  const std::vector<BowlerRecord> bowlers = league.BowlerRecords;
  // Carrying the config lines over keeps the fixture's options; members not named here, such as
  // the teams, start at their defaults.
  league = {.TeamCount = 1,
            .TeamSize = 1,
            .BowlerRecords = {bowlers[1]},
            .ConfigLines = league.ConfigLines};
  // With nobody in the other column, the enhanced list spreads its figures over the wider space.
  // It starts on the first line, while the plain list below has an empty line above its heading.
  Set({{NumberOfAverages, "*"}, {EnhancedAverages, "Y"}});
  EXPECT_EQ(Sheet(), Page(R"(
MENS AVERAGE
============

NAME                     PINFALL       STRNG         AVG
----                     -------       -----         ---
Cole, Cy                     540          3         180.0


)"));

  // An empty slot belongs to neither sex. No lady is found, so the men's heading stands alone over
  // an empty list.
  league.BowlerRecords = {NewLeagueBowler()};
  Set({{EnhancedAverages, "N"}});
  EXPECT_EQ(Sheet(), Page(R"(

MENS AVERAGE
============



)"));

  // A lone lady puts the ladies' heading in the same place. StartsWith leaves the standings below
  // their title unchecked.
  league.BowlerRecords = {bowlers[0]};
  Set({{PrintTeamStandings, "Y"}});
  EXPECT_THAT(Sheet(), StartsWith(Page(R"(

LADIES AVERAGE
==============

Adams, Amy                      186.6




                                TEAM STANDINGS
)")));
}

// Teams print in pairs, so the third stands alone, with blanks filling the right half of its
// heading lines. Cole is listed under EAGLES despite his small "eagles", and Hill shows 0.0 here
// though the averages lists omit him. The Eagles' total is 186.6 + 180.0 + 180.0 = 546.6.
TEST_F(Sheets, ByTeam) {
  EXPECT_EQ(Sheet(SheetType::ByTeam), Page(R"(

EAGLES                                  OWLS
======                                  ====

Adams, Amy                      186.6   Gray, Gus                       180.0
Cole, Cy                        180.0   Diaz, Dee                        95.3
Ford, Fay                       180.0
                              -------                                 -------
                       TOTAL    546.6                          TOTAL    275.3


RAMS····································
====····································

Hill, Hal                         0.0
                              -------
                       TOTAL      0.0



)"));

  // Pairs are formed within a division: with Owls under West, Rams move up beside Eagles.
  Set({{PrintByDivision, "Y"}, {PrintSpareBowlers, "N"}});
  EXPECT_THAT(
      Sheet(SheetType::ByTeam),
      AllOf(StartsWith(Blanks(33) + "Division: 1\r\n\r\n\r\nEAGLES" + Blanks(34) + "RAMS\r\n"),
            HasSubstr("Division: West\r\n\r\n\r\nOWLS "), Not(HasSubstr("Diaz"))));
}

TEST_F(Sheets, ARosterTotalIsTheExactSumOfTheAveragesShown) {
  // 150.79 shows as 150.7, and eight times that is 1205.6. Adding the full averages would give
  // 1206.32, and a running sum in binary fractions could end just below 1205.6 and be cut to
  // 1205.5.
  league.BowlerRecords.assign(8, Bowler({"Lee", "Al", "M", "1", "Rams", "N", "0", "0", "150.79"}));
  EXPECT_THAT(Sheet(SheetType::ByTeam), HasSubstr("TOTAL   1205.6\r\n"));
}

TEST_F(Sheets, EnhancedStandingsByDivision) {
  // "% AVG." is the share of points won: 83 of 125 is 66.4. Rams have no points at all, so the
  // division by zero must be avoided and 0.0 printed.
  Set({{PrintTeamStandings, "Y"}, {EnhancedTeamStandings, "Y"}, {PrintByDivision, "Y"}});
  EXPECT_EQ(Sheet(), Page(R"(


                                TEAM STANDINGS
                                ==============

                                 Division: 1

                    TOTAL          POINTS                     HIGH
    TEAM NAME      PINFALL    WON   LOST  TOTAL  % AVG.  SINGLE  SERIES
    ---------      -------   ------------------  ------  --------------
·················································
    Eagles            9000     83     42    125    66.4     400    1100
    Rams                 0      0      0      0     0.0       0       0

                                Division: West

                    TOTAL          POINTS                     HIGH
    TEAM NAME      PINFALL    WON   LOST  TOTAL  % AVG.  SINGLE  SERIES
    ---------      -------   ------------------  ------  --------------
·················································
    Owls              9500     83     42    125    66.4     410    1200


)"));

  // With a single division the headings go, even though PrintByDivision is still Y. Owls belong to
  // division 2 and must still be listed.
  Set({{TeamDivisions, "1"}});
  EXPECT_THAT(Sheet(), AllOf(HasSubstr("Owls"), Not(HasSubstr("Division"))));
}

// A score with a code pushes the rest of its line onto the next.
TEST_F(Sheets, ClubsLeaveOutErasedRecordsAndSpares) {
  // Diaz's 500 would pass the ladies' 375, but spares are switched off. The men come down to one
  // pin: Cole's 399 misses the 400 that Left just reaches. Names print first name first here,
  // unlike "Adams, Amy" in the averages lists.
  Set({{PrintClubScores, "Y"}, {PrintSpareBowlers, "N"}});
  EXPECT_EQ(Sheet(), Page(R"(

                               LADIES 375 CLUB
                               ===============

         DATE           NAME                          1    2    3    4    TOTAL
         ----           ----                         --------------------------

         01-05-2027     Amy Adams                     95  200  205         500


                                MENS 400 CLUB
                                =============

         DATE           NAME                          1    2    3    4    TOTAL
         ----           ----                         --------------------------

         01-12-2027     Lou Left                     200avg
                                                          199  201         400


)"));

  // Type S judges single scores: Adams's 95 is below 200 and leaves its column blank, 200 and 205
  // stay, and no total is printed. By division, the men of Early follow the ladies of Early
  // directly, so Diaz's 250s from division 2 do not come between.
  Set({{ClubType, "S"},
       {LadiesClubMinimum, "200"},
       {PrintByDivision, "Y"},
       {PrintSpareBowlers, "Y"}});
  EXPECT_THAT(Sheet(), HasSubstr(Page(R"(
         01-05-2027     Amy Adams                         200  205

)") + "\r\n" + Blanks(32) + "MENS 400 CLUB (Early)\r\n"));
}

TEST_F(Sheets, WithoutWeeksTheClubsEndAtTheFirstHeading) {
  Set({{PrintClubScores, "Y"}});
  // Missing weeks are no failure: PrintSheet still returns None, and the club section stops before
  // the men's heading.
  weeks = Error::NotFound;
  EXPECT_EQ(Sheet(), Page(R"(

                               LADIES 375 CLUB
                               ===============

         DATE           NAME                          1    2    3    4    TOTAL
         ----           ----                         --------------------------


)"));

  Set({{PrintTeamStandings, "Y"}});
  EXPECT_THAT(Sheet(), HasSubstr("TEAM STANDINGS"));
  // Any other sort of failure is different: the device error reaches the caller, and the text ends
  // right under a heading's dashed line.
  weeks = Error::Device;
  EXPECT_THAT(Sheet(SheetType::ByAverage, Error::Device), EndsWith("-----\r\n\r\n"));
}

TEST_F(Sheets, BowlerDatabase) {
  // Empty slots are listed as "~" because omit_blanks is false. Averages are cut to four decimals,
  // so 186.6666666666 gives 186.6666, not 186.6667. A whole average loses its decimals but keeps
  // its place, so 180 still lines up.
  EXPECT_EQ(Sheet(SheetType::BowlerDatabase), Page(R"(
                                 Test League                        03-09-2027
                                 ===========

Bowler Name/Sex         S Team Name      STGS Pinfall  Average  SER HIS HNM USR
----------------------- - ------------   ---- -------  -------- --- --- --- ---
Adams, Amy            F N Eagles           30    5600  186.6666 600 230   0   2
Cole, Cy              M N eagles            3     540  180      540 190  60   0
Diaz, Dee             F Y Owls              3     286   95.3333 286  99   0   0
Ford, Fay             F N Eagles            6    1080  180        0 230   0   0
Gray, Gus             M N Owls              9    1620  180      610 210   0   0
Hill, Hal             M N Rams              0       0    0        0   0   0   0
~, ~                  ~ N ~                 0       0    0        0   0   0   0
~, ~                  ~ N ~                 0       0    0        0   0   0   0

)"));
}

TEST_F(Sheets, TeamDatabaseByDivisionWithoutBlanks) {
  Set({{PrintByDivision, "Y"}});
  // The team without a name is left out. Rams stay, since zeros alone do not make a team blank.
  omit_blanks = true;
  EXPECT_EQ(Sheet(SheetType::TeamDatabase), Page(R"(
                                 Test League                        03-09-2027
                                 ===========

                                 Division: 1

                     Team    Points   Points    High    High      Total
    Team Name        HCap      Won     Lost    Single  Total     Pinfall
    --------------   ----    ------   ------   ------  -----     -------

    Eagles            +5        83       42      400    1100        9000
    Rams               0         0        0        0       0           0

                                Division: West

                     Team    Points   Points    High    High      Total
    Team Name        HCap      Won     Lost    Single  Total     Pinfall
    --------------   ----    ------   ------   ------  -----     -------

    Owls              -3        83       42      410    1200        9500


)"));
}

TEST_F(Sheets, CaptainSheet) {
  // The team handicap counts once a game: -3 in three columns makes -9 in the total. StartsWith
  // stops at the second lane and leaves the rest of that sheet unchecked.
  EXPECT_THAT(CaptainSheet({{1, 0}, "9"}), StartsWith(Page(R"(
                                 Test League

    LANE: 9                                               DATE: __________
   ╔════════════════════════════════════════════════════════════════════╗
   ║                                 Owls                               ║
   ╟───────────────────────────┬───────┬─────┬─────┬─────┬──────┬───────╢
   ║ NAME                      │  AVG  │  1  │  2  │  3  │ HCAP │ TOTAL ║
   ╠═══════════════════════════╪═══════╪═════╪═════╪═════╪══════╪═══════╣
   ║ Diaz, Dee                 │   95.3│     │     │     │      │       ║
   ╟───────────────────────────┼───────┼─────┼─────┼─────┼──────┼───────╢
   ║ Gray, Gus                 │  180  │     │     │     │      │       ║
   ╠═══════════════════════════╪═══════╪═════╪═════╪═════╪══════╪═══════╣
   ║ TOTAL                     │       │     │     │     │      │       ║
   ╟───────────────────────────┼───────┼─────┼─────┼─────┼──────┼───────╢
   ║ TEAM HANDICAP             │       │  -3 │  -3 │  -3 │      │   -9  ║
   ╟───────────────────────────┼───────┼─────┼─────┼─────┼──────┼───────╢
   ║ GRAND TOTAL               │       │     │     │     │      │       ║
   ╚═══════════════════════════╧═══════╧═════╧═════╧═════╧══════╧═══════╝

                                GAMES POINTS
                                 WON   WON
                                ╔════╤════╗        CAPTAIN'S
                                ║    │    ║        SIGNATURE: _______________
                                ╚════╧════╝

    LANE: 10
)")));

  // StringsInSeries sets the number of game columns, so the box grows by one. RoundSheetAverages
  // rounds to whole pins here, 186.666 to 187, not to tenths as on the other sheets.
  // PrintByDivision adds the division after the team's name.
  Set({{StringsInSeries, "4"},
       {SortTeamByAverage, "N"},
       {RoundSheetAverages, "Y"},
       {PrintByDivision, "Y"}});
  // Without a first lane there is no number to count up from, so the second team's sheet also gets
  // a line to fill in.
  const std::string sheet = CaptainSheet({{2, 0}, ""});
  EXPECT_THAT(sheet, HasSubstr(Page(R"(
    LANE: ____
   ╔══════════════════════════════════════════════════════════════════════════╗
   ║                                   Eagles  (1)                            ║
   ╟───────────────────────────┬───────┬─────┬─────┬─────┬─────┬──────┬───────╢
   ║ NAME                      │  AVG  │  1  │  2  │  3  │  4  │ HCAP │ TOTAL ║
   ╠═══════════════════════════╪═══════╪═════╪═════╪═════╪═════╪══════╪═══════╣
   ║ Adams, Amy                │  187  │     │     │     │     │      │       ║
)")));
  // These literals need _pc because a box character is one byte in the sheet but three in UTF-8.
  // Over four games +5 makes +20, and a zero handicap has no sign.
  EXPECT_THAT(sheet, HasSubstr("│   0 │   0 │   0 │   0 │      │    0  ║"_pc));
  EXPECT_THAT(sheet, HasSubstr("│  +5 │  +5 │  +5 │  +5 │      │  +20  ║"_pc));
}

}  // namespace
}  // namespace pins::test
