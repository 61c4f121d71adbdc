/*
 * Draws the parts of the form's box from a FormLayout: the frame with its labels, the dividers,
 * and one field's value at a time.
 */
#include "pinsmith/form/form_view.h"

#include "platform/code_page.h"

namespace pins::pinsmith {
namespace {

void DrawDivider(int column, int top, int bottom, Attribute colour) {
  WriteAt({top, column}, "╤"_pc, colour);
  // The two ends have their own signs: with top 5 and bottom 9, only rows 6 to 8 get the plain
  // line.
  for (int row = top + 1; row < bottom; ++row) WriteAt({row, column}, "│"_pc, colour);
  WriteAt({bottom, column}, "╧"_pc, colour);
}

}  // namespace

void DrawFormBox(const FormLayout& layout, std::string_view title, Attribute colour) {
  DrawBox({layout.box, colour, FrameStyle::DoubleTop, title});
  DrawDivider(layout.divider, layout.box.first.row + 2, layout.box.last.row, colour);
  int row = layout.first_row;
  for (const FormField& field : layout.fields) {
    WriteAt({row++, layout.label_column}, field.label, colour);
  }
}

void DrawTitleDivider(const FormLayout& layout, Attribute colour) {
  const int top = layout.box.first.row;
  DrawDivider(layout.title_divider, top, top + 2, colour);
  // Both dividers meet here, and the end just drawn would break the line; the cross joins them.
  // DrawFormBox has to run before this.
  if (layout.title_divider == layout.divider) WriteAt({top + 2, layout.divider}, "╪"_pc, colour);
}

void DrawFormField(const FormLayout& layout, int field, std::string_view text, Attribute colour) {
  const int row = layout.first_row + field;
  // Blanks first, or the end of a longer old value would stay.
  WriteAt({row, layout.bar_column}, Blanks(layout.bar_width), colour);
  WriteAt({row, layout.value_column}, text, colour);
}

}  // namespace pins::pinsmith
