/*
 * Holds the table of a league's options and reads typed values out of their stored text. Every
 * option is kept as a line of text; the constructor fills the lines from the table's defaults, and
 * ReadOptions may then set them from a file. Stored text can therefore hold anything, and the
 * getters here bring counts into range when they are asked for, without changing the line itself.
 * Division names are options too, looked up by the division's number.
 */
#include "league/records/options.h"

#include <algorithm>
#include <array>

#include "league/records/layouts.h"

namespace pins {
namespace {

using enum OptionPage;
using enum OptionKind;

// Each row gives an option, the page it belongs to, its label, the kind of value it takes and its
// default as text. The constructor goes by the option named in the row and not by the row's
// position, so the place of a row does not decide which line its default lands in. The blanks
// inside the labels are part of the text and pad those of a page to one width.
constexpr auto kOptionTable = std::to_array<OptionInfo>({
    {Option::MaximumStringScore, General, " Maximum String Score    ", StringMaximum, "300"},
    {Option::MaximumHighNoMark, General, " Maximum High No Mark    ", NoMarkMaximum, "100"},
    {Option::RoundSheetAverages, General, " Round Averages          ", YesNo, "N"},
    {Option::SaveBowlerStats, General, " Save Stats/Club to Disk ", YesNo, "N"},
    {Option::SaveTeamStats, General, " Save Team Stats to Disk ", YesNo, "N"},
    {Option::StringsInSeries, General, " Nbr. Strings in Series  ", Strings, "3"},
    {Option::PrintLastNameFirst, General, " Print Last, First Name  ", YesNo, "Y"},

    {Option::PrintLeagueName, Printout, " Print League Name       ", YesNo, "Y"},
    {Option::NumberOfAverages, Printout, " Number of AVERAGES      ", ListLength, "*"},
    {Option::EnhancedAverages, Printout, " Enhanced AVERAGES       ", YesNo, "N"},
    {Option::PrintSpareBowlers, Printout, " Print Spare Bowlers     ", YesNo, "Y"},
    {Option::NumberOfHighSeries, Printout, " Number of HIGH SERIES   ", ListLength, "3"},
    {Option::NumberOfHighSingles, Printout, " Number of HIGH SINGLES  ", ListLength, "3"},
    {Option::NumberOfHighNoMarks, Printout, " Number of HIGH NO MARKS ", ListLength, "3"},
    {Option::NumberOfUserDefined, Printout, " Number of USER DEFINED  ", ListLength, "2"},
    {Option::PrintClubScores, Printout, " Print CLUB Scores       ", YesNo, "N"},
    {Option::PrintTeamStandings, Printout, " Print TEAM STANDINGS    ", YesNo, "Y"},
    {Option::EnhancedTeamStandings, Printout, " Enhanced TEAM STANDINGS ", YesNo, "N"},
    {Option::EjectPageWhenDone, Printout, " Eject Page When Done    ", YesNo, "Y"},

    {Option::PointsPerString, Points, " Points Per String Total ", PointValue, "2"},
    {Option::PointsPerStringTie, Points, " Points Per String Tie   ", PointValue, "1"},
    {Option::PointsPerSeries, Points, " Points Per Series Total ", PointValue, "2"},
    {Option::PointsPerSeriesTie, Points, " Points Per Series Tie   ", PointValue, "1"},

    {Option::LadiesClubMinimum, Club, " Ladies Minimum Score    ", Score, "375"},
    {Option::MensClubMinimum, Club, " Men's Minimum Score     ", Score, "400"},
    {Option::ClubType, Club, " Club Type               ", ClubType, "T"},

    {Option::SortTeamByAverage, CaptainSheet, " Sort Team by Average    ", YesNo, "Y"},
    {Option::RoundEntryAverages, CaptainSheet, " Round Averages          ", YesNo, "N"},
    {Option::TeamSingleByGross, CaptainSheet, " Team Single by GROSS    ", YesNo, "N"},
    {Option::TeamTotalByGross, CaptainSheet, " Team Total  by GROSS    ", YesNo, "N"},
    {Option::AwardPointsByGross, CaptainSheet, " Award Points by GROSS   ", YesNo, "N"},

    {Option::UserFieldTitle, UserField, " USER Field Title        ", Title, "BOWLER - 69's  "},
    {Option::UserFieldIsActual, UserField, " USER Field Type Actual? ", YesNo, "N"},

    {Option::BowlerDivisions, Divisions, " # of Bowler Divisions   ", DivisionCount, "1"},
    {Option::TeamDivisions, Divisions, " # of Team Divisions     ", DivisionCount, "1"},
    {Option::PrintByDivision, Divisions, " Print by Division       ", YesNo, "N"},
    {Option::AllowInterdivisionPlay, Divisions, " Allow Interdivision Play", YesNo, "N"},

    {BowlerDivisionOption(1), BowlerDivisionNames, "  Division 1 Name   ", DivisionName, "1"},
    {BowlerDivisionOption(2), BowlerDivisionNames, "  Division 2 Name   ", DivisionName, "2"},
    {BowlerDivisionOption(3), BowlerDivisionNames, "  Division 3 Name   ", DivisionName, "3"},
    {BowlerDivisionOption(4), BowlerDivisionNames, "  Division 4 Name   ", DivisionName, "4"},
    {BowlerDivisionOption(5), BowlerDivisionNames, "  Division 5 Name   ", DivisionName, "5"},
    {BowlerDivisionOption(6), BowlerDivisionNames, "  Division 6 Name   ", DivisionName, "6"},
    {BowlerDivisionOption(7), BowlerDivisionNames, "  Division 7 Name   ", DivisionName, "7"},
    {BowlerDivisionOption(8), BowlerDivisionNames, "  Division 8 Name   ", DivisionName, "8"},
    {BowlerDivisionOption(9), BowlerDivisionNames, "  Division 9 Name   ", DivisionName, "9"},

    {TeamDivisionOption(1), TeamDivisionNames, "  Division 1 name   ", DivisionName, "1"},
    {TeamDivisionOption(2), TeamDivisionNames, "  Division 2 Name   ", DivisionName, "2"},
    {TeamDivisionOption(3), TeamDivisionNames, "  Division 3 Name   ", DivisionName, "3"},
    {TeamDivisionOption(4), TeamDivisionNames, "  Division 4 Name   ", DivisionName, "4"},
    {TeamDivisionOption(5), TeamDivisionNames, "  Division 5 Name   ", DivisionName, "5"},
    {TeamDivisionOption(6), TeamDivisionNames, "  Division 6 Name   ", DivisionName, "6"},
    {TeamDivisionOption(7), TeamDivisionNames, "  Division 7 Name   ", DivisionName, "7"},
    {TeamDivisionOption(8), TeamDivisionNames, "  Division 8 Name   ", DivisionName, "8"},
    {TeamDivisionOption(9), TeamDivisionNames, "  Division 9 Name   ", DivisionName, "9"},
});
// One option has no row, hence the - 1. The check compares only the number of rows: an option
// listed twice in place of another would still pass. A new option needs its row here, or the build
// stops.
static_assert(kOptionTable.size() == kOptionCount - 1);

// True for exactly one character from '1' to '9'; "0", "10" and an empty text are not numbers of a
// division. The callers depend on this when they subtract '0' from the first character.
bool IsNumbered(std::string_view division) {
  return division.size() == 1 && division.front() >= '1' && division.front() <= '9';
}

}  // namespace

// The span views a constant that lasts as long as the program, so callers may keep it.
std::span<const OptionInfo> OptionTable() { return kOptionTable; }

// The lines are made first, one for each option, so that Set has a place to write to. The option
// without a row gets no default and keeps the line it was created with.
Options::Options() : lines_(kOptionCount) {
  for (const OptionInfo& info : OptionTable()) Set(info.option, info.default_value);
}

// A stored 7 counts as 4 and a stored 1 as 2. Weekly records have four fields for strings, so code
// that loops up to this count stays inside them.
int Options::StringsInSeries() const {
  return NumberWithin(Option::StringsInSeries, kFewestStrings, kMostStrings);
}

// Zero is allowed here, unlike for strings, so a caller that divides by the count or takes the
// first division has to allow for it.
int Options::BowlerDivisionCount() const {
  return NumberWithin(Option::BowlerDivisions, 0, kMostDivisions);
}

int Options::TeamDivisionCount() const {
  return NumberWithin(Option::TeamDivisions, 0, kMostDivisions);
}

std::string Options::BowlerDivisionName(std::string_view division) const {
  // A digit becomes the number that the other overload looks up: "3" gives 3 and the name stored
  // for division 3. Other text, an empty one included, comes back unchanged, so a record with an
  // odd division still prints something. The result is a copy in both cases.
  return IsNumbered(division) ? BowlerDivisionName(division.front() - '0') : std::string(division);
}

std::string Options::TeamDivisionName(std::string_view division) const {
  return IsNumbered(division) ? TeamDivisionName(division.front() - '0') : std::string(division);
}

// The number is not checked here and has to be from 1 to 9. The reference leads to the option's
// own text, so it must not outlive these options, and setting the option again changes what it
// shows.
const std::string& Options::BowlerDivisionName(int number) const {
  return Text(BowlerDivisionOption(number));
}

const std::string& Options::TeamDivisionName(int number) const {
  return Text(TeamDivisionOption(number));
}

// The points for winning every string and the series; the values for ties play no part. With the
// defaults this is 3 * 2 + 2 = 8. Fractions are added up first and rounded once at the end, a half
// to the even number: three strings at 1.5 and a series at 0 make 4.5 and so 4.
Count Options::PointsPerMatch() const {
  return RoundToWhole(StringsInSeries() * LeadingDecimal(Text(Option::PointsPerString)) +
                      LeadingDecimal(Text(Option::PointsPerSeries)));
}

int Options::NumberWithin(Option option, int least, int most) const {
  // Clamping happens in the 64-bit type, before the cast, so a large stored number ends at the
  // limit and is not cut down to some other int. least must not exceed most, or clamp is
  // undefined.
  return static_cast<int>(std::clamp<Count>(Number(option), least, most));
}

}  // namespace pins
