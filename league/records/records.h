// The records of the league files: runs of fixed-width text fields, held byte for byte.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "league/records/layouts.h"
#include "league/records/numbers.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace pins {

// Begins the name of an empty slot, and stands for no value in the sex, team and spare fields.
inline constexpr char EmptySlotChar = '~';
inline constexpr std::string_view kNoValue = "~";

// Written over the first character of a weekly record's name to erase it.
inline constexpr char ErasedEntryChar = '$';

template <typename FieldType>
class Record {
 public:
  using Field = FieldType;
  static constexpr std::size_t kSize = Layout<Field>::kSize;
  static constexpr Field kName = Layout<Field>::kName;

  // All blanks.
  Record() { bytes_.fill(' '); }
  explicit Record(std::string_view bytes) : Record() { bytes.copy(bytes_.data(), kSize); }

  std::string_view Bytes() const { return {bytes_.data(), kSize}; }

  // The field as stored, with its padding.
  std::string_view GetField(Field field) const {
    return Bytes().substr(OffsetOf(field), WidthOf(field));
  }
  // The field without trailing blanks.
  std::string_view Text(Field field) const { return TrimRight(GetField(field)); }
  // The whole number the field begins with.
  Count Number(Field field) const { return LeadingNumber(GetField(field)); }

  // Stores the text left-aligned, padded with blanks or cut to the field's width.
  void SetField(Field field, std::string_view text) {
    LeftAligned(text, WidthOf(field)).copy(&bytes_[OffsetOf(field)], WidthOf(field));
  }
  // Stores the number, or as many 9s as fit. It is never cut.
  void SetNumber(Field field, Count number) {
    const int width = WidthOf(field);
    SetField(field, std::to_string(std::clamp(number, -Nines(width - 1), Nines(width))));
  }
  void Add(Field field, Count amount) { SetNumber(field, Number(field) + amount); }
  // Stores the number if it beats the one in the field.
  void Raise(Field field, Count number) {
    if (number > Number(field)) SetNumber(field, number);
  }

  bool IsEmptySlot() const { return GetField(kName).front() == EmptySlotChar; }
  bool IsErased() const { return GetField(kName).front() == ErasedEntryChar; }

  bool operator==(const Record&) const = default;

 private:
  std::array<char, kSize> bytes_;
};

using BowlerRecord = Record<BowlerFieldNumber>;
using TeamRecord = Record<TeamFieldNumber>;
using BowlerWeekRecord = Record<BowlerWeekField>;
using TeamWeekRecord = Record<TeamWeekField>;

// The codes that may follow the digits of a score entry.
inline constexpr std::string_view kAverageCode = "avg";   // Not bowled; the average stands in.
inline constexpr std::string_view kNoMarkCode = "hnm";    // A game without a mark.
inline constexpr std::string_view kBowledOutCode = "bo";  // Keeps the series out of the highs.
inline constexpr std::string_view kNoTeamCode = "*";      // Counts for the bowler alone.

// An empty team slot, the same in every program.
TeamRecord BlankTeam();
// An empty bowler slot as Pintally creates it, and as Pinsmith appends it.
BowlerRecord NewLeagueBowler();
BowlerRecord AppendedBowler();

// Empties the slot. Its reserved bytes stay.
void ClearBowler(BowlerRecord& bowler);

double AverageOf(const BowlerRecord& bowler);

// Stores pinfall / strings in Pintally's form. Without strings the average stays as it is.
void UpdateAverage(BowlerRecord& bowler);

enum class NameOrder { FirstLast, LastFirst };

// "First Last" or "Last, First", from a bowler's slot or weekly record.
template <typename Field>
std::string BowlerName(const Record<Field>& bowler, NameOrder order) {
  const std::string last(bowler.Text(Field::LastName));
  const std::string first(bowler.Text(Field::FirstName));
  return order == NameOrder::LastFirst ? last + ", " + first : first + " " + last;
}

// How many entries or games of a weekly record to look at, whatever it claims.
template <typename Field>
int StringsOf(const Record<Field>& week) {
  return static_cast<int>(std::clamp<Count>(week.Number(Field::StringsInSeries), 0, kMostStrings));
}

// "mm-dd-yyyy"
std::string DateText(const DateTime& date);

}  // namespace pins
