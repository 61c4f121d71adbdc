// A league in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/records/options.h"
#include "league/records/records.h"

namespace pins {

inline constexpr int kMostTeams = 99;
inline constexpr int kLargestTeam = 9;
inline constexpr int kMostBowlers = kMostTeams * kLargestTeam;
inline constexpr int kLongestTitle = 50;
inline constexpr int kLongestFileName = 8;

struct League {
  std::string LeaguePath;  // Ends in a separator; empty for the current directory.
  std::string LeagueName;
  // Where its files really lie, once it is opened: their folder and name, links followed.
  std::string FilesBase;

  std::string LeagueTitle;
  int TeamCount = 0;
  int TeamSize = 0;

  // In the order of their files. The user counts teams and slots from 1, the code from 0.
  std::vector<TeamRecord> TeamTable;
  std::vector<BowlerRecord> BowlerRecords;
  Options ConfigLines;

  int SlotCount() const { return TeamCount * TeamSize; }

  // The path of the league's own file with this extension: where its files lie, once it is open.
  std::string File(std::string_view extension) const;
};

// The first team or slot of this name, in any letter case. A team's name is compared without the
// blanks around it; a bowler's names are not trimmed.
std::optional<int> FindTeam(const League& league, std::string_view name);
std::optional<int> FindBowler(const League& league, std::string_view last, std::string_view first);

// Whether a team's or a bowler's division is one of 1 to 9.
bool IsDivision(std::string_view text);

struct FullName {
  std::string_view first;
  std::string_view last;
};

// Splits a typed "First Last" at its first blank; nothing when it has none.
std::optional<FullName> SplitName(std::string_view typed);

// How the league wants its bowlers named.
NameOrder NameOrderOf(const Options& options);

// The room that a "First Last" needs.
inline constexpr int kFullNameWidth =
    WidthOf(BowlerFieldNumber::FirstName) + 1 + WidthOf(BowlerFieldNumber::LastName);

// Both ignore letter case; the second, like `FindTeam`, the blanks around a team's name too.
bool HasName(const BowlerRecord& bowler, const FullName& name);
bool PlaysFor(const BowlerRecord& bowler, const TeamRecord& team);

}  // namespace pins
