// Looking for a text in one field of the teams or the bowlers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "league/records/records.h"

namespace pins::pinsmith {

struct Query {
  int field;  // Its index in the record.
  std::string text;
};

// The first slot from `number` on, in the direction of `step`, whose field holds the text in any
// letter case. An empty text is found nowhere.
template <typename Field>
std::optional<int> FindMatch(const std::vector<Record<Field>>& slots, const Query& query,
                             int number, int step) {
  if (query.text.empty()) return std::nullopt;
  for (; number >= 0 && number < std::ssize(slots); number += step) {
    const std::string stored = UpperCase(slots[number].GetField(FieldAt<Field>(query.field)));
    if (Contains(stored, UpperCase(query.text))) return number;
  }
  return std::nullopt;
}

}  // namespace pins::pinsmith
