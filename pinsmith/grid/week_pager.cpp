/*
 * Shows one owner's weekly records a page at a time and reads the file again for every page turned
 * to. The starts form a stack with the current page's on top: going on pushes the next start, and
 * going back pops one. The stack is empty until TurnToFirst has run, so that call must precede the
 * others.
 */
#include "pinsmith/grid/week_pager.h"

#include "pinsmith/panels/screens.h"

namespace pins::pinsmith {

template <typename Side>
void WeekPager<Side>::TurnToFirst() {
  starts_ = {0};
  page_ = ReadWeekPage(0);
}

template <typename Side>
void WeekPager<Side>::TurnBack() {
  // Must not be called on the first page, as the stack would then have no top to read from.
  starts_.pop_back();
  page_ = ReadWeekPage(starts_.back());
  // The earlier page can turn out empty if its records have gone from the file since it was shown.
  if (page_.slots.empty() && !OnFirstPage()) TurnToFirst();
}

template <typename Side>
bool WeekPager<Side>::TurnForward() {
  WeekPage<Week> next = ReadWeekPage(page_.next);
  if (next.slots.empty()) {
    page_.more = false;
    return false;
  }
  starts_.push_back(page_.next);
  page_ = std::move(next);
  return true;
}

template <typename Side>
bool WeekPager<Side>::WriteChangedWeeks() {
  const std::string path = editor_.File(Side::kWeekFile);
  if (!FileExists(path)) {
    ShowMissingFile(kWeeksNotFound);
    return true;
  }
  ProcessingBox processing(editor_, "Updating");
  for (WeekSlot<Week>& slot : page_.slots) {
    // Each mark is cleared only once its record is past this test, so another try after a failure
    // writes just the remaining changes.
    if (slot.changed && Failed(RewriteRecord(path, slot.number, slot.record))) {
      ShowDiskError();
      return false;
    }
    slot.changed = false;
    processing.AdvanceProgress();
  }
  return true;
}

template <typename Side>
auto WeekPager<Side>::ReadWeekPage(std::size_t start) const -> WeekPage<Week> {
  const Result<std::vector<Week>> weeks = ReadRecords<Week>(editor_.File(Side::kWeekFile));
  if (!weeks) {
    ShowMissingFile(Side::kGrid.missing_file_text);
    return {};
  }
  if (weeks->empty()) {
    Beep();
    return {};
  }
  const ProcessingBox processing(editor_, "Reading Entries");
  return FillPage(*weeks, owner_, start, Side::kGrid.RowCount());
}

template class WeekPager<TeamSide>;
template class WeekPager<BowlerSide>;

}  // namespace pins::pinsmith
