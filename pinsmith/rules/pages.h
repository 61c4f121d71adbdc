// An owner's weekly records, a page at a time.
#pragma once

#include <cstddef>
#include <vector>

#include "pinsmith/rules/weeks.h"

namespace pins::pinsmith {

template <typename Week>
struct WeekSlot {
  Week record;
  std::size_t number;    // In the file, from 0.
  bool changed = false;  // Since it was read or written.
};

template <typename Week>
struct WeekPage {
  std::vector<WeekSlot<Week>> slots;
  std::size_t next = 0;  // The record at which the next page starts.
  bool more = false;     // Whether the file goes on there, with anybody's records.
};

// The first `size` of the owner's records from number `start` on.
template <typename Week, typename Owner>
WeekPage<Week> FillPage(const std::vector<Week>& weeks, const Owner& owner, std::size_t start,
                        std::size_t size) {
  WeekPage<Week> page{.next = start};
  for (; page.next < weeks.size() && page.slots.size() < size; ++page.next) {
    if (BelongsTo(weeks[page.next], owner)) page.slots.push_back({weeks[page.next], page.next});
  }
  page.more = page.next < weeks.size();
  return page;
}

}  // namespace pins::pinsmith
