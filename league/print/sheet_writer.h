#pragma once

#include <functional>
#include <string_view>

#include "platform/output.h"

namespace pins {

// Lays out a sheet, item by item, at print columns that count from 1.
//
// An item for a column that the line has already passed starts a new line. Column 0 is wherever the
// line stands. An empty item still moves the line to its column.
class SheetWriter {
 public:
  // `after_line` runs whenever a line has ended.
  explicit SheetWriter(Output& output, std::function<void()> after_line = {})
      : output_(output), after_line_(std::move(after_line)) {}

  void WriteSheetItem(int column, std::string_view text);
  // The value in a format such as "###.#".
  void WriteSheetItem(int column, std::string_view format, double value);
  // The text with its last character just left of `edge`.
  void WriteRightAligned(int edge, std::string_view text);

  // An item that ends its line.
  void PrintSheetLine(int column, std::string_view text);
  void PrintCentredLine(std::string_view text);
  // The text centred, and the date at the right margin.
  void PrintDatedLine(std::string_view text, std::string_view date);
  // The "=" under a centred title of this length.
  void PrintUnderline(int length);

  // Ends the line; each further one of `count` is an empty line.
  void EndLine(int count = 1);
  // The form feed. It neither ends the line nor takes a column.
  void EjectPage();

 private:
  Output& output_;
  std::function<void()> after_line_;
  int column_ = 1;
};

}  // namespace pins
