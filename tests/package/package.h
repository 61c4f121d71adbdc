// What the tests of the whole package share.
#pragma once

#include <string>
#include <vector>

#include "tests/support/session.h"

namespace pins::test {

// One step of a dialogue: what the screen shows, and what is typed then.
struct Step {
  std::string prompt;
  std::string keys;
};
using Dialogue = std::vector<Step>;

// Puts the sample league, SAMPLE, into the directory, or into one below it, which it makes.
void CopySample(const Scratch& scratch, const std::string& below = "");

// Starts Pintally on the sample league and expects to get to its main menu.
void ExpectSampleLoads(const Scratch& scratch);

// How often a test with random input goes round: once, or as often as PINTALLY_ROUNDS says.
int Rounds();

}  // namespace pins::test
