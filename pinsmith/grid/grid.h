// The grid in which a page of weekly records is edited cell by cell.
#pragma once

#include "pinsmith/grid/week_pager.h"
#include "platform/keys.h"

namespace pins::pinsmith {

// The bar keeps to the cells that a record has strings for.
template <typename Side>
class Grid {
 public:
  using Owner = typename Side::Owner;
  using Week = typename Side::Week;

  Grid(std::vector<WeekSlot<Week>>& slots, PanelColours colours, const Owner& owner,
       const Bounds& bounds)
      : slots_(slots), colours_(colours), owner_(owner), bounds_(bounds) {}

  // Starts on a page that has just been read.
  void Reset();

  // Edits the cell under the bar, and gives the key or click that ended the edit. A score that the
  // owner could not have reached is refused, and the cell asked again, until Esc.
  Event EditWeekCell();

  // Any key that does not move the bar is ignored, and so is a click beside the cells.
  void MoveBar(Key key);
  void ClickCell(Position pointer);

  const Week& CurrentWeek() const { return slots_[row_].record; }
  // The same record, marked as changed.
  Week& ChangeCurrentWeek();

  void DrawWeekGrid() const;

  bool page_changed = false;

 private:
  bool Editable(int row, int cell) const;
  void StepRow(int step);
  void StepCell(int step);

  std::vector<WeekSlot<Week>>& slots_;
  PanelColours colours_;
  const Owner& owner_;
  const Bounds& bounds_;
  int row_ = 0;
  int cell_ = 0;
};

}  // namespace pins::pinsmith
