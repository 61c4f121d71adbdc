// What a text typed into a form or a grid means for a record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/records/field_values.h"
#include "league/records/options.h"
#include "league/records/records.h"

namespace pins::pinsmith {

inline constexpr std::string_view kNumberCharacters = "0123456789-";
inline constexpr std::string_view kNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ- ~()'abcdefghijklmnopqrstuvwxyz0123456789";

// The number in decimal, without blanks.
std::string IntegerText(Count number);

// The number that is the whole text, blanks around it aside. Anything else counts 0.
Count PlainNumber(std::string_view text);

// How a field of a form takes what was typed.
struct EntryRule {
  bool clearable = false;  // An empty entry is stored as "~"; otherwise it keeps the old value.
  bool capitalised = false;
};

// The text that the edit of a field starts from.
std::string_view EntryText(std::string_view stored, EntryRule rule);

// The text to store after that edit.
std::string StoredText(std::string_view stored, std::string_view typed, EntryRule rule);

// The text that the edit of a cell of a weekly record starts from.
std::string_view CellText(const TeamWeekRecord& week, TeamWeekField field);
std::string_view CellText(const BowlerWeekRecord& week, BowlerWeekField field);

// Stores what was typed into a cell, and tells whether that was a change.
bool StoreCell(TeamWeekRecord& week, TeamWeekField field, std::string_view typed);
bool StoreCell(BowlerWeekRecord& week, BowlerWeekField field, std::string_view typed);

// What a league's options and control file allow its records to hold.
struct Bounds {
  Options options;
  int places = 0;  // Of each team.
};

// Whether a cell of the owner's weekly records takes a text typed into it. A team's cells take
// digits alone, blanks aside, and a game no higher than the league's highest score for each of the
// team's places, and its handicap. A bowler's take what score entry would have stored.
FieldCheck CheckCell(const TeamRecord& team, TeamWeekField field, std::string_view typed,
                     const Bounds& bounds);
FieldCheck CheckCell(const BowlerRecord& bowler, BowlerWeekField field, std::string_view typed,
                     const Bounds& bounds);

// Sets the points, the highs and the pinfall to 0.
void ClearStandings(TeamRecord& team);

// Into byte order of the last names, then of the first names. Namesakes keep their order.
void SortBowlers(std::vector<BowlerRecord>& bowlers);

}  // namespace pins::pinsmith
