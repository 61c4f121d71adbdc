/*
 * Checks which print options a PrintFormat allows under its current choices, and how a damaged
 * format file is turned down.
 */
#include "pintally/sheets/print_format.h"

#include <gtest/gtest.h>

namespace pins::test {
namespace {

using namespace pintally;
using enum Option;

TEST(PrintFormat, RefusesOptionsThatCanHaveNoEffect) {
  PrintFormat format;
  // Holds the format by reference, so a call sees the choices made so far. The result follows the
  // order of kPrintOptions, which the expected lists must match.
  const auto refused = [&] {
    std::vector<Option> options;
    for (const OptionInfo& info : kPrintOptions) {
      if (!format.Allows(info.option)) options.push_back(info.option);
    }
    return options;
  };
  EXPECT_TRUE(refused().empty());

  // "00" must count as zero by its value, not its text.
  for (const Option length :
       {NumberOfAverages, NumberOfHighSeries, NumberOfHighSingles, NumberOfHighNoMarks}) {
    format.options.Set(length, "00");
  }
  EXPECT_EQ(refused(), std::vector{EnhancedAverages});

  format.options.Set(NumberOfUserDefined, "0");
  format.options.Set(PrintTeamStandings, "N");
  EXPECT_EQ(refused(), (std::vector{EnhancedAverages, PrintSpareBowlers, EnhancedTeamStandings}));

  // By team, PrintSpareBowlers is allowed again while NumberOfAverages is not; output to disk
  // rules out the page eject.
  format.Choose(SheetType::ByTeam);
  format.Choose(OutputDevice::Disk);
  EXPECT_EQ(refused(), (std::vector{NumberOfAverages, EnhancedAverages, EnhancedTeamStandings,
                                    EjectPageWhenDone}));
}

TEST(PrintFormat, RefusesADamagedFile) {
  PrintFormat format;
  // The first line must be 0 to 4 and the second 1 to 3. The last case passes with both upper
  // limits and fails because the options break off after one line.
  EXPECT_EQ(ParsePrintFormat({"5", "1"}, format), Error::BadData);
  EXPECT_EQ(ParsePrintFormat({"-1", "1"}, format), Error::BadData);
  EXPECT_EQ(ParsePrintFormat({"0", "0"}, format), Error::BadData);
  EXPECT_EQ(ParsePrintFormat({"0", "4"}, format), Error::BadData);
  EXPECT_EQ(ParsePrintFormat({"0"}, format), Error::PastEnd);
  EXPECT_EQ(ParsePrintFormat({"4", "3", "N"}, format), Error::PastEnd);
  EXPECT_TRUE(format.options.IsNo(PrintLeagueName));
}

}  // namespace
}  // namespace pins::test
