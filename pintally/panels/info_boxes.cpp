/*
 * Draws the bowler box and the league and team box, each as a fixed heading followed by label rows
 * that come from a menu. The same menus are offered to callers, so a pointer moved over their
 * lines meets the labels drawn here. Values are put in afterwards at the places given by PlaceOf,
 * which must agree with the corners and widths used here. Highlight changes only the ink.
 */
#include "pintally/panels/info_boxes.h"

#include "platform/code_page.h"

namespace pins::pintally {
namespace {

Ink InkOf(Highlight highlight) { return highlight == Highlight::On ? ink::kPanel : ink::kForm; }

// The menu's lines as rows of a box, each with an empty value cell, and the box's bottom line.
void DrawLabelRows(const State& state, const Menu& labels, int value_width, Ink ink) {
  // The box's left border stands one column before the menu's first line. The bottom line takes
  // its width from the first label, so all labels of a menu must be equally long and the menu must
  // not be empty.
  std::vector<std::string> rows;
  for (const std::string& label : labels.ScreenLines) {
    rows.push_back("║"_pc + label + "║"_pc + Blanks(value_width) + "║"_pc);
  }
  rows.push_back("╚"_pc + Repeat("═"_pc, Length(labels.ScreenLines.front())) + "╩"_pc +
                 Repeat("═"_pc, value_width) + "╝"_pc);
  PutLines(state, {labels.first_line.row, labels.first_line.column - 1}, rows, ink);
}

}  // namespace

Menu BowlerFieldMenu() {
  // The heading fills rows 3 to 5, so the labels begin at row 6. The border is at column 28, the
  // ten-character labels at 29 to 38 and the divider at 39; PlaceOf puts values at 41, one blank
  // into the cell. One line is needed for each BowlerFieldNumber, in its order.
  return {.first_line = {6, 29},
          .ScreenLines = {"LAST  Name", "FIRST Name", "Sex (M/F) ", "Division  ", "Team      ",
                          "Spare     ", "# Strings ", "Pinfall   ", "Average   ", "Hi Series ",
                          "Hi Single ", "Hi No Mark", "USER Field"},
          .digits_allowed = false};
}

Menu TeamFieldMenu() {
  // Follows the nine heading rows 3 to 11. Labels of 18 characters from column 23 put the divider
  // at 41 and the values, after one blank, at 43. The lines must keep the order of
  // TeamFieldNumber.
  return {.first_line = {12, 23},
          .ScreenLines = {"Team Name         ", "Team Division     ", "Team Handicap     ",
                          "Total Points WON  ", "Total Points LOST ", "Team High Single  ",
                          "Team High Total   ", "Total Team Pinfall"},
          .digits_allowed = false};
}

void ShowBowlerInfo(const State& state, const BowlerRecord& bowler, Highlight highlight) {
  const Ink ink = InkOf(highlight);
  PutLines(state, {3, 28},
           {
               "╔══════════════════════════╗"_pc,
               "║    BOWLER INFORMATION    ║"_pc,
               "╠══════════╦═══════════════╣"_pc,
           },
           ink);
  DrawLabelRows(state, BowlerFieldMenu(), 15, ink);
  // Without a league the box keeps its labels and empty cells.
  if (!state.LeagueLoaded) return;
  for (const BowlerFieldNumber field : AllFields<BowlerFieldNumber>()) {
    Put(state, PlaceOf(field), bowler.GetField(field), ink);
  }
}

void ShowLeagueTeamInfo(const State& state, Highlight highlight) {
  const Ink ink = InkOf(highlight);
  PutLines(state, {3, 22},
           {
               "╔═════════════════════════════════════╗"_pc,
               "║       LEAGUE/TEAM INFORMATION       ║"_pc,
               "╠══════════╦══════════════════════════╣"_pc,
               "║League    ║                          ║"_pc,
               "║      Name║                          ║"_pc,
               "╠══════════╩═══════╦══════════════════╣"_pc,
               "║# Teams In League ║                  ║"_pc,
               "║# Bowlers Per Team║                  ║"_pc,
               "╠══════════════════╬══════════════════╣"_pc,
           },
           ink);
  // The title and counts go in after the frame, whose blank cells would wipe them out.
  ShowLeagueTitle(state, ink);
  Put(state, kTeamCountPlace, std::to_string(state.league.TeamCount), ink);
  Put(state, kTeamSizePlace, std::to_string(state.league.TeamSize), ink);
  ShowTeamLabels(state, highlight);
}

void ShowLeagueTitle(const State& state, Ink ink) {
  // A long title is split over two rows at a fixed length, even inside a word. The second row is
  // written only when something is left for it, which also keeps the start of substr within the
  // title.
  constexpr std::size_t kHalf = kLongestTitle / 2;
  const std::string_view title = state.league.LeagueTitle;
  Put(state, {6, 35}, title.substr(0, kHalf), ink);
  if (title.size() > kHalf) Put(state, {7, 35}, title.substr(kHalf, kHalf), ink);
}

void ShowTeamLabels(const State& state, Highlight highlight) {
  DrawLabelRows(state, TeamFieldMenu(), 18, InkOf(highlight));
}

void ShowTeamValues(const State& state, const TeamRecord& team, Highlight highlight) {
  const Ink box = InkOf(highlight);
  for (const TeamFieldNumber field : AllFields<TeamFieldNumber>()) {
    // The whole cell is blanked first, so that a short value leaves no tail of a longer one shown
    // before. The blanks have the box's ink and the value the reversed one.
    Put(state, PlaceOf(field), Blanks(WidthOf(field)), box);
    Put(state, PlaceOf(field), team.Text(field), {box.colour, ink::kReverse});
  }
}

}  // namespace pins::pintally
