// Keyboard and mouse. Keys and clicks queue up in the order they were made.
//
// Every wait shows the screen first and then sleeps; nothing wakes it but input, a resize or, when
// it watches the clock, the start of a minute.
#pragma once

#include <chrono>
#include <optional>
#include <span>

#include "platform/keys.h"

namespace pins {

// What a wait reports besides keys and clicks.
struct Watch {
  bool clock = false;    // `Key::NewMinute`
  bool pointer = false;  // `Key::PointerMoved`
};

// Waits for the next event and takes it.
Event ReadEvent(Watch watch = {});

// Waits for the next key or click and leaves it for `ReadEvent`.
Event PeekEvent();

// Takes the next key or click if there is one already.
std::optional<Event> PollEvent();

// Takes the first of these keys out of its turn, and leaves all others queued.
Event ReadKeyAmong(std::span<const Key> keys, Watch watch = {});
std::optional<Event> PollKeyAmong(std::span<const Key> keys);

// Drops the keys and clicks made so far.
void FlushKeyboard();

// Shows the screen for this long. Input stays queued.
void Delay(std::chrono::milliseconds time);

}  // namespace pins
