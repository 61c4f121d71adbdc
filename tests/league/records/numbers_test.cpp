#include "league/records/numbers.h"

#include <gtest/gtest.h>

namespace pins::test {
namespace {

TEST(Numbers, AreReadFromTheFrontOfAText) {
  const struct {
    std::string_view text;
    Count whole;
    double decimal;
  } cases[] = {
      {"", 0, 0},
      {"avg", 0, 0},
      {" 187avg", 187, 187},
      {"+5 ", 5, 5},
      {"-12", -12, -12},
      {"1/2", 1, 1},
      {"186.75", 186, 186.75},
      {".5", 0, .5},
      {"1e3", 1, 1},
      {"--4", 0, 0},
      {"99999999999999999999999", 999999999, 999999999},
  };
  for (const auto& [text, whole, decimal] : cases) {
    EXPECT_EQ(LeadingNumber(text), whole) << text;
    EXPECT_EQ(LeadingDecimal(text), decimal) << text;
  }
}

TEST(Numbers, CentringTakesHalvesToEven) {
  EXPECT_EQ(CentredColumn(21), 30);
  EXPECT_EQ(CentredColumn(23), 28);
}

TEST(Numbers, HaveTheirTexts) {
  const std::pair<std::string, std::string_view> cases[] = {
      {NumberText(12), " 12"},
      {NumberText(-3), "-3"},
      {RealText(0), " 0"},
      {RealText(100), " 100"},
      {RealText(.5F), " .5"},
      {RealText(156.33F), " 156.33"},
      {RealText(-186.6F), "-186.6"},
      {FormatNumber(115.25, "###.#"), "115.3"},
      {FormatNumber(0, "###.###"), "  0.000"},
      {FormatNumber(2.5, "##"), " 2"},
      {FormatNumber(999.96, "###.#"), "%1000.0"},
      {FormatNumber(-1, "#"), "%-1"},
      {QuotientText(2307, 20, 1), "115.4"},
      {ShortAverageText(540, 3), "180"},
      {ShortAverageText(1681, 9), "186.7777777777"},
      {ShortAverageText(1501, 10), "150.1"},
      {ShortAverageText(801, 10), "80.1"},
      {ShortAverageText(999, 10), "99.9"},
      {ShortAverageText(0, 3), "0"},
      {LongAverageText(1681, 9), "186.7777777778"},
      {LongAverageText(540, 3), "180.0000000000"},
      {LongAverageText(0, 0), "0.0000000000"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace pins::test
