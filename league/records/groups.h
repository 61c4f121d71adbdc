#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "league/records/records.h"

namespace pins {

// Both names of a bowler's slot or weekly record, exactly as they are spelled.
template <typename Field>
std::string NameKey(const Record<Field>& bowler) {
  return std::string(bowler.GetField(Field::LastName)).append(bowler.GetField(Field::FirstName));
}

// Records gathered under their keys, so that a run passes over a file only once. Erased records are
// left out. The records must outlive it.
template <typename RecordType>
class Groups {
 public:
  using Group = std::span<const RecordType* const>;

  Groups(const std::vector<RecordType>& records, std::string (*key_of)(const RecordType&)) {
    for (const RecordType& record : records) {
      if (!record.IsErased()) groups_[key_of(record)].push_back(&record);
    }
  }

  // The records with this key, in file order.
  Group Of(const std::string& key) const {
    const auto found = groups_.find(key);
    return found == groups_.end() ? Group() : Group(found->second);
  }

 private:
  std::unordered_map<std::string, std::vector<const RecordType*>> groups_;
};

}  // namespace pins
