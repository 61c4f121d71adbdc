/*
 * Goes through the weekly file in order, offers the records erased from one owner, and rewrites
 * each accepted one before it looks for the next. The file is read once, and an index in that list
 * serves as the record number for the rewrite, so the list must keep the file's order.
 */
#include "pinsmith/grid/undelete.h"

#include "pinsmith/grid/grid_view.h"
#include "pinsmith/panels/screens.h"
#include "pinsmith/rules/weeks.h"
#include "toolkit/dialogs.h"

namespace pins::pinsmith {
namespace {

constexpr int kEntryRow = 20;

template <typename Side>
void DrawSearchBox() {
  const auto [first, last] = Side::kGrid.area;
  const std::string title = AroundNoun<Side>("Looking for erased Yearly ", " Statistics");
  DrawBox({{{17, first.column}, {21, last.column}}, kReversed, FrameStyle::Single, title});
}

template <typename Side>
bool OfferEntry(const Editor& editor, const typename Side::Week& week) {
  const SavedScreen covered;
  // The entry needs three rows: tees on 19, the values on 20, and tees on 21, which is the bottom
  // border of the search box.
  DrawDividers(Side::kGrid, kEntryRow - 1, "┬", kReversed);
  DrawDividers(Side::kGrid, kEntryRow, "│", kReversed);
  DrawDividers(Side::kGrid, kEntryRow + 1, "┴", kReversed);
  DrawWeekRow(Side::kGrid, kEntryRow, week, kReversed);
  return Confirm(editor, "?? UnDelete ??", kOfferQuestion);
}

}  // namespace

template <typename Side>
std::vector<std::size_t> UndeleteWeeks(const Editor& editor, const typename Side::Owner& owner) {
  const std::string path = editor.File(Side::kWeekFile);
  auto weeks = ReadRecords<typename Side::Week>(path);
  if (!weeks) {
    ShowMissingFile(kWeeksNotFound);
    return {};
  }

  const SavedScreen covered;
  DrawSearchBox<Side>();
  std::vector<std::size_t> restored;
  for (std::size_t number = 0; number < weeks->size(); ++number) {
    auto& week = (*weeks)[number];
    // The owner test comes first, so the user is asked only about this owner's erased records.
    if (!WasErasedFrom(week, owner) || !OfferEntry<Side>(editor, week)) continue;
    // The name has to be back before the rewrite, which stores this record. After a failed write
    // the number stays out of the result and the search goes on.
    RestoreName(week, owner);
    if (Failed(RewriteRecord(path, number, week))) {
      ShowDiskError();
    } else {
      restored.push_back(number);
    }
  }
  WriteAt({kEntryRow, Side::kGrid.none_erased_column}, "  !! NO deleted entries found  !!",
          kReversed);
  WaitAnyKey(kReversed);
  return restored;
}

// The template's body is in this source file, so each side needs its instantiation here for other
// files to link.
template std::vector<std::size_t> UndeleteWeeks<TeamSide>(const Editor&, const TeamRecord&);
template std::vector<std::size_t> UndeleteWeeks<BowlerSide>(const Editor&, const BowlerRecord&);

}  // namespace pins::pinsmith
