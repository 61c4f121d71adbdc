/*
 * Sorts bowlers and teams with one Shell sort, in two ways. SortIndex works out each record's key
 * once and sorts slot numbers by it, leaving the records in place; the two ByName functions move
 * the records themselves.
 */
#include "league/records/sorting.h"

#include <functional>
#include <utility>

namespace pins {
namespace {

// Exchanges two items only when the later one comes `before` the earlier one.
template <typename Item, typename Before>
void ShellSort(std::vector<Item>& items, Before before) {
  // Equal items are never exchanged with each other, but a wide gap can carry one past the other:
  // keys 2a 2b 1 3 start with gap 2, which exchanges 2a and 1, and end as 1 2b 2a 3.
  for (std::size_t gap = items.size() / 2; gap > 0; gap /= 2) {
    for (std::size_t limit = items.size() - gap; limit > 0;) {
      std::size_t last_exchange = 0;
      for (std::size_t i = 0; i < limit; ++i) {
        if (!before(items[i + gap], items[i])) continue;
        std::swap(items[i], items[i + gap]);
        last_exchange = i + 1;
      }
      // Pairs after the last exchange were in order, so the next pass stops there; a pass without
      // exchanges gives 0 and ends this gap.
      limit = last_exchange;
    }
  }
}

template <typename RecordType, typename KeyOf, typename Before>
std::vector<int> SortIndex(const std::vector<RecordType>& records, KeyOf key_of, Before before) {
  std::vector<std::invoke_result_t<KeyOf, RecordType>> keys;
  std::vector<int> order;
  for (const RecordType& record : records) {
    order.push_back(static_cast<int>(keys.size()));
    keys.push_back(key_of(record));
  }
  ShellSort(order, [&](int a, int b) { return before(keys[a], keys[b]); });
  return order;
}

}  // namespace

BowlerOrder SortBowlerIndex(const League& league, BowlerFieldNumber key) {
  const auto text = [&](const BowlerRecord& bowler) { return bowler.GetField(key); };
  if (key == BowlerFieldNumber::Team) return SortIndex(league.BowlerRecords, text, std::less());

  const auto figure = [&](const BowlerRecord& bowler) {
    // Keys before Average give every bowler 0, so nothing is exchanged and slot order stays.
    return key >= BowlerFieldNumber::Average ? LeadingDecimal(text(bowler)) : 0;
  };
  return SortIndex(league.BowlerRecords, figure, std::greater());
}

BowlerOrder BowlingOrder(const League& league) {
  if (!league.ConfigLines.IsYes(Option::SortTeamByAverage)) {
    return SortBowlerIndex(league, BowlerFieldNumber::LastName);
  }
  BowlerOrder order = SortBowlerIndex(league, BowlerFieldNumber::Average);
  // Reversing also turns ties round: averages 150, 150, 120 in slots 0 to 2 sort as 0, 1, 2 and
  // are listed as 2, 1, 0, where an upward sort would give 2, 0, 1.
  std::ranges::reverse(order);
  return order;
}

TeamOrder SortTeamIndex(const League& league, TeamFieldNumber key) {
  const auto figures = [&](const TeamRecord& team) {
    return std::pair(team.Number(key), team.Number(TeamFieldNumber::Pinfall));
  };
  return SortIndex(league.TeamTable, figures, std::greater());
}

void SortBowlersByName(League& league) {
  const auto names = [](const BowlerRecord& bowler) {
    return std::pair(bowler.GetField(BowlerFieldNumber::LastName),
                     bowler.GetField(BowlerFieldNumber::FirstName));
  };
  // The keys are views into the records being moved, so they are taken afresh for each comparison.
  ShellSort(league.BowlerRecords,
            [&](const auto& a, const auto& b) { return names(a) < names(b); });
}

void SortTeamsByName(League& league) {
  ShellSort(league.TeamTable, [](const TeamRecord& a, const TeamRecord& b) {
    return a.Text(TeamFieldNumber::Name) < b.Text(TeamFieldNumber::Name);
  });
}

}  // namespace pins
