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

// The PC's sixteen colours as a palette shows them.
struct Shades {
  std::array<int, 16> codes;          // The numbers that the escape sequences give.
  std::array<std::uint32_t, 16> rgb;  // How xterm shows them, which is how most terminals do.
};

// The nearest among 256, but for dark grey, which is a shade lighter so that a shadow reads on
// black.
constexpr Shades kOf256 = {
    {16, 19, 34, 37, 124, 127, 130, 248, 241, 63, 83, 87, 203, 207, 227, 231},
    {0x000000, 0x0000AF, 0x00AF00, 0x00AFAF, 0xAF0000, 0xAF00AF, 0xAF5F00, 0xA8A8A8, 0x626262,
     0x5F5FFF, 0x5FFF5F, 0x5FFFFF, 0xFF5F5F, 0xFF5FFF, 0xFFFF5F, 0xFFFFFF}};

// The terminal's own sixteen, whose bits for red and blue are the PC's the other way round.
constexpr Shades kOwnSixteen = {
    {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15},
    {0x000000, 0x0000EE, 0x00CD00, 0x00CDCD, 0xCD0000, 0xCD00CD, 0xCDCD00, 0xE5E5E5, 0x7F7F7F,
     0x5C5CFF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF}};

constexpr int kBlack = static_cast<int>(Colour::Black);
constexpr int kWhite = static_cast<int>(Colour::White);

// How light a colour looks: 0 for black, 1 for white.
double Lightness(std::uint32_t rgb) {
  double lightness = 0;
  for (const auto& [shift, weight] : {std::pair{16, 0.2126}, {8, 0.7152}, {0, 0.0722}}) {
    const double value = (rgb >> shift & 0xFF) / 255.0;
    lightness +=
        weight * (value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
  }
  return lightness;
}

// The same for each of a palette's colours, worked out once, since every pen asks for it.
double LightnessOf(const Shades& shades, int colour) {
  static const auto of = [](const Shades& palette) {
    std::array<double, 16> lightness{};
    for (int each = 0; each < 16; ++each) lightness.at(each) = Lightness(palette.rgb.at(each));
    return lightness;
  };
  static const std::array<double, 16> of_256 = of(kOf256);
  static const std::array<double, 16> of_own_sixteen = of(kOwnSixteen);
  return (&shades == &kOf256 ? of_256 : of_own_sixteen).at(colour);
}

double Contrast(const Shades& shades, int foreground, int background) {
  const double a = LightnessOf(shades, foreground);
  const double b = LightnessOf(shades, background);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour that text in the PC's `foreground` is shown in: its own, unless that hardly reads
// (white on xterm's light grey is 1.3 to 1); then black or white, whichever reads better. Text in
// the colour of its background is meant to be unseen, and stays so.
int ReadableForeground(const Shades& shades, int foreground, int background) {
  if (foreground == background || Contrast(shades, foreground, background) >= 3) return foreground;
  const bool black_reads_better =
      Contrast(shades, kBlack, background) >= Contrast(shades, kWhite, background);
  return black_reads_better ? kBlack : kWhite;
}

// A letter that stands out from its text on the PC does so here too: where the two would look
// alike, it takes whichever other colour reads best (the PC's yellow on cyan over black becomes
// blue).
int StandingOutForeground(const Shades& shades, int foreground, int text, int background) {
  const int shown = ReadableForeground(shades, foreground, background);
  const int text_shown = ReadableForeground(shades, text, background);
  if (foreground == text || shown != text_shown) return shown;
  int best = text_shown == kBlack ? kWhite : kBlack;
  for (int colour = 0; colour < 16; ++colour) {
    if (colour != text_shown &&
        Contrast(shades, colour, background) > Contrast(shades, best, background)) {
      best = colour;
    }
  }
  return best;
}

// A pen as the parameters of its escape sequence, each with its leading ";".
struct Pen {
  std::string modes;  // What the reset switches off: blinking, bold, reverse.
  std::string foreground;
  std::string background;
};

Pen PenOf(Palette palette, Cell cell) {
  const Attribute attribute = cell.attribute;
  const int background = attribute >> 4 & 0x07;
  const Shades& shades = palette == Palette::Full ? kOf256 : kOwnSixteen;
  const std::optional<Attribute> text = cell.stands_out_from;
  const int foreground =
      text && (*text >> 4 & 0x07) == background
          ? StandingOutForeground(shades, attribute & 0x0F, *text & 0x0F, background)
          : ReadableForeground(shades, attribute & 0x0F, background);

  Pen pen;
  if ((attribute & 0x80) != 0) pen.modes += ";5";
  switch (palette) {
    case Palette::Full:
      pen.foreground = ";38;5;" + std::to_string(shades.codes.at(foreground));
      pen.background = ";48;5;" + std::to_string(shades.codes.at(background));
      break;
    case Palette::Sixteen: {
      const int own = shades.codes.at(foreground);
      pen.foreground = ";" + std::to_string(own < 8 ? 30 + own : 90 + own - 8);
      pen.background = ";" + std::to_string(40 + shades.codes.at(background));
      break;
    }
    case Palette::Monochrome:
      if ((attribute & 0x0F) > static_cast<int>(Colour::DarkGrey)) pen.modes += ";1";
      if (background >= static_cast<int>(Colour::Red)) pen.modes += ";7";
      break;
  }
  return pen;
}

// Only the colours that differ, unless a mode has to be switched off.
std::string PenChange(Palette palette, std::optional<Cell> from, Cell to) {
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
      SetPen(wanted[i]);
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

void Painter::SetPen(Cell cell) {
  const std::optional<Cell> earlier = std::exchange(pen_, cell);
  if (earlier && earlier->attribute == cell.attribute &&
      earlier->stands_out_from == cell.stands_out_from) {
    return;
  }
  bytes_ += PenChange(palette_, earlier, cell);
}

int Painter::WindowRow(int screen_row) const {
  return screen_row > omitted_row_ ? screen_row - 1 : screen_row;
}

}  // namespace pins
