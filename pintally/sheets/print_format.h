// What the user settles before an average sheet is printed, and may save for next week.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/print/destination.h"
#include "league/records/league.h"
#include "platform/result.h"

namespace pins::pintally {

inline constexpr std::string_view PrintFormatFile = ".FMT";

enum class SheetType { ByAverage = 1, ByTeam, ByName, BowlerDatabase, TeamDatabase };

constexpr bool IsDatabase(SheetType type) { return type >= SheetType::BowlerDatabase; }

constexpr OptionInfo YesNoOption(Option option, std::string_view label) {
  return {option, OptionPage::Printout, label, OptionKind::YesNo};
}
constexpr OptionInfo ListOption(Option option, std::string_view label) {
  return {option, OptionPage::Printout, label, OptionKind::ListLength};
}

// In the order of their menu and of a format's file.
inline constexpr auto kPrintOptions = std::to_array<OptionInfo>({
    YesNoOption(Option::PrintLeagueName, " Print League Name       "),
    YesNoOption(Option::PrintByDivision, " Print by Division       "),
    YesNoOption(Option::RoundSheetAverages, " Round Averages          "),
    ListOption(Option::NumberOfAverages, " Number of AVERAGES      "),
    YesNoOption(Option::EnhancedAverages, " Enhanced AVERAGES       "),
    YesNoOption(Option::PrintSpareBowlers, " Print SPARES            "),
    ListOption(Option::NumberOfHighSeries, " Number of HIGH SERIES   "),
    ListOption(Option::NumberOfHighSingles, " Number of HIGH SINGLES  "),
    ListOption(Option::NumberOfHighNoMarks, " Number of HIGH NO MARKS "),
    ListOption(Option::NumberOfUserDefined, " Number of USER DEFINED  "),
    YesNoOption(Option::PrintClubScores, " Print CLUB Scores       "),
    YesNoOption(Option::PrintTeamStandings, " Print TEAM STANDINGS    "),
    YesNoOption(Option::EnhancedTeamStandings, " Enhanced TEAM STANDINGS "),
    YesNoOption(Option::EjectPageWhenDone, " Eject PAGE When Done    "),
});

// A copy of the league's options in which those above may be changed. It is never written back.
using PrintOptionList = Options;

// Whether the list whose length this option gives is left out.
bool IsListOff(const PrintOptionList& options, Option length);

struct PrintFormat {
  SheetType type = SheetType::ByAverage;
  OutputDevice device = OutputDevice::Printer;
  PrintOptionList options;

  // These also switch off the options that the choice rules out.
  void Choose(SheetType chosen);
  void Choose(OutputDevice chosen);

  // A database has no options menu: it ejects its page when the league's options say so.
  void SetUpDatabase(bool by_division, const Options& league_options);

  // False for an option that can have no effect as things stand.
  bool Allows(Option option) const;
};

std::string PrintFormatText(const PrintFormat& format);

// Takes the items of a format's file over `format`. An unknown sheet type or device is `BadData`;
// a short file leaves the later options as they are and is `PastEnd`.
Error ParsePrintFormat(const std::vector<std::string>& items, PrintFormat& format);

}  // namespace pins::pintally
