/*
 * Fills in the bowler's half of the descriptions in sides.h: the form, the weekly grid and the
 * report menu, all as constant data. The three definitions at the end hold spans over the arrays
 * above them, which therefore need static storage. Most positions depend on one another, so a
 * shifted column or an added row has to be carried through the related tables.
 */
#include "pinsmith/panels/screens.h"
#include "pinsmith/sides/sides.h"

namespace pins::pinsmith {
namespace {

using enum BowlerFieldNumber;

// Clearing one of these fields stores "~" in place of the old value.
constexpr EntryRule kIdentityRule{.clearable = true, .capitalised = true};

// Rows follow the record's field order, since a field is found by its index. A row that names no
// characters takes kNumberCharacters, and only the average accepts a dot.
constexpr std::array<FormField, kFieldCount<BowlerFieldNumber>> kFields = {{
    {"Last Name", kNameCharacters, kIdentityRule},
    {"First Name", kNameCharacters, kIdentityRule},
    {"Sex (M/F)", "~MFmf", kIdentityRule},
    {"Division"},
    {"Team", kNameCharacters},
    {"Spare", "YNny", {.capitalised = true}},
    {"# Strings"},
    {"Pinfall"},
    {.label = "Average", .dots = DotMode::Once},
    {"Hi Series"},
    {"Hi Single"},
    {"Hi No Mark"},
    {"USER Field"},
}};

// Each box ends two columns past its text: 33 + 14 + 2 = 49, or 34 + 3 + 2 = 39 in the last row,
// which has no field because it asks for a record number.
constexpr std::array<Choice<Search>, 7> kSearches = {{
    {'L', "  Last Name", {IndexOf(LastName), kNameCharacters, 14, 49}},
    {'F', "  First Name", {IndexOf(FirstName), kNameCharacters, 14, 49}},
    {'B', "  Bowler Sex", {IndexOf(Sex), kNameCharacters, 1, 36}},
    {'D', "  Division", {IndexOf(Division), kNameCharacters, 1, 36}},
    {'T', "  Team", {IndexOf(Team), kNameCharacters, 14, 49}},
    {'S', "  Spare", {IndexOf(Spare), "YyNn~", 1, 36}},
    {'G', "  Go to Number", {std::nullopt, kNumberCharacters, 3, 39, 34}},
}};

constexpr std::array<Choice<StatsTask>, 3> kStatsTasks = {{
    {'S', " Show Bowler Stats", StatsTask::ShowWeeks},
    {'G', " Global Date Change", StatsTask::ChangeDates},
    {'D', " Ranged Database Stats", StatsTask::RangedDatabase},
}};

constexpr std::array<std::string_view, 3> kHead = {
    "╞══════════════╤══════════╤══════════╤══════════╤══════════╤══════════╡",
    "│ Date Bowled  │    1     │    2     │    3     │    4     │   Total  │",
    "╞══════════════╪══════════╪══════════╪══════════╪══════════╪══════════╡",
};

// These are the screen columns of the joints in kHead when it is drawn from column 5: 5 + 15 = 20,
// then one every 11.
constexpr std::array kDividers = {20, 31, 42, 53, 64};

// Cell 0 lies between dividers 20 and 31, cell 3 between 53 and 64. The last number hides a cell
// in shorter weeks: one of 3 strings has nothing in the fourth.
constexpr std::array<GridCell, 4> kCells = {{
    {IndexOf(BowlerWeekField::Entry1), 23, 8, 1},
    {IndexOf(BowlerWeekField::Entry2), 34, 8, 2},
    {IndexOf(BowlerWeekField::Entry3), 45, 8, 3},
    {IndexOf(BowlerWeekField::Entry4), 56, 8, 4},
}};

// Cancelling here only cancels the report: the totals are still shown.
constexpr std::array<Choice<Destination>, 6> kDestinations = {{
    {'P', " Printer", Destination::Printer},
    {'F', " Disk File", Destination::NamedFile},
    {'B', " File \"BOWLER.PS\"", Destination::UsualFile},
    {'A', " Actual Record", Destination::ActualRecord},
    {'S', " Screen", Destination::Screen},
    {'C', " CANCEL", Destination::Screen},
}};

}  // namespace

const FormLayout BowlerSide::kForm = {
    .box = {{5, 22}, {21, 58}},
    .title_padding = 15,
    .title_divider = 44,
    .number_at = {6, 46},
    .divider = 37,
    .first_row = 8,
    .label_column = 25,
    .value_column = 41,
    .bar_column = 39,
    .bar_width = 18,
    .fields = kFields,
    .searches = kSearches,
    .stats_tasks = kStatsTasks,
    .help = {.first_page = 2, .count = 4},
    .browse_takes_help_and_clicks = true,
};

// The three head rows put the first record on row 3 + 2 + 3 = 8, which leaves 22 - 8 = 14 rows.
// The total sits to the right of the last divider, and the letters among the characters allow
// codes to be typed after a score.
const GridLayout BowlerSide::kGrid = {
    .area = {{3, 5}, {22, 75}},
    .frame = FrameStyle::DoubleTop,
    .colours = {kGreyOnBlue, kGreyOnBlue, kWhiteOnRed},
    .head = kHead,
    .foot_tee = "╧",
    .foot_tees_without_rows = true,
    .date_column = 8,
    .dividers = kDividers,
    .cells = kCells,
    .total = GridCell{IndexOf(BowlerWeekField::SeriesPins), 69},
    .characters = "0123456789-avgAVGhnmHNMboBO",
    .tab_hint = "Shift Tab/Tab = Move between strings",
    .help = {.first_page = 10, .count = 4},
    .missing_file_text = kWeeksNotFound,
    .none_erased_column = 21,
    .recount_question = "?? Recalculate Average ??",
    .enter_moves_down = true,
    .recount_turns_to_first_page = true,
    .closing_questions_follow_scheme = true,
};

// The file name is also spelled out in the text of kDestinations, so the two must change together.
const ReportMenu BowlerSide::kReports = {
    .at = {12, 30},
    .width = 19,
    .usual_file = "BOWLER.PS",
    .destinations = kDestinations,
    .totals_title = "Calculated information for range",
};

}  // namespace pins::pinsmith
