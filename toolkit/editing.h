// What each key does to the text of a field. There is no screen in this.
#pragma once

#include <string>
#include <string_view>

#include "platform/keys.h"
#include "platform/text.h"

namespace pins {

enum class DotMode {
  Refused = 0,
  Once = 1,      // One full stop is taken even if it is not among the allowed characters.
  Ordinary = 2,  // It is a character like any other.
};

struct FieldRules {
  int max_length = 0;
  std::string_view allowed;  // Empty allows every character.
  DotMode dots = DotMode::Refused;
  bool separators = false;     // A path: "/" and "\" are taken, both as "\".
  bool extended_exit = false;  // A function or cursor key that does no editing ends the edit.
};

enum class EditStep {
  Taken,
  Rewritten,  // Taken, and the field is to be cleared before its text is shown.
  Refused,
  Ended,
};

// One line of text with a cursor, which starts behind the text and overwrites.
class LineEditor {
 public:
  LineEditor(const FieldRules& rules, std::string_view initial)
      : rules_(rules), initial_(initial), text_(initial), cursor_(Length(initial)) {}

  // Enter and Tab end the edit; Esc ends it with the initial text.
  EditStep Press(Key key);

  // Puts the cursor behind this many characters, if there are that many.
  bool MoveTo(int cursor);

  const std::string& text() const { return text_; }
  int cursor() const { return cursor_; }
  bool inserting() const { return inserting_; }

 private:
  EditStep Type(char character);
  bool Allows(char character) const;
  EditStep DeleteBack();
  EditStep Delete();

  FieldRules rules_;
  std::string initial_;
  std::string text_;
  int cursor_;
  bool inserting_ = false;
};

// Applies a key to a date on its way to "mm-dd-yyyy"; the dashes come and go by themselves. Esc and
// F1 end the edit, and so does Enter once the date is complete. Month and day are not checked.
EditStep PressDateKey(std::string& date, Key key);

}  // namespace pins
