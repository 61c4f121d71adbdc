#pragma once

#include <vterm.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace pins::test {

// What a terminal shows after the bytes it was sent. All texts are UTF-8.
class Emulator {
 public:
  Emulator(int rows, int columns);
  ~Emulator();

  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void Receive(std::string_view bytes);
  void Resize(int rows, int columns);

  // False while only part of an update has arrived.
  bool Settled() const { return !in_frame_; }

  // A row from the column on, with its trailing blanks.
  std::string TextFrom(Position at) const;
  // All rows without their trailing blanks, each ended by "\n".
  std::string Text() const;
  // The same for the rows that have scrolled off the ordinary screen.
  const std::string& Scrollback() const { return scrollback_; }

  // The PC attribute of a cell, on a terminal of 256 colours.
  Attribute ColoursAt(Position at) const;
  bool ReversedAt(Position at) const { return CellAt(at).attrs.reverse; }
  bool BlinkingAt(Position at) const { return CellAt(at).attrs.blink; }
  // Nothing while the cursor is hidden.
  std::optional<Position> CursorAt() const;

  bool OnFullScreen() const { return full_screen_; }
  // How often the full screen was left for the ordinary one.
  int FullScreenLeft() const { return full_screen_left_; }
  bool ReportsMouse() const { return mouse_ != VTERM_PROP_MOUSE_NONE; }
  bool ReportsMotion() const { return mouse_ == VTERM_PROP_MOUSE_MOVE; }
  // One of xterm's private modes, which it also saves and restores.
  bool ModeSet(int mode) const { return modes_.contains(mode) && modes_.at(mode); }
  int Bells() const { return bells_; }
  std::size_t BytesReceived() const { return bytes_received_; }

 private:
  VTermScreenCell CellAt(Position at) const;
  void FollowModes(std::string_view bytes);

  static int OnProperty(VTermProp property, VTermValue* value, void* self);
  static int OnBell(void* self);
  static int OnScrolledOff(int count, const VTermScreenCell* cells, void* self);

  VTerm* terminal_;
  VTermScreen* screen_;
  int rows_;
  int columns_;
  std::string scrollback_;
  std::string recent_;
  bool in_frame_ = false;
  bool full_screen_ = false;
  int full_screen_left_ = 0;
  bool cursor_visible_ = true;
  int mouse_ = VTERM_PROP_MOUSE_NONE;
  std::map<int, bool> modes_;
  std::map<int, bool> saved_modes_;
  int bells_ = 0;
  std::size_t bytes_received_ = 0;
};

}  // namespace pins::test
