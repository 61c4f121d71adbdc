#include "platform/input_decoder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text.h"

namespace pins {
namespace {

using namespace std::chrono_literals;

constexpr char kEscape = '\x1b';
constexpr char kRubOut = '\x7f';
constexpr auto kLoneEscapeTime = 35ms;
constexpr auto kSequenceTime = 500ms;
constexpr auto kFocusClickTime = 100ms;

// The second parameter of a key's sequence.
constexpr int kNoModifier = 1;
constexpr int kAltModifier = 3;
constexpr int kCtrlModifier = 5;

// A key is known by the last character of its sequence, or by a number before a "~".
struct KeyForm {
  char last;
  std::array<int, 2> numbers;
  Key plain;
  Key with_ctrl = Key::Unknown;
  Key with_alt = Key::Unknown;
};

constexpr auto kKeyForms = std::to_array<KeyForm>({
    {'A', {}, Key::Up},
    {'B', {}, Key::Down},
    {'C', {}, Key::Right, Key::CtrlRight},
    {'D', {}, Key::Left, Key::CtrlLeft},
    {'H', {1, 7}, Key::Home, Key::CtrlHome},
    {'F', {4, 8}, Key::End, Key::CtrlEnd},
    {'M', {}, Key::Enter},
    {'Z', {}, Key::ShiftTab},
    {0, {2}, Key::Insert},
    {0, {3}, Key::Delete},
    {0, {5}, Key::PageUp, Key::CtrlPageUp},
    {0, {6}, Key::PageDown, Key::CtrlPageDown},
    {'P', {11}, Key::F1, Key::Unknown, Key::AltF1},
    {'Q', {12}, Key::F2},
    {'R', {13}, Key::F3},
    {'S', {14}, Key::F4},
    {0, {15}, Key::F5},
    {0, {17}, Key::F6},
    {0, {18}, Key::F7},
    {0, {19}, Key::F8},
    {0, {20}, Key::F9},
    {0, {21}, Key::F10},
});

using Parameters = std::array<int, 3>;

Parameters ParseParameters(std::string_view text) {
  Parameters parameters{};
  std::size_t index = 0;
  for (const char c : text) {
    if (c == ';' && ++index == parameters.size()) break;
    if (IsDigit(c)) parameters[index] = std::min(parameters[index] * 10 + c - '0', 9999);
  }
  return parameters;
}

Key FindKey(char last, int number, int modifier) {
  for (const KeyForm& form : kKeyForms) {
    const bool numbered =
        last == '~' && number != 0 && std::ranges::count(form.numbers, number) > 0;
    if (form.last != last && !numbered) continue;
    if (modifier <= kNoModifier) return form.plain;
    if (modifier == kCtrlModifier) return form.with_ctrl;
    if (modifier == kAltModifier) return form.with_alt;
  }
  return Key::Unknown;
}

Key PlainKey(int code) {
  if (code == kRubOut) return Key::Backspace;
  if (code == '\n') return Key::Enter;  // An Enter typed before the program took the terminal.
  return code > 0 && code < kRubOut ? static_cast<Key>(code) : Key::Unknown;
}

constexpr bool IsAscii(char byte) { return (byte & 0x80) == 0; }
constexpr bool IsControl(char byte) { return (byte & 0xE0) == 0; }

// How many bytes the character that starts with `lead` has.
std::size_t Utf8Length(char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return (lead & 0xF8) == 0xF0 ? 4 : 1;
}

}  // namespace

std::optional<Event> InputDecoder::Feed(char byte, Time now) {
  last_byte_ = now;
  if (BreaksSequence(byte)) {
    const Event broken = GiveUp();
    left_over_ = Feed(byte, now);
    return broken;
  }
  pending_ += byte;
  if (!SequenceComplete()) return std::nullopt;
  return Decode(std::exchange(pending_, {}));
}

std::optional<InputDecoder::Time> InputDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  return last_byte_ + (pending_.size() == 1 ? kLoneEscapeTime : kSequenceTime);
}

Event InputDecoder::GiveUp() {
  return {std::exchange(pending_, {}) == "\x1b" ? Key::Escape : Key::Unknown};
}

std::optional<Event> InputDecoder::TakeLeftOver() { return std::exchange(left_over_, {}); }

bool InputDecoder::BreaksSequence(char byte) const {
  if (pending_.empty()) return false;
  if (pending_ == "\x1b" && byte == '\t') return false;  // The Linux console's Shift-Tab.
  return IsControl(byte) || (pending_.front() != kEscape && IsAscii(byte));
}

bool InputDecoder::SequenceComplete() const {
  const std::size_t size = pending_.size();
  if (pending_.front() != kEscape) return size == Utf8Length(pending_.front());
  if (size == 1) return false;
  if (pending_[1] != '[' && pending_[1] != 'O') return size == 1 + Utf8Length(pending_[1]);
  if (pending_.starts_with("\x1b[[")) return size == 4;
  if (pending_.starts_with("\x1b[M")) return size == 6;
  return size > 2 && pending_.back() >= '@';
}

std::optional<Event> InputDecoder::Decode(std::string_view sequence) {
  if (sequence.front() != kEscape) return Event{PlainKey(sequence.front())};

  const std::string_view body = sequence.substr(2);
  switch (const char kind = sequence[1]) {
    case '[': return DecodeControlSequence(body);
    case 'O': {
      const Parameters parameters = ParseParameters(body);
      return Event{FindKey(body.back(), 0, std::max(parameters[0], parameters[1]))};
    }
    case '\t': return Event{Key::ShiftTab};
    default: return Event{IsLetter(kind) ? AltKey(UpperCase(kind)) : Key::Unknown};
  }
}

std::optional<Event> InputDecoder::DecodeControlSequence(std::string_view body) {
  const auto [first, second, third] = ParseParameters(body);
  const char last = body.back();

  if (body == "I" || body == "O") {
    clicks_count_from_ = body == "I" ? last_byte_ + kFocusClickTime : Time::max();
    return std::nullopt;
  }
  if (body.front() == '<') return DecodeMouse(first, {third, second}, last == 'm');
  if (body.front() == 'M') {  // The older mouse report: three bytes, each 32 above its value.
    const auto value = [&](int i) { return static_cast<unsigned char>(body[i]) - 32; };
    return DecodeMouse(value(1), {value(3), value(2)}, value(1) == 3);
  }
  if (body.front() == '[') {  // The Linux console's F1 to F5.
    return Event{last >= 'A' && last <= 'E' ? FindKey('~', 11 + last - 'A', 0) : Key::Unknown};
  }
  if (last == 'u') return Event{second <= kNoModifier ? PlainKey(first) : Key::Unknown};
  return Event{FindKey(last, first, second)};
}

std::optional<Event> InputDecoder::DecodeMouse(int code, Position at, bool released) {
  constexpr int kMotionBit = 32;
  constexpr int kWheel = 64;
  constexpr int kLeftButton = 0;
  constexpr int kRightButton = 2;

  if (code >= kWheel) return std::nullopt;
  if ((code & kMotionBit) != 0) return Event{Key::PointerMoved, at};
  if (released) return std::exchange(pressed_, {});

  const bool gives_focus = last_byte_ < std::exchange(clicks_count_from_, {});
  const int button = code & 3;
  pressed_.reset();
  if (!gives_focus && button == kLeftButton) pressed_ = {Key::LeftClick, at};
  if (!gives_focus && button == kRightButton) pressed_ = {Key::RightClick, at};
  return std::nullopt;
}

}  // namespace pins
