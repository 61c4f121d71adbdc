// What the keyboard, the mouse and the clock deliver.
#pragma once

#include "platform/screen.h"

namespace pins {

// A value below 128 is that ASCII character; see `CharacterKey` and `Event::Character`.
enum class Key {
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Escape = 27,

  Unknown = 256,  // Any key without a name here, and any character outside ASCII.
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  CtrlLeft,
  CtrlRight,
  CtrlHome,
  CtrlEnd,
  CtrlPageUp,
  CtrlPageDown,
  ShiftTab,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  AltF1,
  AltA,  // The other letters follow; see `AltKey`.

  LeftClick = 512,
  RightClick,
  PointerMoved,  // Only for a wait that watches the pointer.
  NewMinute,     // Only for a wait that watches the clock.
};

constexpr Key CharacterKey(char character) { return static_cast<Key>(character); }

// Alt with one of the letters 'A' to 'Z'.
constexpr Key AltKey(char letter) {
  return static_cast<Key>(static_cast<int>(Key::AltA) + letter - 'A');
}

struct Event {
  Key key = Key::Unknown;
  Position pointer;  // Where a click or a move happened.

  // The ASCII character typed, or 0 for anything else.
  constexpr char Character() const { return key < Key::Unknown ? static_cast<char>(key) : '\0'; }
  constexpr bool IsClick() const { return key == Key::LeftClick || key == Key::RightClick; }
};

}  // namespace pins
