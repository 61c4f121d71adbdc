#include "tests/package/package.h"

#include <cstdlib>
#include <filesystem>

namespace pins::test {

void CopySample(const Scratch& scratch, const std::string& below) {
  std::filesystem::create_directories(scratch.Path(below));
  std::filesystem::copy(SAMPLE_DIR, scratch.Path(below));
}

void ExpectSampleLoads(const Scratch& scratch) {
  Session pintally(scratch, "pintally", {"/F:SAMPLE"});
  pintally.Answer("'Enter' to Start", "{Enter}").Expect("Options/Defaults");
}

int Rounds() {
  const char* rounds = std::getenv("PINTALLY_ROUNDS");
  return rounds ? std::atoi(rounds) : 1;
}

}  // namespace pins::test
