#include <gmock/gmock.h>

#include <regex>

#include "league/kit/topics.h"
#include "league/records/files.h"
#include "tests/support/session.h"
#include "toolkit/help_page.h"
#include "toolkit/lzhuf.h"
#include "tools/help_packer/source.h"

namespace pins::test {
namespace {

// Every number that the enumeration of topics names, and the option pages that follow the first.
std::vector<int> Topics() {
  std::vector<int> topics;
  const Result<std::vector<std::string>> lines = ReadLines(TOPICS_HEADER);
  for (const std::string& line : *lines) {
    std::smatch number;
    if (std::regex_search(line, number, std::regex(R"(= (\d+),)"))) {
      topics.push_back(std::stoi(number[1]));
    }
  }
  for (const OptionInfo& option : OptionTable()) {
    topics.push_back(static_cast<int>(Topic::FirstOptionPage) + static_cast<int>(option.page));
  }
  return topics;
}

TEST(Help, EveryTopicHasATextThatFitsItsWindow) {
  ASSERT_THAT(Topics(), testing::Contains(static_cast<int>(Topic::SeasonStart)));
  for (const int topic : Topics()) {
    const std::string name = "HELP" + std::to_string(topic) + ".TXT";
    const auto lines = ReadLines(ProgramPath("../share/pintally/" + name));
    EXPECT_NE(lines->size() % 18, 0U) << name << " is missing, or would end on an empty page";
    EXPECT_THAT(*lines, testing::Each(testing::SizeIs(testing::Le(76U)))) << name;
  }
}

TEST(Help, PinsmithUnpacksEveryPageOfItsPlainText) {
  const HelpSource source = ParseHelpSource(*ReadFile(PINSMITH_HELP_TEXT));
  const Result<std::string> pages =
      lzhuf::Unpack(*ReadFile(ProgramPath("../share/pintally/pinsmith.hlp")));
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), source.pages.size() * HelpPage::kRecordSize);
  for (std::size_t i = 0; i < source.pages.size(); ++i) {
    const std::string_view record =
        std::string_view(*pages).substr(i * HelpPage::kRecordSize, HelpPage::kRecordSize);
    EXPECT_EQ(RestoreHelpText(record), source.pages[i]) << "page " << i + 1;
  }
}

}  // namespace
}  // namespace pins::test
