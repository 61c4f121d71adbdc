/*
 * Stands in for the user's terminal: bytes go in through Receive, and the tests ask what a user
 * would then see. Receive holds back an unfinished end, follows frames and private modes itself,
 * and hands the same bytes to libvterm, which keeps the grid. libvterm's callbacks record the
 * cursor, mouse, full screen, bells and scrollback in the Emulator. The queries read cells back as
 * UTF-8 and PC colours, with rows and columns counted from 1.
 */
#include "tests/support/emulator.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/text.h"

namespace pins::test {
namespace {

// Appends the cell's first code point in UTF-8, an empty cell as a space. Three bytes are the
// longest form, so the code must be below 0x10000. U+2554 has two continuations: 0xE0 | 0x2, then
// 0x80 | 0x15 and 0x80 | 0x14, which gives E2 95 94.
void AppendCharacter(std::string& text, const VTermScreenCell& cell) {
  const std::uint32_t code = cell.chars[0] == 0 ? ' ' : cell.chars[0];
  const int continuations = (code >= 0x80) + (code >= 0x800);
  text +=
      static_cast<char>(std::array{0x00, 0xC0, 0xE0}[continuations] | code >> 6 * continuations);
  for (int i = continuations - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
}

// Which of the PC's sixteen colours is nearest.
int PcColour(VTermScreen* screen, VTermColor colour) {
  // In the order of a PC attribute's four bits, so that the index found is the colour's number.
  constexpr std::array<int, 16> kPalette = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  // The distance reads the rgb fields, which an indexed colour has only after this; the parameter
  // is a copy, so the cell keeps its own.
  vterm_screen_convert_color_to_rgb(screen, &colour);
  const auto distance = [&](int rgb) {
    return std::abs((rgb >> 16) - colour.rgb.red) + std::abs((rgb >> 8 & 0xFF) - colour.rgb.green) +
           std::abs((rgb & 0xFF) - colour.rgb.blue);
  };
  return static_cast<int>(std::ranges::min_element(kPalette, {}, distance) - kPalette.begin());
}

constexpr std::string_view kPrivateMode = "\x1b[?";
constexpr std::string_view kModeNumbers = "0123456789;";

// Whether these bytes from an ESC on may be the start of a private mode's sequence.
bool BeginsPrivateMode(std::string_view bytes) {
  // Fewer than three bytes are compared with as much of the prefix: a lone ESC may begin a mode.
  // "ESC[?10" may too, but "ESC[?10h" is finished and no longer counts.
  const std::size_t lead = std::min(bytes.size(), kPrivateMode.size());
  return kPrivateMode.starts_with(bytes.substr(0, lead)) &&
         bytes.find_first_not_of(kModeNumbers, lead) == std::string_view::npos;
}

}  // namespace

Emulator::Emulator(int rows, int columns)
    : terminal_(vterm_new(rows, columns)), rows_(rows), columns_(columns) {
  // Static because libvterm keeps the pointer and not a copy.
  static const VTermScreenCallbacks callbacks = {
      .settermprop = OnProperty, .bell = OnBell, .sb_pushline = OnScrolledOff};
  vterm_set_utf8(terminal_, 1);
  screen_ = vterm_obtain_screen(terminal_);
  // Without this libvterm ignores a switch to the alternate screen, and OnProperty would not hear
  // of it.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_reset(screen_, 1);
}

// This frees the screen as well, which belongs to the terminal.
Emulator::~Emulator() { vterm_free(terminal_); }

// Input may be cut anywhere, so recent_ carries the rest over to the next call. The step back
// passes all trailing bytes with the top bit set, so even a complete character at the end waits
// until an ASCII byte follows.
void Emulator::Receive(std::string_view bytes) {
  constexpr std::string_view kFrameMark = "\x1b[?2026";
  bytes_received_ += bytes.size();
  recent_ += bytes;

  // A character that was cut in two waits for its rest, and so does a private mode, such as the
  // frame's mark.
  std::size_t whole = recent_.size();
  while (whole > 0 && (recent_[whole - 1] & 0x80) != 0) --whole;
  const std::size_t escape = recent_.rfind('\x1b');
  if (escape != std::string::npos && BeginsPrivateMode(recent_.substr(escape))) whole = escape;

  const std::string_view ready = std::string_view(recent_).substr(0, whole);
  if (const std::size_t mark = ready.rfind(kFrameMark); mark != std::string_view::npos) {
    // The last mark decides, h for an open frame. Input that breaks off within a mark was held
    // back above, so its final letter is not looked for too early.
    in_frame_ = ready[mark + kFrameMark.size()] == 'h';
  }
  FollowModes(ready);
  vterm_input_write(terminal_, ready.data(), ready.size());
  // Comes last, since ready is a view into recent_.
  recent_.erase(0, whole);
}

// Sets, resets, saves and restores private modes as xterm does; libvterm knows only some of them.
void Emulator::FollowModes(std::string_view bytes) {
  for (std::size_t at = bytes.find(kPrivateMode); at != std::string_view::npos;
       at = bytes.find(kPrivateMode, at + 1)) {
    const std::size_t end = bytes.find_first_not_of(kModeNumbers, at + kPrivateMode.size());
    if (end == std::string_view::npos) return;
    std::string numbers(bytes.substr(at + kPrivateMode.size(), end - at - kPrivateMode.size()));
    // One sequence may name several modes: "1036;1039" becomes two lines, and the final letter
    // applies to each.
    std::ranges::replace(numbers, ';', '\n');
    for (const std::string& number : SplitLines(numbers)) {
      const int mode = std::atoi(number.c_str());
      switch (bytes[end]) {
        case 'h': modes_[mode] = true; break;
        case 'l': modes_[mode] = false; break;
        // A mode that is on when saved comes on again with r, even after an l in between.
        case 's': saved_modes_[mode] = ModeSet(mode); break;
        case 'r': modes_[mode] = saved_modes_[mode]; break;
        default: break;
      }
    }
  }
}

void Emulator::Resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  vterm_set_size(terminal_, rows, columns);
}

std::string Emulator::TextFrom(Position at) const {
  std::string text;
  for (; at.column <= columns_; ++at.column) AppendCharacter(text, CellAt(at));
  return text;
}

std::string Emulator::Text() const {
  std::string text;
  for (int row = 1; row <= rows_; ++row) text.append(TrimRight(TextFrom({row, 1}))).append("\n");
  return text;
}

// Background in the high four bits, text in the low: yellow 14 on blue 1 is 0x1E.
Attribute Emulator::ColoursAt(Position at) const {
  const VTermScreenCell cell = CellAt(at);
  return static_cast<Attribute>(PcColour(screen_, cell.bg) << 4 | PcColour(screen_, cell.fg));
}

std::optional<Position> Emulator::CursorAt() const {
  if (!cursor_visible_) return std::nullopt;
  VTermPos at;
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &at);
  return Position{at.row + 1, at.col + 1};
}

VTermScreenCell Emulator::CellAt(Position at) const {
  VTermScreenCell cell{};
  // A position off the grid leaves the cell zeroed, which reads as a space.
  vterm_screen_get_cell(screen_, {at.row - 1, at.column - 1}, &cell);
  return cell;
}

int Emulator::OnProperty(VTermProp property, VTermValue* value, void* self) {
  auto& emulator = *static_cast<Emulator*>(self);
  if (property == VTERM_PROP_ALTSCREEN) {
    // Counts only a change from on to off, so a repeated reset adds nothing.
    if (emulator.full_screen_ && value->boolean == 0) ++emulator.full_screen_left_;
    emulator.full_screen_ = value->boolean != 0;
  }
  if (property == VTERM_PROP_CURSORVISIBLE) emulator.cursor_visible_ = value->boolean != 0;
  if (property == VTERM_PROP_MOUSE) emulator.mouse_ = value->number;
  return 1;
}

int Emulator::OnBell(void* self) { return ++static_cast<Emulator*>(self)->bells_; }

// Trimmed and ended as the rows of Text are, so both can be searched alike.
int Emulator::OnScrolledOff(int count, const VTermScreenCell* cells, void* self) {
  std::string row;
  for (int i = 0; i < count; ++i) AppendCharacter(row, cells[i]);
  static_cast<Emulator*>(self)->scrollback_.append(TrimRight(row)).append("\n");
  return 1;
}

}  // namespace pins::test
