// How a team or a bowler looks on the screen.
#pragma once

#include <string_view>

#include "pinsmith/sides/sides.h"

namespace pins::pinsmith {

// The box with the fields' labels.
void DrawFormBox(const FormLayout& layout, std::string_view title, Attribute colour);

// The line that parts that box's title from the record's number.
void DrawTitleDivider(const FormLayout& layout, Attribute colour);

void DrawFormField(const FormLayout& layout, int field, std::string_view text, Attribute colour);

template <typename Field>
void DrawFormFields(const FormLayout& layout, const Record<Field>& record, Attribute colour) {
  for (int field = 0; field < kFieldCount<Field>; ++field) {
    DrawFormField(layout, field, record.GetField(FieldAt<Field>(field)), colour);
  }
}

}  // namespace pins::pinsmith
