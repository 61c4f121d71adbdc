// The leagues that Pinporch knows, and the one it starts the programs on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pins::pinporch {

struct LeagueEntry {
  static constexpr int kTitleWidth = 80;
  static constexpr int kDirectoryWidth = 79;
  static constexpr int kFileStemWidth = 10;

  std::string title;
  std::string directory;  // Ends in a separator.
  std::string file_stem;

  bool operator==(const LeagueEntry&) const = default;
};

struct LeagueList {
  // In the byte order of their titles, no two of which are equal.
  std::vector<LeagueEntry> entries;
  int limit = 20;
  int delta = 0;  // What the limit grows by when it is reached.
};

class LeagueCatalog {
 public:
  LeagueCatalog() = default;
  // This current league is a record of its own: it outlasts the deletion of its twin in the list.
  LeagueCatalog(std::optional<LeagueEntry> current, LeagueList list)
      : current_(std::move(current)), list_(std::move(list)) {}

  const std::optional<LeagueEntry>& current() const { return current_; }
  const LeagueList& list() const { return list_; }
  int size() const { return static_cast<int>(list_.entries.size()); }

  bool HasTitle(std::string_view title) const;

  // The title must be a new one. False when the list is full.
  [[nodiscard]] bool AddCatalogLeague(LeagueEntry entry);

  void SelectCatalogLeague(int index);

  // Deleting the league that was selected leaves no current league.
  void DeleteCatalogLeague(int index);

 private:
  std::optional<LeagueEntry> current_;
  bool current_is_listed_ = false;
  LeagueList list_;
};

}  // namespace pins::pinporch
