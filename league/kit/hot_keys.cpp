/*
 * Filters the hot keys and the clock out of every wait, so that callers see only the remaining
 * events. `ReadKey` passes each event to `Serve` and returns the first one that it declines; the
 * other waits are loops around `ReadKey`. `PopUp` keeps copies of the screen and its state for a
 * window that opens in the middle of such a wait.
 */
#include "league/kit/hot_keys.h"

#include <array>

#include "league/kit/database_stats.h"
#include "league/kit/drawing.h"
#include "league/kit/help.h"
#include "league/kit/name_list.h"
#include "platform/input.h"
#include "platform/scoped.h"
#include "platform/terminal.h"

namespace pins {
namespace {

void HelpKey(State& state) { ShowHelp(state, state.screen.HelpTopic); }
void BowlerNamesKey(State& state) { ShowNameList(state, NameList::Bowlers); }
void TeamNamesKey(State& state) { ShowNameList(state, NameList::Teams); }
void DatabaseStatsKey(State& state) { ShowDatabaseStats(state); }

// Ordinary keys typed meanwhile stay queued. The hot keys are dropped, lest they fire afterwards.
void PauseKey(State& state) {
  constexpr Key ResumeKey = Key::F10;
  constexpr std::array kTaken = {ResumeKey, Key::F1, Key::F2, Key::F3, Key::F4, Key::F9};
  // F9 is just a starting value that differs from F10, so that the loop is entered.
  for (Key key = Key::F9; key != ResumeKey;) {
    key = ReadKeyAmong(kTaken, {.clock = state.screen.clock_running}).key;
    if (key == Key::NewMinute) ShowClock(state);
  }
}

struct HotKey {
  Key key;
  bool HotKeys::*is_on;
  void (*handler)(State&);
};

constexpr auto kHotKeys = std::to_array<HotKey>({
    {Key::F1, &HotKeys::help, HelpKey},
    {Key::F2, &HotKeys::windows, BowlerNamesKey},
    {Key::F3, &HotKeys::windows, TeamNamesKey},
    {Key::F4, &HotKeys::windows, DatabaseStatsKey},
    {Key::F9, &HotKeys::pause, PauseKey},
});

// Returns whether the event is used up. A hot key that is switched off is declined and reaches the
// caller as an ordinary key; the clock is served regardless of the switches.
bool Serve(State& state, Key key) {
  if (key == Key::NewMinute) {
    ShowClock(state);
    return true;
  }
  const auto hot_key = std::ranges::find(kHotKeys, key, &HotKey::key);
  if (hot_key == kHotKeys.end() || !(state.screen.hot_keys.*hot_key->is_on)) return false;

  // Handlers wait through `ReadKey` themselves. With the switches off meanwhile, F1 pressed inside
  // the help window can't open a second one.
  const Scoped no_nesting(state.screen.hot_keys, {});
  hot_key->handler(state);
  return true;
}

}  // namespace

Event ReadKey(State& state) {
  while (true) {
    const Event event = ReadEvent({.clock = state.screen.clock_running});
    if (!Serve(state, event.key)) return event;
  }
}

Key WaitForKey(State& state) {
  while (true) {
    const Event event = ReadKey(state);
    if (!event.IsClick()) return event.key;
  }
}

void WaitForEnter(State& state) {
  while (WaitForKey(state) != Key::Enter) continue;
}

Key WaitForEnterOrEscape(State& state) {
  while (true) {
    const Key key = WaitForKey(state);
    if (key == Key::Enter || key == Key::Escape) return key;
  }
}

// Doesn't wait. Any other event taken here is served or lost, so a caller can't read it later.
bool EscapeWasPressed(State& state) {
  const std::optional<Event> event = PollEvent();
  return event && !Serve(state, event->key) && event->key == Key::Escape;
}

void ServePauseKey(State& state) {
  if (state.screen.hot_keys.pause && PollKeyAmong(std::array{Key::F9})) PauseKey(state);
}

PopUp::PopUp(State& state)
    : state_(state), screen_(Display()), screen_state_(state.screen), error_state_(state.error) {
  // The copies are made in the initialiser list, so the saved screen still has the old cursor.
  Display().cursor = {};
}

PopUp::~PopUp() {
  Display() = screen_;
  state_.screen = screen_state_;
  state_.error = error_state_;
  // The restored picture shows the time at which the window opened, so the clock is drawn again.
  // Its flag is the restored one, not the window's.
  if (state_.screen.clock_running) ShowClock(state_);
}

}  // namespace pins
