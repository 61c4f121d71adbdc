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
constexpr int kShiftModifier = 2;
constexpr int kAltModifier = 3;
constexpr int kCtrlModifier = 5;
constexpr int kCtrlShiftModifier = 6;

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

// rxvt-unicode ends a numbered key with one of these in place of "~" and a second parameter.
int RxvtModifier(char last) {
  switch (last) {
    case '^': return kCtrlModifier;
    case '$': return kShiftModifier;
    case '@': return kCtrlShiftModifier;
    default: return 0;
  }
}

// The same key with Alt: the form's own, or none.
Key WithAlt(Key key) {
  const auto form = std::ranges::find(kKeyForms, key, &KeyForm::plain);
  return form == kKeyForms.end() ? Key::Unknown : form->with_alt;
}

Key PlainKey(int code) {
  if (code == kRubOut) return Key::Backspace;
  if (code == '\n') return Key::Enter;  // An Enter typed before the program took the terminal.
  return code > 0 && code < kRubOut ? static_cast<Key>(code) : Key::Unknown;
}

constexpr bool IsAscii(char byte) { return (byte & 0x80) == 0; }
constexpr bool IsControl(char byte) { return (byte & 0xE0) == 0; }

// ESC before the sequence of another key: Alt with that key.
constexpr std::string_view kAltPrefix = "\x1b\x1b";

// How many bytes the character that starts with `lead` has.
std::size_t Utf8Length(char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return (lead & 0xF8) == 0xF0 ? 4 : 1;
}

}  // namespace

std::vector<Event> InputDecoder::Feed(char byte, Time now) {
  last_byte_ = now;
  Take(byte);
  return std::exchange(ready_, {});
}

std::optional<InputDecoder::Time> InputDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  const bool escapes_only = pending_.find_first_not_of(kEscape) == std::string::npos;
  return last_byte_ + (pending_.size() == 1 || escapes_only ? kLoneEscapeTime : kSequenceTime);
}

std::vector<Event> InputDecoder::GiveUp() {
  while (!pending_.empty()) BreakOff();
  return std::exchange(ready_, {});
}

void InputDecoder::Take(char byte) {
  if (BreaksSequence(byte)) {
    BreakOff();
    Take(byte);
    return;
  }
  pending_ += byte;
  if (!SequenceComplete()) return;
  if (const std::optional<Event> event = Decode(std::exchange(pending_, {}))) {
    ready_.push_back(*event);
  }
}

void InputDecoder::BreakOff() {
  if (pending_ == kAltPrefix) {  // Two Escs, the second of which may yet begin a sequence.
    pending_.pop_back();
    ready_.push_back({Key::Escape});
    return;
  }
  ready_.push_back({std::exchange(pending_, {}) == "\x1b" ? Key::Escape : Key::Unknown});
}

bool InputDecoder::BreaksSequence(char byte) const {
  if (pending_.empty()) return false;
  // A second ESC may be Alt before another key's sequence; a tab is the Linux console's Shift-Tab.
  if (pending_ == "\x1b") return IsControl(byte) && byte != kEscape && byte != '\t';
  if (pending_ == kAltPrefix) return byte != '[' && byte != 'O';
  return IsControl(byte) || (pending_.front() != kEscape && IsAscii(byte));
}

bool InputDecoder::SequenceComplete() const {
  std::string_view sequence = pending_;
  if (sequence.starts_with(kAltPrefix)) sequence.remove_prefix(1);
  const std::size_t size = sequence.size();
  if (sequence.front() != kEscape) return size == Utf8Length(sequence.front());
  if (size == 1) return false;
  if (sequence[1] != '[' && sequence[1] != 'O') return size == 1 + Utf8Length(sequence[1]);
  if (sequence.starts_with("\x1b[[")) return size == 4;
  if (sequence.starts_with("\x1b[M")) return size == 6;
  // rxvt-unicode ends a numbered key with "$" when Shift is down.
  const std::string_view number = sequence.substr(2, size - 3);
  const bool shifted =
      sequence.back() == '$' && !number.empty() && std::ranges::all_of(number, IsDigit);
  return size > 2 && (sequence.back() >= '@' || shifted);
}

std::optional<Event> InputDecoder::Decode(std::string_view sequence) {
  if (sequence.front() != kEscape) return Event{PlainKey(sequence.front())};
  if (sequence.starts_with(kAltPrefix)) {
    const std::optional<Event> event = Decode(sequence.substr(1));
    if (event && event->key < Key::LeftClick) return Event{WithAlt(event->key)};
    ready_.push_back({Key::Escape});  // Just before what the mouse or a change of focus reported.
    return event;
  }

  const std::string_view body = sequence.substr(2);
  switch (const char kind = sequence[1]) {
    case '[': return DecodeControlSequence(body);
    case 'O': {
      const Parameters parameters = ParseParameters(body);
      const char last = body.back();
      // rxvt-unicode's Ctrl with an arrow: the arrow's letter in lower case.
      if (last >= 'a' && last <= 'd') return Event{FindKey(UpperCase(last), 0, kCtrlModifier)};
      return Event{FindKey(last, 0, std::max(parameters[0], parameters[1]))};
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
  if (const int modifier = RxvtModifier(last)) return Event{FindKey('~', first, modifier)};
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
