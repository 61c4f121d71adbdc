// The fields of the four kinds of fixed record. They lie side by side in the order given here.
#pragma once

#include <array>
#include <cstddef>

namespace pins {

// How many strings a series may have. A weekly record has room for the most.
inline constexpr int kFewestStrings = 2;
// Raising this takes new fields in both weekly records: with only four of each, EntryField(4)
// would name SeriesPins and PointsField(4) would name TotalPoints.
inline constexpr int kMostStrings = 4;

// The order of the enumerators is the order on disk, and each one pairs with the width at the same
// place in BowlerFieldWidths. Moving one without the other shifts every field after it.
enum class BowlerFieldNumber {
  LastName = 0,
  FirstName,
  Sex,
  Division,
  Team,
  Spare,
  Strings,
  Pinfall,
  Average,
  HighSeries,
  HighSingle,
  HighNoMark,
  UserField,
};

// Counts from 1, unlike the other three enumerations; Layout's kFirst takes that difference out
// wherever a field becomes an index.
enum class TeamFieldNumber {
  Name = 1,
  Division,
  Handicap,
  PointsWon,
  PointsLost,
  HighSingle,
  HighSeries,
  Pinfall,
};

enum class BowlerWeekField {
  Date,
  LastName,
  FirstName,
  Sex,
  Division,
  StringsInSeries,
  StringsCounted,
  Entry1,
  Entry2,
  Entry3,
  Entry4,
  SeriesPins,
};

enum class TeamWeekField {
  Date,
  Name,
  StringsInSeries,
  Points1,
  Points2,
  Points3,
  Points4,
  TotalPoints,
  Game1,
  Game2,
  Game3,
  Game4,
};

inline constexpr std::array BowlerFieldWidths = {14, 14, 1, 1, 14, 1, 4, 6, 14, 3, 3, 3, 3};
inline constexpr std::array TeamFieldWidths = {14, 1, 3, 4, 4, 4, 5, 7};

// Declared without a body, so using a field type that has no specialization fails to compile.
template <typename Field>
struct Layout;

template <>
struct Layout<BowlerFieldNumber> {
  static constexpr auto kFirst = BowlerFieldNumber::LastName;
  static constexpr auto kName = BowlerFieldNumber::LastName;
  static constexpr auto kWidths = BowlerFieldWidths;
  static constexpr std::size_t kSize = 128;  // The last 47 bytes are reserved.
};

template <>
struct Layout<TeamFieldNumber> {
  static constexpr auto kFirst = TeamFieldNumber::Name;
  static constexpr auto kName = TeamFieldNumber::Name;
  static constexpr auto kWidths = TeamFieldWidths;
  // Exactly the sum of the widths: 14 + 1 + 3 + 4 + 4 + 4 + 5 + 7. No bytes are reserved, so a
  // wider field changes the record size, and with it the place of every later record in a file.
  static constexpr std::size_t kSize = 42;
};

template <>
struct Layout<BowlerWeekField> {
  static constexpr auto kFirst = BowlerWeekField::Date;
  static constexpr auto kName = BowlerWeekField::LastName;
  static constexpr std::array kWidths = {10, 14, 14, 1, 1, 1, 1, 6, 6, 6, 6, 4};
  // The widths add up to this: 38 for the date and names, 4 for the single characters, 24 for the
  // entries and 4 for the pins.
  static constexpr std::size_t kSize = 70;
};

template <>
struct Layout<TeamWeekField> {
  static constexpr auto kFirst = TeamWeekField::Date;
  static constexpr auto kName = TeamWeekField::Name;
  static constexpr std::array kWidths = {10, 14, 1, 1, 1, 1, 1, 2, 4, 4, 4, 4};
  static constexpr std::size_t kSize = 47;
};

template <typename Field>
inline constexpr int kFieldCount = static_cast<int>(Layout<Field>::kWidths.size());

// The field's place in its record, from 0.
template <typename Field>
constexpr int IndexOf(Field field) {
  return static_cast<int>(field) - static_cast<int>(Layout<Field>::kFirst);
}

// The inverse of IndexOf. The index is not checked, so it must lie from 0 to kFieldCount - 1.
template <typename Field>
constexpr Field FieldAt(int index) {
  return static_cast<Field>(static_cast<int>(Layout<Field>::kFirst) + index);
}

template <typename Field>
constexpr std::array<Field, kFieldCount<Field>> AllFields() {
  std::array<Field, kFieldCount<Field>> fields{};
  for (int i = 0; i < kFieldCount<Field>; ++i) fields[i] = FieldAt<Field>(i);
  return fields;
}

template <typename Field>
constexpr int WidthOf(Field field) {
  return Layout<Field>::kWidths[IndexOf(field)];
}

// Adds up the widths of the fields before this one. Handicap in a team record has index 3 - 1 = 2,
// so it starts at byte 14 + 1 = 15.
template <typename Field>
constexpr int OffsetOf(Field field) {
  int offset = 0;
  for (int i = 0; i < IndexOf(field); ++i) offset += Layout<Field>::kWidths[i];
  return offset;
}

// The fields that come once for each string, which counts from 0.
constexpr BowlerWeekField EntryField(int string) {
  // Relies on Entry1 to Entry4 standing next to each other in the enumeration; the two functions
  // below need the same of their fields.
  return FieldAt<BowlerWeekField>(IndexOf(BowlerWeekField::Entry1) + string);
}
constexpr TeamWeekField PointsField(int string) {
  return FieldAt<TeamWeekField>(IndexOf(TeamWeekField::Points1) + string);
}
constexpr TeamWeekField GameField(int string) {
  return FieldAt<TeamWeekField>(IndexOf(TeamWeekField::Game1) + string);
}

}  // namespace pins
