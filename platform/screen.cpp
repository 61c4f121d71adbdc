#include "platform/screen.h"

namespace pins {
namespace {

constexpr Area kGrid = Rows(1, kScreenRows);

}  // namespace

void Screen::Write(Position at, std::string_view text, Attribute attribute) {
  for (const char character : text) {
    if (Cell* cell = Find(at)) *cell = {character, attribute};
    ++at.column;
  }
}

void Screen::WriteStandingOut(Position at, char letter, Attribute attribute) {
  if (Cell* cell = Find(at)) *cell = {letter, attribute, cell->attribute};
}

void Screen::Fill(Area area, Cell cell) {
  for (int row = area.first.row; row <= area.last.row; ++row) {
    for (int column = area.first.column; column <= area.last.column; ++column) {
      if (Cell* target = Find({row, column})) *target = cell;
    }
  }
}

void Screen::Recolour(Area area, Attribute attribute) {
  for (int row = area.first.row; row <= area.last.row; ++row) {
    for (int column = area.first.column; column <= area.last.column; ++column) {
      if (Cell* cell = Find({row, column})) *cell = {cell->character, attribute};
    }
  }
}

Cell Screen::At(Position at) const {
  return kGrid.Holds(at) ? rows_[at.row - 1][at.column - 1] : Cell{};
}

Cell* Screen::Find(Position at) {
  return kGrid.Holds(at) ? &rows_[at.row - 1][at.column - 1] : nullptr;
}

}  // namespace pins
