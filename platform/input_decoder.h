// Turns the bytes a terminal sends into keys and clicks. For platform/ only.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace pins {

class InputDecoder {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // Takes the next byte. Returns the events it completes, in order.
  std::vector<Event> Feed(char byte, Time now);

  // When to stop waiting for the rest of a sequence that has begun; nothing when none has.
  std::optional<Time> Deadline() const;
  // What the unfinished sequence counts as once its deadline has passed.
  std::vector<Event> GiveUp();

 private:
  void Take(char byte);
  // Ends the unfinished sequence before its time.
  void BreakOff();
  bool BreaksSequence(char byte) const;
  bool SequenceComplete() const;
  std::optional<Event> Decode(std::string_view sequence);
  std::optional<Event> DecodeControlSequence(std::string_view body);
  std::optional<Event> DecodeMouse(int code, Position at, bool released);

  std::string pending_;
  Time last_byte_;
  std::vector<Event> ready_;
  std::optional<Event> pressed_;  // The click that the next release completes.
  Time clicks_count_from_;        // A click before this only gives the window its focus.
};

}  // namespace pins
