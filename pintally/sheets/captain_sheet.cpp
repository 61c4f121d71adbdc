/*
 * Prints a blank score form for one or two teams: lane and date, a framed table of the team's
 * bowlers with their averages, and a box for points and signature. `Form` draws rules and rows
 * from the same cell widths, so the borders meet whatever the number of games. `PrintTeamForm`
 * fills in names, averages and the handicap and leaves the other cells empty for handwriting. The
 * bowling order is worked out once and shared by both teams.
 */
#include "pintally/sheets/captain_sheet.h"

#include <cmath>

#include "league/records/sorting.h"
#include "platform/code_page.h"

namespace pins::pintally {
namespace {

constexpr int kFrameColumn = 4;

// The texts of one row. Each is padded to the width of its cell.
struct Row {
  std::string name;
  std::string average;
  std::array<std::string, kMostStrings> games;
  std::string handicap;
  std::string total;
};

// The frame of a form for a series of this many games.
class Form {
 public:
  Form(SheetWriter& sheet, int games) : sheet_(sheet), games_(games) {}

  void PrintRow(const Row& row) const { Print(row, "║ │║"_pc); }

  // `art` holds the left end, the filling, the border between two cells and the right end.
  void PrintRule(std::string_view art) const { Print({}, art); }

  void PrintTitle(std::string_view title) const {
    // The sum of what `Print` lays out: 1 for the left end, 28 + 8 + 7 + 8 for the fixed cells
    // with their borders, and 6 for each game. Three games give 70, so the right end falls in
    // column 73.
    const int width = 52 + 6 * games_;
    sheet_.WriteSheetItem(kFrameColumn, "║"_pc);
    sheet_.WriteSheetItem(CentredColumn(Length(title), 25 + 5 * games_), title);
    sheet_.PrintSheetLine(kFrameColumn + width - 1, "║"_pc);
  }

 private:
  void Print(const Row& row, std::string_view art) const {
    std::string line(1, art[0]);
    const auto add = [&](std::string cell, std::size_t width) {
      // Fills a short cell with the art's second character and cuts a long one, so no text can
      // push the borders out of line. An empty row thus gives a plain rule.
      cell.resize(width, art[1]);
      line += cell + art[2];
    };
    add(row.name, 27);
    add(row.average, 7);
    for (int game = 0; game < games_; ++game) add(row.games[game], 5);
    add(row.handicap, 6);
    add(row.total, 7);
    // `add` closes the last cell like the others, so its border is exchanged for the right end
    // here.
    line.back() = art[3];
    sheet_.PrintSheetLine(kFrameColumn, line);
  }

  SheetWriter& sheet_;
  int games_;
};

std::string LaneText(const Fixture& fixture, std::size_t side) {
  if (fixture.lane.empty()) return "____";
  // With "7" for the first team, the second gets "8".
  return side == 0 ? fixture.lane : std::to_string(LeadingNumber(fixture.lane) + 1);
}

std::string TitleOf(const Options& options, const TeamRecord& team) {
  std::string title(team.Text(TeamFieldNumber::Name));
  if (options.IsYes(Option::PrintByDivision)) {
    title += "  (" + options.TeamDivisionName(team.GetField(TeamFieldNumber::Division)) + ")";
  }
  return title;
}

// Cut to one decimal, and from there rounded to a whole number if the league wants it so.
std::string AverageText(const Options& options, const BowlerRecord& bowler) {
  std::string text = FormatTenths(bowler.Text(BowlerFieldNumber::Average), Rounding::Cut);
  // The rounding starts from the cut figure: 152.67 is cut to 152.6, and 152.6 + 0.5 = 153.1 is
  // floored to 153.
  const double average = LeadingDecimal(text);
  if (options.IsYes(Option::RoundSheetAverages)) {
    text = NumberText(static_cast<Count>(std::floor(average + 0.5)));
  }
  return average >= 100 ? text.substr(1) : text;
}

Row HandicapRow(const TeamRecord& team, int games) {
  const Count total = games * team.Number(TeamFieldNumber::Handicap);
  // A plus goes before a positive total, while a negative one brings its own sign. Three games at
  // 12 give "+36", set right in five characters. `handicap` stays empty, as the figure goes into
  // the games' cells.
  Row row{.name = " TEAM HANDICAP",
          .total = RightAligned((total > 0 ? "+" : "") + std::to_string(total), 5)};
  row.games.fill(RightAligned(team.Text(TeamFieldNumber::Handicap), 4));
  return row;
}

void PrintTeamForm(SheetWriter& sheet, const League& league, const TeamRecord& team,
                   const BowlerOrder& order) {
  const Options& options = league.ConfigLines;
  const std::string single_rule = "╟─┼╢"_pc;
  const std::string double_rule = "╠═╪╣"_pc;
  const Form form(sheet, options.StringsInSeries());

  form.PrintRule("╔══╗"_pc);
  form.PrintTitle(TitleOf(options, team));
  form.PrintRule("╟─┬╢"_pc);
  form.PrintRow({" NAME", "  AVG", {"  1", "  2", "  3", "  4"}, " HCAP", " TOTAL"});
  form.PrintRule(double_rule);
  int listed = 0;
  for (const int slot : order) {
    const BowlerRecord& bowler = league.BowlerRecords[slot];
    if (!PlaysFor(bowler, team)) continue;
    // The rule goes above each bowler but the first, since the last one is followed by the double
    // rule.
    if (listed++ > 0) form.PrintRule(single_rule);
    form.PrintRow({" " + PrintBowlerName(league, bowler, 25), "  " + AverageText(options, bowler)});
  }
  form.PrintRule(double_rule);
  form.PrintRow({" TOTAL"});
  form.PrintRule(single_rule);
  form.PrintRow(HandicapRow(team, options.StringsInSeries()));
  form.PrintRule(single_rule);
  form.PrintRow({" GRAND TOTAL"});
  form.PrintRule("╚═╧╝"_pc);
  sheet.EndLine();
}

void PrintPointsBox(SheetWriter& sheet) {
  sheet.PrintSheetLine(33, "GAMES POINTS");
  sheet.PrintSheetLine(33, " WON   WON");
  sheet.PrintSheetLine(33, "╔════╤════╗        CAPTAIN'S"_pc);
  sheet.PrintSheetLine(33, "║    │    ║        SIGNATURE: _______________"_pc);
  sheet.PrintSheetLine(33, "╚════╧════╝"_pc);
  sheet.EndLine();
}

}  // namespace

void PrintCaptainSheet(const League& league, const Fixture& fixture, SheetWriter& sheet,
                       const Progress& announce) {
  sheet.PrintCentredLine(league.LeagueTitle);
  sheet.EndLine();
  if (league.ConfigLines.IsYes(Option::SortTeamByAverage)) announce("Sorting Averages...");
  const BowlerOrder order = BowlingOrder(league);
  announce("Printing...");

  for (std::size_t side = 0; side < fixture.teams.size(); ++side) {
    sheet.WriteSheetItem(5, "LANE: " + LaneText(fixture, side));
    if (side == 0) sheet.WriteSheetItem(59, "DATE: __________");
    sheet.EndLine();
    PrintTeamForm(sheet, league, league.TeamTable[fixture.teams[side]], order);
    PrintPointsBox(sheet);
  }
}

}  // namespace pins::pintally
