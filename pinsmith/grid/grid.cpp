/*
 * Edits one page of weekly records as a grid, with a bar that stands on a row and a cell.
 * EditWeekCell asks for a value, checks it, stores it in the slot and hands back the event that
 * ended the edit, which the caller passes on to MoveBar or ClickCell. The list of slots belongs to
 * the caller and is refilled under the grid, so Reset must follow a new page, and that page must
 * hold at least one week.
 */
#include "pinsmith/grid/grid.h"

#include "pinsmith/grid/grid_view.h"
#include "pinsmith/panels/screens.h"
#include "toolkit/fields.h"

namespace pins::pinsmith {

template <typename Side>
void Grid<Side>::Reset() {
  row_ = 0;
  cell_ = 0;
  page_changed = false;
  // A step of 0 stays on the row but moves off a cell that the first week cannot use.
  StepRow(0);
}

template <typename Side>
Event Grid<Side>::EditWeekCell() {
  const GridLayout& layout = Side::kGrid;
  const GridCell& cell = layout.cells[cell_];
  const auto field = FieldAt<typename Week::Field>(cell.field);
  Week& week = slots_[row_].record;
  // A record without strings may have no cell at all: the bar then takes commands and no text.
  const bool editable = Editable(row_, cell_);

  DrawWeekGrid();
  const TextField entry{.at = {layout.FirstRow() + row_, cell.column},
                        .colour = colours_.bar,
                        .rules = {.max_length = editable ? WidthOf(field) : 0,
                                  .allowed = layout.characters,
                                  .extended_exit = true}};
  const std::string start(editable ? CellText(week, field) : "");
  FieldAnswer answer = EditField(entry, start);
  // What the cell held already is taken back as it is.
  while (!answer.Escaped() && answer.text != start &&
         CheckCell(owner_, field, answer.text, bounds_) != FieldCheck::Fits) {
    Beep();
    answer = EditField(entry, answer.text);
  }
  // An escaped edit is not stored, and only a store that returns true marks the week.
  if (editable && !answer.Escaped() && StoreCell(week, field, answer.text)) ChangeCurrentWeek();
  // Compiled only where the weeks have this field. The recount comes after the store so that it
  // sees the new score.
  if constexpr (requires { Week::Field::SeriesPins; }) {
    RecountStringsCounted(week);
    RecountSeriesPins(week);
  }
  DrawWeekGrid();
  return answer.LastKey;
}

template <typename Side>
void Grid<Side>::MoveBar(Key key) {
  if (key == Key::Up) StepRow(-1);
  if (key == Key::Down || (key == Key::Enter && Side::kGrid.enter_moves_down)) StepRow(1);
  if (key == Key::ShiftTab) StepCell(-1);
  if (key == Key::Tab) StepCell(1);
}

template <typename Side>
void Grid<Side>::ClickCell(Position pointer) {
  const int row = pointer.row - Side::kGrid.FirstRow();
  const std::optional<int> cell = CellAt(Side::kGrid, pointer.column);
  // The row is checked before Editable, which uses it as an index into the slots.
  if (row < 0 || row >= std::ssize(slots_) || !cell || !Editable(row, *cell)) return;
  row_ = row;
  cell_ = *cell;
}

template <typename Side>
auto Grid<Side>::ChangeCurrentWeek() -> Week& {
  // The slot's mark tells which week changed; page_changed lets the editor ask once for the whole
  // page.
  page_changed = slots_[row_].changed = true;
  return slots_[row_].record;
}

template <typename Side>
void Grid<Side>::DrawWeekGrid() const {
  const GridLayout& layout = Side::kGrid;
  ClearGridRows(layout, colours_.box);
  int row = layout.FirstRow();
  for (const WeekSlot<Week>& slot : slots_) {
    DrawWeekRow(layout, row, slot.record, colours_.text);
    if (slot.record.IsErased()) {
      WriteAt({row, layout.date_column}, slot.record.GetField(Week::Field::Date), colours_.bar);
    }
    ++row;
  }
  const GridCell& cell = layout.cells[cell_];
  // One column to the left, made up by the blank before the text: a cell at column 20 has its bar
  // from 19.
  const Position bar{layout.FirstRow() + row_, cell.column - 1};
  const std::string text(CellText(CurrentWeek(), FieldAt<typename Week::Field>(cell.field)));
  WriteAt(bar, LeftAligned(" " + text, cell.bar_width), colours_.bar);
}

template <typename Side>
bool Grid<Side>::Editable(int row, int cell) const {
  return StringsOf(slots_[row].record) >= Side::kGrid.cells[cell].least_strings;
}

template <typename Side>
void Grid<Side>::StepRow(int step) {
  row_ = Wrapped(row_ + step, static_cast<int>(slots_.size()));
  // A week of 2 strings closes a cell with least_strings 3, so the bar steps back to one that is
  // open.
  if (!Editable(row_, cell_)) StepCell(-1);
}

// Comes all the way round when no other cell can be edited.
template <typename Side>
void Grid<Side>::StepCell(int step) {
  const int start = cell_;
  do {
    cell_ = Wrapped(cell_ + step, static_cast<int>(Side::kGrid.cells.size()));
  } while (cell_ != start && !Editable(row_, cell_));
}

template class Grid<TeamSide>;
template class Grid<BowlerSide>;

}  // namespace pins::pinsmith
