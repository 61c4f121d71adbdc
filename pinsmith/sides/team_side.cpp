/*
 * Fills in the team's half of the same descriptions, again as constant tables that the three
 * closing definitions refer to. The grid has editable cells for points, the won total and games,
 * and sets no separate total. Cell order matters here, because a cell's index also picks the
 * dividers on either side of it.
 */
#include "pinsmith/sides/sides.h"

namespace pins::pinsmith {
namespace {

// The rows keep the record's field order. Only the name can be cleared, which stores "~"; emptying
// any other field keeps its old value. The handicap alone accepts a plus sign.
constexpr std::array<FormField, kFieldCount<TeamFieldNumber>> kFields = {{
    {"Team Name", kNameCharacters, {.clearable = true}},
    {"Team Division", kNumberCharacters, {.capitalised = true}},
    {"Team Handicap", "0123456789-+"},
    {"Points Won"},
    {"Points Lost"},
    {"High Single"},
    {"High Series"},
    {"Total Pinfall"},
}};

// The number search has no field and looks for a record by its position. Its text starts at column
// 35 instead of the default 33.
constexpr std::array<Choice<Search>, 3> kSearches = {{
    {'T', "  Team Name", {IndexOf(TeamFieldNumber::Name), kNameCharacters, 10, 45}},
    {'D', "  Division", {IndexOf(TeamFieldNumber::Division), kNumberCharacters, 1, 36}},
    {'G', "  Go to Number", {std::nullopt, kNumberCharacters, 2, 38, 35}},
}};

constexpr std::array<Choice<StatsTask>, 2> kStatsTasks = {{
    {'S', "  Show Team Stats", StatsTask::ShowWeeks},
    {'G', "  Global Date Change", StatsTask::ChangeDates},
}};

constexpr std::array<std::string_view, 5> kHead = {
    "├────────────┬─────────────────────┬───────────────────────────┤",
    "│    Date    │       Points        │          Series           │",
    "│            ├───┬───┬───┬───┬─────┼──────┬──────┬──────┬──────┤",
    "│   Bowled   │ 1 │ 2 │ 3 │ 4 │ won │  1   │  2   │  3   │  4   │",
    "├────────────┼───┼───┼───┼───┼─────┼──────┼──────┼──────┼──────┤",
};

// Columns of the joints in kHead when it is drawn from column 8: the first is 8 + 13 = 21, and the
// four games begin at 43 and are 7 apart.
constexpr std::array kDividers = {21, 25, 29, 33, 37, 43, 50, 57, 64};

// Nine cells match nine dividers, and the last one runs from 64 to the panel's edge at 71. The won
// total needs 0 strings, so it is there even in a week without games, while the points and score
// of game 3 need at least 3.
constexpr std::array<GridCell, 9> kCells = {{
    {IndexOf(TeamWeekField::Points1), 23, 3, 1},
    {IndexOf(TeamWeekField::Points2), 27, 3, 2},
    {IndexOf(TeamWeekField::Points3), 31, 3, 3},
    {IndexOf(TeamWeekField::Points4), 35, 3, 4},
    {IndexOf(TeamWeekField::TotalPoints), 40, 3, 0},
    {IndexOf(TeamWeekField::Game1), 45, 6, 1},
    {IndexOf(TeamWeekField::Game2), 52, 6, 2},
    {IndexOf(TeamWeekField::Game3), 59, 6, 3},
    {IndexOf(TeamWeekField::Game4), 66, 6, 4},
}};

// The last item also answers Esc, so it has to stay the cancelling one. Here that leads nowhere,
// whereas the bowler's menu goes on to the screen.
constexpr std::array<Choice<Destination>, 6> kDestinations = {{
    {'P', " Printer", Destination::Printer},
    {'F', " Disk File", Destination::NamedFile},
    {'T', " File \"TEAM.PS\"", Destination::UsualFile},
    {'S', " Screen", Destination::Screen},
    {'A', " Actual Record", Destination::ActualRecord},
    {'C', " CANCEL", Destination::Nowhere},
}};

}  // namespace

const FormLayout TeamSide::kForm = {
    .box = {{6, 20}, {19, 60}},
    .title_padding = 20,
    .title_divider = 40,
    .number_at = {7, 44},
    .divider = 40,
    .first_row = 10,
    .label_column = 23,
    .value_column = 43,
    .bar_column = 43,
    .bar_width = 16,
    .fields = kFields,
    .searches = kSearches,
    .stats_tasks = kStatsTasks,
    .help = {.first_page = 6, .count = 4},
    .browse_takes_help_and_clicks = false,
};

// Five head rows put the first record on row 3 + 2 + 5 = 10 and leave 22 - 10 = 12 rows. The
// characters let a minus sign be typed, but CheckCell refuses it in a team's cells.
const GridLayout TeamSide::kGrid = {
    .area = {{3, 8}, {22, 71}},
    .frame = FrameStyle::Single,
    .colours = kColourPanel,
    .head = kHead,
    .foot_tee = "┴",
    .foot_tees_without_rows = false,
    .date_column = 10,
    .dividers = kDividers,
    .cells = kCells,
    .characters = kNumberCharacters,
    .tab_hint = "Shift Tab/Tab = Move between columns",
    .help = {.first_page = 14, .count = 3},
    .missing_file_text = "Yearly Statisti2cs file not found",
    .none_erased_column = 24,
    .recount_question = "?? Update Team Totals ??",
    .enter_moves_down = false,
    .recount_turns_to_first_page = false,
    .closing_questions_follow_scheme = false,
};

const ReportMenu TeamSide::kReports = {
    .at = {12, 32},
    .width = 15,
    .usual_file = "TEAM.PS",
    .destinations = kDestinations,
    .totals_title = "Calculated ranged totals.",
};

}  // namespace pins::pinsmith
