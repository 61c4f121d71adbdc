/*
 * Draws one side of the captain sheet at a time. DrawCaptainSheet lays down the frame, then the
 * names and averages, then the scores, and stores the new menu lines in the sheet. DrawScores
 * repaints the scores and totals alone, which is enough after an entry has changed. The rows
 * follow from kFirstRow and TeamSize and the game columns from UnitsColumn, so the drawing and the
 * input cells stay aligned only while they share these.
 */
#include "pintally/scores/match_screen.h"

#include "league/kit/drawing.h"
#include "pintally/rules/points.h"
#include "platform/code_page.h"

namespace pins::pintally {
namespace {

constexpr Ink kHeadingInk = {On(Colour::Yellow, Colour::Blue), ink::kBright};

constexpr int kHeadingRow = 5;
constexpr int kFirstRow = 6;
constexpr int kNameWidth = 30;
constexpr int kAverageColumn = 35;
constexpr int kDividerColumn = 40;
// A number in the column of a game, or of the series, ends here.
constexpr int UnitsColumn(int game) { return 46 + 8 * game; }
constexpr int kSeriesUnitsColumn = 77;

// Leaves room for the "Other Team" line and the rule. With a TeamSize of 4 the bowlers have rows 6
// to 9, "Other Team" 10, the rule 11, and the totals begin at 12.
int FirstTotalsRow(const League& league) { return kFirstRow + league.TeamSize + 2; }

void DrawSheetFrame(const State& state, const Side& side) {
  const std::string name =
      std::string(state.league.TeamTable[side.team].Text(TeamFieldNumber::Name))
          .append(side.forfeits ? " (Forfeit)" : "");
  // Wipes the whole line first, or a shorter name would leave the end of the other team's name
  // beside it.
  Put(state, {3, 2}, Blanks(78), ink::kFormInput);
  Put(state, {3, CentredColumn(Length(name))}, name, ink::kFormInput);

  const int rule = FirstTotalsRow(state.league) - 1;
  DrawFrame(state, {{kHeadingRow - 1, 2}, {rule + 5, 79}}, ink::kForm);
  Put(state, {rule, 2}, "╠"_pc + Repeat("═"_pc, 76) + "╣"_pc, ink::kForm);
  // Reaches from the top border to the rule: with the rule in row 11 that is 8 pieces, rows 4 to
  // 11. It is drawn last so that its end pieces replace the plain border where the lines meet.
  std::vector<std::string> divider(rule - kHeadingRow + 2, "║"_pc);
  divider.front() = "╦"_pc;
  divider.back() = "╩"_pc;
  PutLines(state, {kHeadingRow - 1, kDividerColumn}, divider, ink::kForm);
}

void DrawHeadings(const State& state, int strings) {
  Put(state, {kHeadingRow, 14}, "Bowler Names", kHeadingInk);
  Put(state, {kHeadingRow, kAverageColumn}, "Avg", kHeadingInk);
  for (int game = 0; game < strings; ++game) {
    // One column left of the units puts the game's number over the tens digit of a score.
    Put(state, {kHeadingRow, UnitsColumn(game) - 1}, std::to_string(game + 1), kHeadingInk);
  }
  Put(state, {kHeadingRow, 74}, "Total", kHeadingInk);

  const int top = FirstTotalsRow(state.league);
  Put(state, {top + 1, 8}, "TEAM TOTALS         ", kHeadingInk);
  // The order of these labels must match the order of the draw calls in DrawTeamTotals.
  PutLines(state, {top, 28}, {"Gross:", "Hcap :", "Net  :", "Pts  :"}, kHeadingInk);
}

std::string SheetName(const BowlerRecord& bowler, const Options& options) {
  constexpr int kLongestFirstName = 11;
  // The first name is cut in a copy, so the league's record keeps its full length.
  BowlerRecord shortened = bowler;
  shortened.SetField(BowlerFieldNumber::FirstName,
                     bowler.GetField(BowlerFieldNumber::FirstName).substr(0, kLongestFirstName));
  return BowlerName(shortened, options.IsNo(Option::PrintLastNameFirst) ? NameOrder::FirstLast
                                                                        : NameOrder::LastFirst);
}

// Returns one menu line for each place in the team and one more for "Other Team". A line's index
// is also its row's index in ScoreGrid, which is how a selected line leads back to a bowler.
Menu DrawCaptainSheetGrid(const State& state, const Side& side) {
  const League& league = state.league;
  DrawHeadings(state, side.strings);

  Menu names = {.first_line = {kFirstRow, 4},
                .pointer_limits = Area{{kFirstRow, 3}, {kFirstRow + league.TeamSize, 37}}};
  int line = 0;
  for (const ScoreRow& row : side.ScoreGrid) {
    const BowlerRecord& bowler = league.BowlerRecords[row.slot];
    const auto average = static_cast<double>(WholeAverage(bowler, league.ConfigLines));
    Put(state, {kFirstRow + line, kAverageColumn}, FormatNumber(average, "###"), ink::kForm);
    names.ScreenLines.push_back(
        LeftAligned(RowNumber(line++) + SheetName(bowler, league.ConfigLines), kNameWidth));
  }
  while (line < league.TeamSize) {
    names.ScreenLines.push_back(RowNumber(line++) + Blanks(kNameWidth));
  }
  names.ScreenLines.push_back(LeftAligned(RowNumber(line) + "Other Team", kNameWidth));
  PutLines(state, names.first_line, names.ScreenLines, ink::kForm);
  return names;
}

// The score's digits end at `units`, and its code follows them.
void DrawScoreCell(const State& state, Position units, std::string_view entry) {
  // Only the digits are measured, so a code does not shift the score: 156 with its units in column
  // 46 starts in column 44, and the code begins in 47.
  const int digits = Length(std::to_string(EntryValue(entry)));
  Put(state, {units.row, units.column - digits + 1}, entry, ink::kForm);
}

// One line of the right half: a cell for each game, and the series.
void DrawScoreLine(const State& state, int row, const Series& games, std::string_view series) {
  // Clears columns 41 to 78, between the divider and the right border, so that nothing is left of
  // a longer or withdrawn entry.
  Put(state, {row, kDividerColumn + 1}, Blanks(38), ink::kForm);
  for (int game = 0; game < std::ssize(games); ++game) {
    DrawScoreCell(state, {row, UnitsColumn(game)}, games[game]);
  }
  DrawScoreCell(state, {row, kSeriesUnitsColumn}, series);
}

void DrawTeamTotals(const State& state, const Side& side, const GamePoints& points) {
  int row = FirstTotalsRow(state.league);
  // Each call takes the next row, so the calls below must stay in the order of the labels.
  const auto draw = [&](Count series, const auto& of_game) {
    Series games;
    for (int game = 0; game < side.strings; ++game) games.push_back(std::to_string(of_game(game)));
    DrawScoreLine(state, row++, games, std::to_string(series));
  };
  draw(side.SeriesTotal(Basis::Gross),
       [&](int game) { return side.GameTotal(game, Basis::Gross); });
  // Net less gross is the handicap actually earned, so it equals the sum of the games' handicaps
  // beside it.
  draw(side.SeriesTotal(Basis::Net) - side.SeriesTotal(Basis::Gross),
       [&](int game) { return side.HandicapOf(game); });
  draw(side.SeriesTotal(Basis::Net), [&](int game) { return side.GameTotal(game, Basis::Net); });
  draw(points.total, [&](int game) { return points.games[game]; });
}

}  // namespace

void DrawCaptainSheet(const State& state, CaptainSheet& sheet) {
  DrawSheetFrame(state, sheet.Shown());
  sheet.names = DrawCaptainSheetGrid(state, sheet.Shown());
  DrawScores(state, sheet);
}

void DrawScores(const State& state, const CaptainSheet& sheet) {
  int screen_row = kFirstRow;
  for (const ScoreRow& row : sheet.Shown().ScoreGrid) {
    // An untouched row shows no total, while one with only "not bowled" entered has begun and
    // shows its total.
    DrawScoreLine(state, screen_row++, row.games, row.begun ? std::to_string(row.Total()) : "");
  }
  DrawTeamTotals(state, sheet.Shown(),
                 PointsOf(sheet.match, state.league.ConfigLines)[sheet.CaptainSheetTeam]);
}

Position OpenScoreCell(const State& state, int line, int game) {
  // Starts one column left of a score's hundreds digit: 43 for the first game, whose units stand
  // in 46. The cell stays blank until DrawScores runs again.
  const Position cell = {kFirstRow + line, UnitsColumn(game) - 3};
  Put(state, cell, Blanks(kEntryWidth + 1), ink::kForm);  // A code may reach past the field.
  return cell;
}

// The texts for F5 to F8 must agree with the cases in ServeSheetKey.
void ShowCaptainSheetKeys(const State& state) {
  ShowKeyLines(state,
               {" F1 - Display Help  F2 - Bowler Names  F3 - Team Names   F4 - Database Stats",
                " F5 - Bowler Record F6 - Team Record   F7 - User Defined F8 - Change Bowler "});
}

}  // namespace pins::pintally
