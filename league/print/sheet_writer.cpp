/*
 * Turns items placed by column into a plain stream of blanks, text and line ends. The other
 * methods that place text come down to the first WriteSheetItem, which keeps `column_` at the next
 * column to be written.
 */
#include "league/print/sheet_writer.h"

#include "league/records/numbers.h"
#include "platform/text.h"

namespace pins {

void SheetWriter::WriteSheetItem(int column, std::string_view text) {
  if (column > 0) {
    if (column_ > column) EndLine();
    // From column 1, "ABC" at column 5 takes 4 blanks and leaves `column_` at 8. An item at 8 then
    // follows directly, while one at 7 starts a new line.
    output_.Write(Blanks(column - column_));
    column_ = column;
  }
  output_.Write(text);
  column_ += Length(text);
}

void SheetWriter::WriteSheetItem(int column, std::string_view format, double value) {
  WriteSheetItem(column, FormatNumber(value, format));
}

void SheetWriter::WriteRightAligned(int edge, std::string_view text) {
  WriteSheetItem(edge - Length(text), text);
}

void SheetWriter::PrintSheetLine(int column, std::string_view text) {
  WriteSheetItem(column, text);
  EndLine();
}

void SheetWriter::PrintCentredLine(std::string_view text) {
  PrintSheetLine(CentredColumn(Length(text)), text);
}

void SheetWriter::PrintDatedLine(std::string_view text, std::string_view date) {
  WriteSheetItem(CentredColumn(Length(text)), text);
  WriteRightAligned(79, date);
  EndLine();
}

void SheetWriter::PrintUnderline(int length) { PrintCentredLine(Repeat("=", length)); }

void SheetWriter::EndLine(int count) {
  for (int i = 0; i < count; ++i) {
    output_.Write(kLineEnd);
    // Reset before the callback runs, and once for every line, so empty lines are reported too.
    column_ = 1;
    if (after_line_) after_line_();
  }
}

void SheetWriter::EjectPage() { output_.Write("\f"); }

}  // namespace pins
