/*
 * Keeps one queue of input events for the whole program. Bytes from the terminal pass through the
 * decoder, and the events they complete are filtered, given screen positions and queued. A wait
 * alternates between searching that queue and receiving more, while a poll stops as soon as
 * nothing is ready. The watch in force when an event arrives decides whether a pointer move is
 * queued at all.
 */
#include "platform/input.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <utility>

#include "platform/input_decoder.h"
#include "platform/posix.h"
#include "platform/terminal.h"
#include "platform/tty.h"
#include "platform/window.h"

namespace pins {
namespace {

using std::chrono::minutes;
using std::chrono::nanoseconds;
using std::chrono::steady_clock;
using std::chrono::system_clock;
using Timeout = std::optional<nanoseconds>;

auto ThisMinute() { return std::chrono::floor<minutes>(system_clock::now()); }

class Keyboard {
 public:
  // Starts with the keys a parent program left, which no child of ours should get again.
  Keyboard() {
    for (const char key : Environment(tty::kKeysVariable)) queue_.push_back({CharacterKey(key)});
    unsetenv(tty::kKeysVariable);
  }

  // Takes the first queued event among `keys`; any event when there are no `keys`.
  std::optional<Event> Take(std::span<const Key> keys) {
    const auto found = std::ranges::find_if(queue_, [&](const Event& event) {
      return keys.empty() || std::ranges::count(keys, event.key) > 0;
    });
    if (found == queue_.end()) return std::nullopt;
    const Event event = *found;
    queue_.erase(found);
    return event;
  }

  Event Wait(std::span<const Key> keys, Watch watch) {
    watch_ = watch;
    std::optional<Event> event;
    while (!(event = Take(keys))) {
      // Queued input goes before the clock. With 10:15 stored and 10:18 now, this stores 10:18 and
      // reports one new minute, not three.
      if (watch.clock && std::exchange(minute_, ThisMinute()) != ThisMinute()) {
        return {Key::NewMinute};
      }
      if (!decoder_.Deadline()) Refresh();
      tty::ReportMotion(watch.pointer);
      // `minute_` is now the current minute, so at 10:15:40 this sleeps for at most 20 seconds.
      Receive(watch.clock ? Timeout(minute_ + minutes(1) - system_clock::now()) : std::nullopt);
    }
    // Pointer moves that arrive during a later `Delay` are then dropped, not queued.
    watch_ = {};
    NoteEndOfWait();
    return *event;
  }

  std::optional<Event> Poll(std::span<const Key> keys) {
    watch_ = {};
    std::optional<Event> event;
    while (!(event = Take(keys)) && Receive(nanoseconds(0))) continue;
    return event;
  }

  void PutBack(const Event& event) { queue_.push_front(event); }

  // Reads one byte, or ends a sequence whose rest is overdue. False when neither happened in time.
  bool Receive(Timeout timeout) {
    const auto deadline = decoder_.Deadline();
    // An unfinished sequence shortens the sleep, even an endless one, so that a lone Esc is
    // delivered without another key.
    if (deadline) {
      timeout =
          std::min<nanoseconds>(timeout.value_or(minutes(1)), *deadline - steady_clock::now());
    }
    if (const std::optional<char> byte = tty::Receive(timeout)) {
      Queue(decoder_.Feed(*byte, steady_clock::now()));
      return true;
    }
    // A timeout that ends before the deadline leaves the sequence pending for a later call to
    // finish.
    if (!deadline || steady_clock::now() < *deadline) return false;
    Queue(decoder_.GiveUp());
    return true;
  }

 private:
  void Queue(const std::vector<Event>& events) {
    for (const Event& event : events) {
      if (ScreenIsHidden() || (event.key == Key::PointerMoved && !watch_.pointer)) continue;
      queue_.push_back({event.key, ScreenPositionOf(event.pointer)});
    }
  }

  InputDecoder decoder_;
  std::deque<Event> queue_;
  Watch watch_;
  // Kept between waits, so a minute that turns while nobody waits is reported by the next clock
  // wait.
  decltype(ThisMinute()) minute_ = ThisMinute();
};

Keyboard& TheKeyboard() {
  static Keyboard keyboard;
  return keyboard;
}

}  // namespace

Event ReadEvent(Watch watch) { return TheKeyboard().Wait({}, watch); }

Event PeekEvent() {
  const Event event = ReadEvent();
  TheKeyboard().PutBack(event);
  return event;
}

std::optional<Event> PollEvent() { return TheKeyboard().Poll({}); }

Event ReadKeyAmong(std::span<const Key> keys, Watch watch) {
  return TheKeyboard().Wait(keys, watch);
}

std::optional<Event> PollKeyAmong(std::span<const Key> keys) { return TheKeyboard().Poll(keys); }

void FlushKeyboard() {
  while (PollEvent()) continue;
}

void Delay(std::chrono::milliseconds time) {
  const auto end = steady_clock::now() + time;
  while (steady_clock::now() < end) {
    Refresh();
    // Returns early on each byte, hence the loop around a fixed end time.
    TheKeyboard().Receive(end - steady_clock::now());
  }
}

}  // namespace pins
