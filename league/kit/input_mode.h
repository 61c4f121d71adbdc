#pragma once

#include <string_view>

#include "league/records/layouts.h"

namespace pins {

// Which characters a field takes. The first thirteen are the bowler's fields; see `ModeOf`.
enum class InputMode {
  Name = 0,
  FirstName = 1,
  Sex = 2,
  Division = 3,
  TeamName = 4,
  Spare = 5,
  Digits = 6,
  Pinfall = 7,
  Average = 8,
  HighSeries = 9,
  HighSingle = 10,
  HighNoMark = 11,
  UserField = 12,
  ClubType = 90,
  Score = 91,
  AbortOrProcess = 92,
  ListLength = 93,
  AbortOrRetry = 94,
  Signed = 95,
  FileName = 96,  // A file beside the league's.
  YesNo = 97,
  LettersAndDigits = 98,
  Date = 99,
  PathName = 100,  // A file's name, and the folders before it, in the letter case typed.
};

constexpr InputMode ModeOf(BowlerFieldNumber field) { return static_cast<InputMode>(field); }

// The characters of a mode, in the form in which they are stored.
struct InputRule {
  InputMode mode;
  std::string_view characters;  // Besides the classes below.
  bool digits = false;
  bool letters = false;
  bool separators = false;
};

}  // namespace pins
