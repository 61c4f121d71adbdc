/*
 * Checks how each key moves the bar and scrolls the window of a pick list.
 */
#include "pinporch/pick_list.h"

#include <gtest/gtest.h>

namespace pins::test {
namespace {

TEST(PickWindow, MovesOverTwentyItemsInSixteenLines) {
  using Place = std::pair<int, int>;  // The top item and the bar's line.
  // The chosen item is the top plus the bar's line, so {4, 15} and {16, 3} are both item 19, the
  // last, where Down does nothing. The bar moves within the window first, and the list scrolls
  // once it is at an edge.
  const std::tuple<Place, Key, Place> cases[] = {
      {{0, 0}, Key::Up, {0, 0}},        {{2, 3}, Key::Up, {2, 2}},
      {{2, 0}, Key::Up, {1, 0}},        {{0, 14}, Key::Down, {0, 15}},
      {{0, 15}, Key::Down, {1, 15}},    {{4, 15}, Key::Down, {4, 15}},
      {{16, 3}, Key::Down, {16, 3}},    {{0, 0}, Key::PageDown, {16, 0}},
      {{1, 2}, Key::PageDown, {15, 0}}, {{0, 4}, Key::PageDown, {0, 4}},
      {{4, 15}, Key::PageUp, {3, 0}},   {{2, 9}, Key::PageUp, {0, 0}},
      {{3, 5}, Key::Home, {0, 0}},      {{16, 1}, Key::End, {4, 15}},
  };
  for (const auto& [from, key, to] : cases) {
    pinporch::PickWindow window{20, 16, from.first, from.second};
    window.Move(key);
    EXPECT_EQ(Place(window.top, window.bar), to) << "from " << from.first << ", " << from.second;
  }
}

}  // namespace
}  // namespace pins::test
