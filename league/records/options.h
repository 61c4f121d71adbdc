// A league's options: 56 texts, one for each line of its configuration file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/records/numbers.h"

namespace pins {

inline constexpr int kOptionCount = 56;
inline constexpr int kMostDivisions = 9;

// The length of a list that leaves nobody out.
inline constexpr std::string_view kEverybody = "*";

// The value is the option's line in the file.
enum class Option {
  MaximumStringScore = 1,
  MaximumHighNoMark = 2,
  NumberOfHighSeries = 3,
  NumberOfHighSingles = 4,
  NumberOfHighNoMarks = 5,
  NumberOfUserDefined = 6,
  EnhancedTeamStandings = 7,
  PrintTeamStandings = 8,
  RoundSheetAverages = 9,
  PrintLeagueName = 10,
  EnhancedAverages = 11,
  EjectPageWhenDone = 12,
  SaveBowlerStats = 13,
  PrintSpareBowlers = 14,
  NumberOfAverages = 15,
  PointsPerString = 16,
  PointsPerSeries = 17,
  PointsPerStringTie = 18,
  PointsPerSeriesTie = 19,
  LadiesClubMinimum = 20,
  MensClubMinimum = 21,
  ClubType = 22,
  PrintClubScores = 23,
  SortTeamByAverage = 24,
  RoundEntryAverages = 25,
  TeamSingleByGross = 26,
  TeamTotalByGross = 27,
  AwardPointsByGross = 28,
  SaveTeamStats = 29,
  UserFieldTitle = 30,
  UserFieldIsActual = 31,
  StringsInSeries = 32,
  BowlerDivisions = 33,
  PrintByDivision = 34,
  TeamDivisions = 35,
  AllowInterdivisionPlay = 36,
  FirstBowlerDivisionName = 37,
  FirstTeamDivisionName = 46,
  Reserved = 55,
  PrintLastNameFirst = 56,
};

// The option that names a division from 1 to 9.
constexpr Option BowlerDivisionOption(int division) {
  return static_cast<Option>(static_cast<int>(Option::FirstBowlerDivisionName) + division - 1);
}
constexpr Option TeamDivisionOption(int division) {
  return static_cast<Option>(static_cast<int>(Option::FirstTeamDivisionName) + division - 1);
}

// The pages of the options editor, in the order of its menu.
enum class OptionPage {
  General,
  Printout,
  Points,
  Club,
  CaptainSheet,
  UserField,
  Divisions,
  BowlerDivisionNames,
  TeamDivisionNames,
};

// What an option may hold.
enum class OptionKind {
  YesNo,
  StringMaximum,  // 300 or 450
  NoMarkMaximum,  // 100 or 150
  Strings,        // 2 to 4
  PointValue,     // 0 to 8
  ListLength,     // A count, or "*" for everybody.
  Score,
  ClubType,       // "T" for series totals, "S" for single strings.
  DivisionCount,  // 1 to 9
  Title,
  DivisionName,
};

struct OptionInfo {
  Option option;
  OptionPage page;
  std::string_view label;
  OptionKind kind;
  std::string_view default_value;
};

// Every option that a user can change, page by page and top to bottom.
std::span<const OptionInfo> OptionTable();

class Options {
 public:
  // The defaults.
  Options();

  const std::string& Text(Option option) const { return lines_[static_cast<int>(option) - 1]; }
  void Set(Option option, std::string_view text) { lines_[static_cast<int>(option) - 1] = text; }
  const std::vector<std::string>& Lines() const { return lines_; }

  // The number the option begins with, rounded.
  Count Number(Option option) const { return RoundToWhole(LeadingDecimal(Text(option))); }
  // In a file edited by hand an option may be neither.
  bool IsYes(Option option) const { return Text(option) == "Y"; }
  bool IsNo(Option option) const { return Text(option) == "N"; }

  // These are safe to index with, whatever the file held: 2 to 4, and 0 to 9.
  int StringsInSeries() const;
  int BowlerDivisionCount() const;
  int TeamDivisionCount() const;

  // The name of the division that a record's division field holds, or that has this number.
  // One outside 1 to 9 is its own name.
  std::string BowlerDivisionName(std::string_view division) const;
  std::string TeamDivisionName(std::string_view division) const;
  const std::string& BowlerDivisionName(int number) const;
  const std::string& TeamDivisionName(int number) const;

  // The points that one match hands out when nothing is tied.
  Count PointsPerMatch() const;

 private:
  int NumberWithin(Option option, int least, int most) const;

  std::vector<std::string> lines_;
};

}  // namespace pins
