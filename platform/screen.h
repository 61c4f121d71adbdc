// A text screen as a value: draw on it, read it back, copy it to save it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pins {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// Rows and columns count from 1.
struct Position {
  int row = 1;
  int column = 1;

  bool operator==(const Position&) const = default;
};

// A rectangle of cells, its edges included.
struct Area {
  Position first;
  Position last;

  constexpr bool Holds(Position at) const {
    return at.row >= first.row && at.row <= last.row && at.column >= first.column &&
           at.column <= last.column;
  }
};

// The full width of the screen from row `first` to row `last`.
constexpr Area Rows(int first, int last) { return {{first, 1}, {last, kScreenColumns}}; }

// A PC text attribute: foreground in bits 0-3, background in bits 4-6, blinking in bit 7.
using Attribute = std::uint8_t;

enum class Colour {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  Grey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

constexpr Attribute On(Colour foreground, Colour background) {
  return static_cast<Attribute>(static_cast<int>(background) << 4 | static_cast<int>(foreground));
}

struct Cell {
  char character = ' ';
  Attribute attribute = On(Colour::Grey, Colour::Black);
  // The colours of the text that this letter stands out from, as a menu's hot letter from its item.
  std::optional<Attribute> stands_out_from;

  bool operator==(const Cell&) const = default;
};

enum class CursorShape { Hidden, Underline, Block };

struct Cursor {
  Position at;
  CursorShape shape = CursorShape::Hidden;

  bool operator==(const Cursor&) const = default;
};

// 80 x 25 cells of code page 437. Whatever falls outside the grid is left out.
class Screen {
 public:
  using Row = std::array<Cell, kScreenColumns>;

  void Write(Position at, std::string_view text, Attribute attribute);
  // A letter that must stand out from the text it is written over, as a menu's hot letter from its
  // item. A terminal that cannot show the PC's colours keeps the two apart.
  void WriteStandingOut(Position at, char letter, Attribute attribute);
  void Fill(Area area, Cell cell);
  // Changes the attribute and keeps the characters.
  void Recolour(Area area, Attribute attribute);
  // Blanks in grey on black, and no cursor.
  void Clear() { *this = Screen(); }

  // A blank for a position outside the grid.
  Cell At(Position at) const;
  const Row& RowAt(int row) const { return rows_.at(row - 1); }

  Cursor cursor;

 private:
  Cell* Find(Position at);

  std::array<Row, kScreenRows> rows_{};
};

}  // namespace pins
