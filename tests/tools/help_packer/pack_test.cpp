#include "tools/help_packer/pack.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/text.h"
#include "toolkit/lzhuf.h"

namespace pins::test {
namespace {

using namespace std::string_literals;

std::string Noise(int size, int alphabet) {
  std::minstd_rand random;
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() % alphabet);
  return bytes;
}

TEST(Packing, AndUnpackingReturnsTheInput) {
  // The 70,000 bytes of noise are as many symbols, which halve the tree three times.
  for (const std::string& bytes : {""s, "a"s, Repeat("ab", 5000), Noise(9000, 4), Noise(70000, 256),
                                   Repeat(Noise(4036, 256), 2), Repeat(Noise(4200, 256), 2)}) {
    const Result<std::string> unpacked = lzhuf::Unpack(lzhuf::Pack(bytes));
    ASSERT_TRUE(unpacked) << bytes.size();
    EXPECT_TRUE(*unpacked == bytes) << bytes.size();
  }
}

TEST(Packing, FindsRepeatsAcrossTheWholeWindow) {
  EXPECT_LT(lzhuf::Pack(Repeat(Noise(4000, 256), 5)).size(), 5000);
}

// In a fresh tree, node n has the parent 314 + n / 2, and its bit is n % 2. So "A" is the leaf 65
// under 346, 487, 557, 592, 610, 619, 623 and 625; the shortest match is the leaf 256 under 442,
// 535, 581, 604, 616, 622 and 625. The position 130 is 0011 000010.
TEST(Packing, KeepsToThePublishedCodes) {
  EXPECT_EQ(lzhuf::Pack("A"), "\x01\0\0\0\xE6\x80"s);
  EXPECT_EQ(*lzhuf::Unpack("\x03\0\0\0\x8C\x30\x80"s), "   ");
  EXPECT_EQ(lzhuf::kPositionCodes[4], (lzhuf::Code{0b01010, 5}));
  EXPECT_EQ(lzhuf::kPositionCodes[63], (lzhuf::Code{0xFF, 8}));
}

TEST(Unpacking, RefusesAStreamThatIsCutShort) {
  const std::string packed = lzhuf::Pack(Noise(500, 256));
  for (const int size : {0, 3, 4, 400}) {
    EXPECT_EQ(lzhuf::Unpack(packed.substr(0, size)).error(), Error::BadData) << size;
  }
}

}  // namespace
}  // namespace pins::test
