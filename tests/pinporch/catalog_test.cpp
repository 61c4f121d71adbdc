/*
 * Tests the list of leagues in memory and its reading from and writing to the bytes of the
 * configuration file.
 */
#include <gtest/gtest.h>

#include "pinporch/config.h"

namespace pins::test {
namespace {

using namespace pinporch;
using namespace std::string_literals;

const LeagueEntry kMonday{"Monday", "\\A\\", "MON"};
const LeagueEntry kTuesday{"Tuesday", "\\B\\", "TUES"};

TEST(Catalog, ACurrentLeagueGoesWithItsEntryOnlyWhenItWasSelected) {
  LeagueCatalog catalog(kMonday, {{kMonday, kTuesday}});
  catalog.DeleteCatalogLeague(0);
  EXPECT_EQ(catalog.current(), kMonday);

  catalog.SelectCatalogLeague(0);
  // Monday is put in front of the selected Tuesday. Deleting it must leave Tuesday current
  // although its index has changed.
  ASSERT_TRUE(catalog.AddCatalogLeague(kMonday));
  catalog.DeleteCatalogLeague(0);
  EXPECT_EQ(catalog.current(), kTuesday);
  catalog.DeleteCatalogLeague(0);
  EXPECT_EQ(catalog.current(), std::nullopt);
}

TEST(Catalog, KeepsTheLimitAndGrowthThatItsFileHas) {
  // A list with limit 1 and growth 258. The second league exceeds the limit, which becomes 1 + 258
  // = 259, written low byte first as 3, 1.
  Result<LeagueCatalog> catalog = ParseConfig("\0\0\xC9\0\0\0\x01\0\x02\x01\0"s);
  ASSERT_TRUE(catalog);
  EXPECT_TRUE(catalog->AddCatalogLeague(kMonday) && catalog->AddCatalogLeague(kTuesday));
  EXPECT_EQ(ConfigBytes(*catalog).substr(4, 6), "\x02\0\x03\x01\x02\x01"s);
}

TEST(Catalog, AnyFileButAWholeOneIsRefused) {
  const std::string whole = ConfigBytes({kMonday, {{kTuesday}}});
  ASSERT_TRUE(ParseConfig(whole));
  // Cuts the file at each possible length, the empty file included.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(ParseConfig(whole.substr(0, size))) << size;
  }
  // The types, each text's length, the count and the limit.
  const std::pair<int, char> damage[] = {{0, 7},   {2, 81},  {83, 80}, {163, 11},
                                         {174, 0}, {177, 9}, {178, 0}, {182, 0}};
  for (const auto& [offset, byte] : damage) {
    EXPECT_FALSE(ParseConfig(std::string(whole).replace(offset, 1, 1, byte))) << offset;
  }
}

}  // namespace
}  // namespace pins::test
