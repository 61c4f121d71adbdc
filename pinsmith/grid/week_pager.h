// The page of a weekly file that a grid shows, and the way back to the pages before it.
#pragma once

#include <cstddef>
#include <vector>

#include "pinsmith/panels/editor.h"
#include "pinsmith/rules/pages.h"
#include "pinsmith/sides/sides.h"

namespace pins::pinsmith {

// Turning to another page drops the edits that were not written. Failures are shown to the user.
template <typename Side>
class WeekPager {
 public:
  using Owner = typename Side::Owner;
  using Week = typename Side::Week;

  WeekPager(const Editor& editor, const Owner& owner) : editor_(editor), owner_(owner) {}

  std::vector<WeekSlot<Week>>& slots() { return page_.slots; }

  bool OnFirstPage() const { return starts_.size() == 1; }
  // Whether `TurnForward` is worth a try.
  bool MayGoOn() const { return page_.more && starts_.size() < kMostPages; }

  // After these two the page is empty only when the owner has no records at all.
  void TurnToFirst();
  void TurnBack();
  // False, and the page stays with its edits, when there are no further records.
  bool TurnForward();

  // False when the disk refused. The entries that were not written stay marked as changed.
  bool WriteChangedWeeks();

 private:
  static constexpr std::size_t kMostPages = 100;

  WeekPage<Week> ReadWeekPage(std::size_t start) const;

  const Editor& editor_;
  const Owner& owner_;
  WeekPage<Week> page_;
  std::vector<std::size_t> starts_;  // Of each page up to this one.
};

}  // namespace pins::pinsmith
