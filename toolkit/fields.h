// Text and date fields on the display. A refused key sounds the tone.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "toolkit/editing.h"

namespace pins {

struct TextField {
  Position at;
  Attribute colour = 0;
  FieldRules rules;
  bool mouse = true;
};

struct FieldAnswer {
  std::string text;
  Event LastKey;  // What ended the edit.

  bool Escaped() const { return LastKey.key == Key::Escape; }
};

// A click on the text moves the cursor. A left click elsewhere ends the edit as `Key::LeftClick`,
// and a right click there is Esc, which gives the initial text back.
FieldAnswer EditField(const TextField& field, std::string_view initial = "");

// Asks for "mm-dd-yyyy", after dropping the keys typed ahead. The last key is Enter or Esc, for
// which the left and the right button stand too, or F1, which asks for the calendar.
FieldAnswer EditDate(Position at, Attribute colour, std::string_view initial = "");

// A left click as Enter and a right click as Esc; any other event's own key.
Key ClickAsKey(const Event& event);

// A part of the screen, such as a word of the key line, in which a left click stands for a key.
struct HotSpot {
  Area area;
  Key key;
};

// The key of the spot that the event clicks; any other event's own key.
Key KeyOf(const Event& event, std::span<const HotSpot> spots);

}  // namespace pins
