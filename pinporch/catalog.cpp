/*
 * Keeps the listed leagues in title order and within their limit, beside a separate copy of the
 * current one.
 */
#include "pinporch/catalog.h"

#include <algorithm>

namespace pins::pinporch {

bool LeagueCatalog::HasTitle(std::string_view title) const {
  return std::ranges::count(list_.entries, title, &LeagueEntry::title) > 0;
}

bool LeagueCatalog::AddCatalogLeague(LeagueEntry entry) {
  // With limit 20 and delta 5, a full list grows to 25. With delta 0 it stays full and the league
  // is refused.
  if (size() == list_.limit) list_.limit += list_.delta;
  if (size() == list_.limit) return false;
  // Inserting before the first greater title keeps the list sorted.
  const auto later = std::ranges::find_if(
      list_.entries, [&](const LeagueEntry& listed) { return listed.title > entry.title; });
  list_.entries.insert(later, std::move(entry));
  return true;
}

void LeagueCatalog::SelectCatalogLeague(int index) {
  current_ = list_.entries.at(index);
  current_is_listed_ = true;
}

void LeagueCatalog::DeleteCatalogLeague(int index) {
  // The comparison must come before the erase, while the index still means this league.
  if (current_is_listed_ && current_ == list_.entries.at(index)) current_.reset();
  list_.entries.erase(list_.entries.begin() + index);
}

}  // namespace pins::pinporch
