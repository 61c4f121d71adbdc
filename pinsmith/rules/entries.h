// What a text typed into a form or a grid means for a record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// Sets the points, the highs and the pinfall to 0.
void ClearStandings(TeamRecord& team);

// Into byte order of the last names, then of the first names. Namesakes keep their order.
void SortBowlers(std::vector<BowlerRecord>& bowlers);

}  // namespace pins::pinsmith
