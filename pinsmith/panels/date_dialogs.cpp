/*
 * Three questions about dates share one scheme: a DateBox constant holds the positions, Draw
 * paints the box, and AskDate reads one of its lines. AskBoth chains two such reads into a pair,
 * and Esc at the second date discards the first as well.
 */
#include "pinsmith/panels/date_dialogs.h"

#include <array>

#include "pinsmith/panels/colours.h"
#include "pinsmith/panels/date_picker.h"
#include "toolkit/fields.h"

namespace pins::pinsmith {
namespace {

// A box with two dates, one under the other.
struct DateBox {
  Box box;
  std::array<std::string_view, 2> labels;
  int label_column;
  int date_column;
  Position calendar_corner = Calendar::kUsualCorner;
  Attribute calendar_colour = kBlackOnCyan;

  int Row(int line) const { return box.area.first.row + 1 + line; }
};

constexpr Box kCornerBox{.area = {{1, 38}, {6, 80}}, .colour = kRedOnGrey, .shadow = false};
constexpr std::array<std::string_view, 2> kChangeLabels = {"Old Date (mm-dd-yyyy):",
                                                           "New Date (mm-dd-yyyy):"};

// The values here are matched to DateBox's fields by position, so a field inserted in the middle
// would shift them. This box alone sets its own calendar corner and colour.
constexpr DateBox kGlobalChangeBox{
    {{{4, 39}, {9, 77}}, kYellowOnCyan}, kChangeLabels, 41, 65, {7, 20}, kRedOnGrey};
constexpr DateBox kEntryChangeBox{kCornerBox, kChangeLabels, 42, 66};
constexpr DateBox kRangeBox{
    kCornerBox, {" Start Date (mm-dd-yyyy):", "Finish Date (mm-dd-yyyy):"}, 40, 67};

void Draw(const DateBox& dates) {
  DrawBox(dates.box);
  for (const int line : {0, 1}) {
    WriteAt({dates.Row(line), dates.label_column}, dates.labels.at(line), dates.box.colour);
  }
  WriteAt({dates.Row(3), 49}, "Press F1 for calendar", dates.box.colour);
}

// Empty when no day was picked.
std::string PickDate(const DateBox& dates) {
  // The calendar opens on today, whatever the field holds.
  const DateTime now = Now();
  const std::optional<Date> date =
      CalendarPicker({now.year, now.month, now.day}, dates.calendar_corner, dates.calendar_colour)
          .CalendarPickerRun();
  return date ? DateText({date->year, date->month, date->day}) : "";
}

std::optional<std::string> AskDate(const DateBox& dates, int line) {
  const Position at{dates.Row(line), dates.date_column};
  FieldAnswer answer = EditDate(at, dates.box.colour);
  // F1 may be pressed any number of times. A picked day only becomes the new starting text of the
  // field, so the user can still change it and has to leave the field to confirm. What was typed
  // before F1 is not carried over.
  while (answer.LastKey.key == Key::F1) {
    const std::string picked = PickDate(dates);
    WriteAt(at, Blanks(12), dates.box.colour);
    answer = EditDate(at, dates.box.colour, picked);
  }
  return answer.Escaped() ? std::nullopt : std::optional(answer.text);
}

template <typename Pair>
std::optional<Pair> AskBoth(const DateBox& dates) {
  Draw(dates);
  const std::optional<std::string> first = AskDate(dates, 0);
  if (!first) return std::nullopt;
  const std::optional<std::string> second = AskDate(dates, 1);
  if (!second) return std::nullopt;
  // Filled by position, so the first member of the pair must be the date asked for on the upper
  // line.
  return Pair{*first, *second};
}

}  // namespace

std::optional<DateChange> AskDateChange() { return AskBoth<DateChange>(kGlobalChangeBox); }

std::optional<std::string> AskNewDate(std::string_view old_date) {
  const DateBox& dates = kEntryChangeBox;
  Draw(dates);
  // The old date is only shown, in the place where the other boxes ask for their first date. Only
  // the lower line is edited.
  WriteAt({dates.Row(0), dates.date_column}, old_date, dates.box.colour);
  return AskDate(dates, 1);
}

std::optional<DateRange> AskDateRange() { return AskBoth<DateRange>(kRangeBox); }

}  // namespace pins::pinsmith
