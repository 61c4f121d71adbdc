#include "platform/painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/code_page.h"

namespace pins {
namespace {

// Terminals that know these show everything between them at once.
constexpr std::string_view kBeginFrame = "\x1b[?2026h";
constexpr std::string_view kEndFrame = "\x1b[?2026l";

constexpr std::string_view kClear = "\x1b[0m\x1b[?25l\x1b[2J\x1b[H";
constexpr std::string_view kTooSmall = "Please enlarge this window to 80 x 24.";

// The PC's colours among a terminal's 256, and among its own eight.
constexpr std::array kNearestOf256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                      240, 63, 83, 87, 203, 207, 227, 231};
constexpr std::array kNearestOf8 = {0, 4, 2, 6, 1, 5, 3, 7};

// How xterm shows a terminal's own sixteen, which is how most show them.
constexpr std::array<std::uint32_t, 16> kOwnColours = {
    0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5,
    0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr int kOwnBlack = 0;
constexpr int kOwnWhite = 15;

// How light one of them looks: 0 for black, 1 for white.
double Lightness(int colour) {
  double lightness = 0;
  for (const auto& [shift, weight] : {std::pair{16, 0.2126}, {8, 0.7152}, {0, 0.0722}}) {
    const double value = (kOwnColours.at(colour) >> shift & 0xFF) / 255.0;
    lightness +=
        weight * (value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
  }
  return lightness;
}

double Contrast(int foreground, int background) {
  const double a = Lightness(foreground);
  const double b = Lightness(background);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// One of the terminal's sixteen for text on one of the PC's backgrounds: the nearest to the PC's
// colour, unless that hardly reads (white on xterm's light grey is 1.3 to 1); then black or white,
// whichever reads better. Text in the colour of its background is meant to be unseen, and stays so.
int OwnForeground(int foreground, int background) {
  const int own = kNearestOf8[foreground % 8] + (foreground & 8);
  const int own_background = kNearestOf8[background];
  if (foreground == background || Contrast(own, own_background) >= 3) return own;
  const bool black_reads_better =
      Contrast(kOwnBlack, own_background) >= Contrast(kOwnWhite, own_background);
  return black_reads_better ? kOwnBlack : kOwnWhite;
}

// A pen as the parameters of its escape sequence, each with its leading ";".
struct Pen {
  std::string modes;  // What the reset switches off: blinking, bold, reverse.
  std::string foreground;
  std::string background;
};

Pen PenOf(Palette palette, Attribute attribute) {
  const int foreground = attribute & 0x0F;
  const int background = attribute >> 4 & 0x07;

  Pen pen;
  if ((attribute & 0x80) != 0) pen.modes += ";5";
  switch (palette) {
    case Palette::Full:
      pen.foreground = ";38;5;" + std::to_string(kNearestOf256[foreground]);
      pen.background = ";48;5;" + std::to_string(kNearestOf256[background]);
      break;
    case Palette::Sixteen: {
      const int own = OwnForeground(foreground, background);
      pen.foreground = ";" + std::to_string(own < 8 ? 30 + own : 90 + own - 8);
      pen.background = ";" + std::to_string(40 + kNearestOf8[background]);
      break;
    }
    case Palette::Monochrome:
      if (foreground > static_cast<int>(Colour::DarkGrey)) pen.modes += ";1";
      if (background >= static_cast<int>(Colour::Red)) pen.modes += ";7";
      break;
  }
  return pen;
}

// Only the colours that differ, unless a mode has to be switched off.
std::string PenChange(Palette palette, std::optional<Attribute> from, Attribute to) {
  const Pen pen = PenOf(palette, to);
  const std::optional<Pen> earlier = from ? std::optional(PenOf(palette, *from)) : std::nullopt;
  if (!earlier || earlier->modes != pen.modes) {
    return "\x1b[0" + pen.modes + pen.foreground + pen.background + "m";
  }
  std::string changes;
  if (earlier->foreground != pen.foreground) changes += pen.foreground;
  if (earlier->background != pen.background) changes += pen.background;
  return changes.empty() ? "" : "\x1b[" + changes.substr(1) + "m";
}

// The row a 24-row window does without: the lowest that is one cell over and over.
int RowToOmit(const Screen& screen) {
  for (int row = kScreenRows; row > 0; --row) {
    const Screen::Row& cells = screen.RowAt(row);
    const bool has_cursor =
        screen.cursor.shape != CursorShape::Hidden && screen.cursor.at.row == row;
    if (!has_cursor && std::ranges::count(cells, cells.front()) == kScreenColumns) return row;
  }
  return 2;
}

}  // namespace

std::string Painter::Paint(const Screen& screen) {
  if (!std::exchange(cleared_, true)) {
    bytes_ = kClear;
    if (!size_.HoldsScreen()) bytes_ += kTooSmall.substr(0, size_.columns);
  }
  if (size_.HoldsScreen()) {
    if (size_.rows < kScreenRows) omitted_row_ = RowToOmit(screen);
    PaintCells(screen);
    PaintCursor(screen.cursor);
  }
  if (bytes_.empty()) return {};
  return std::string(kBeginFrame).append(std::exchange(bytes_, {})).append(kEndFrame);
}

Position Painter::ScreenPosition(Position at) const {
  return {at.row >= omitted_row_ ? at.row + 1 : at.row, at.column};
}

void Painter::PaintCells(const Screen& screen) {
  for (int row = 1; row <= kScreenRows; ++row) {
    if (row == omitted_row_) continue;
    const Screen::Row& wanted = screen.RowAt(row);
    std::optional<Screen::Row>& shown = rows_[WindowRow(row) - 1];
    for (int i = 0; i < kScreenColumns; ++i) {
      if (shown && (*shown)[i] == wanted[i]) continue;
      MoveTo({WindowRow(row), i + 1});
      SetPen(wanted[i].attribute);
      AppendGlyph(bytes_, wanted[i].character);
      ++position_->column;
    }
    shown = wanted;
  }
}

void Painter::PaintCursor(Cursor cursor) {
  if (!Rows(1, kScreenRows).Holds(cursor.at)) cursor.shape = CursorShape::Hidden;
  if (cursor.shape != CursorShape::Hidden) MoveTo({WindowRow(cursor.at.row), cursor.at.column});
  if (std::exchange(shape_, cursor.shape) == cursor.shape) return;
  switch (cursor.shape) {
    case CursorShape::Hidden: bytes_ += "\x1b[?25l"; break;
    case CursorShape::Underline: bytes_ += "\x1b[3 q\x1b[?25h"; break;
    case CursorShape::Block: bytes_ += "\x1b[1 q\x1b[?25h"; break;
  }
}

void Painter::MoveTo(Position at) {
  if (std::exchange(position_, at) == at) return;
  bytes_ += "\x1b[" + std::to_string(at.row) + ";" + std::to_string(at.column) + "H";
}

void Painter::SetPen(Attribute attribute) {
  const std::optional<Attribute> earlier = std::exchange(pen_, attribute);
  if (earlier != attribute) bytes_ += PenChange(palette_, earlier, attribute);
}

int Painter::WindowRow(int screen_row) const {
  return screen_row > omitted_row_ ? screen_row - 1 : screen_row;
}

}  // namespace pins
