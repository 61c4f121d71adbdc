#include "toolkit/editing.h"

#include <algorithm>

#include "platform/files.h"

namespace pins {
namespace {

constexpr int kDateLength = 10;

constexpr EditStep TakenIf(bool possible) { return possible ? EditStep::Taken : EditStep::Refused; }

constexpr bool IsExtended(Key key) { return key > Key::Unknown; }

constexpr bool DashFollows(int date_length) { return date_length == 2 || date_length == 5; }

}  // namespace

EditStep LineEditor::Press(Key key) {
  switch (key) {
    case Key::Enter:
    case Key::Tab: return EditStep::Ended;
    case Key::Escape:
      text_ = initial_;
      cursor_ = Length(text_);
      return EditStep::Ended;
    case Key::Left: return TakenIf(MoveTo(cursor_ - 1));
    case Key::Right: return TakenIf(MoveTo(cursor_ + 1));
    case Key::Home: return TakenIf(MoveTo(0));
    case Key::End: return TakenIf(MoveTo(Length(text_)));
    case Key::Backspace: return DeleteBack();
    case Key::Delete: return Delete();
    case Key::CtrlEnd:
      text_.clear();
      cursor_ = 0;
      return EditStep::Rewritten;
    case Key::Insert: inserting_ = !inserting_; return EditStep::Taken;
    case Key::Unknown: return EditStep::Refused;
    default:
      if (!IsExtended(key)) return Type(Event{key}.Character());
      return rules_.extended_exit ? EditStep::Ended : EditStep::Taken;
  }
}

bool LineEditor::MoveTo(int cursor) {
  if (cursor < 0 || cursor > Length(text_)) return false;
  cursor_ = cursor;
  return true;
}

EditStep LineEditor::Type(char character) {
  if (rules_.separators && IsSeparator(character)) character = '\\';
  if (!Allows(character)) return EditStep::Refused;

  if (inserting_) {
    if (Length(text_) >= rules_.max_length) return EditStep::Refused;
    text_.insert(cursor_++, 1, character);
    return EditStep::Rewritten;
  }
  // Only an initial text can be too long.
  text_.resize(std::min(Length(text_), rules_.max_length));
  cursor_ = std::min(cursor_, rules_.max_length);
  if (cursor_ == rules_.max_length) return EditStep::Refused;
  text_.replace(cursor_++, 1, 1, character);
  return EditStep::Taken;
}

bool LineEditor::Allows(char character) const {
  if (character == '.') {
    if (rules_.dots == DotMode::Refused) return false;
    if (rules_.dots == DotMode::Once && !Contains(text_, '.')) return true;
  }
  if (rules_.separators && character == '\\') return true;
  return rules_.allowed.empty() || Contains(rules_.allowed, character);
}

EditStep LineEditor::DeleteBack() {
  if (cursor_ == 0) return EditStep::Refused;
  text_.erase(--cursor_, 1);
  return cursor_ < Length(text_) ? EditStep::Rewritten : EditStep::Taken;
}

EditStep LineEditor::Delete() {
  if (cursor_ == Length(text_)) return EditStep::Refused;
  text_.erase(cursor_, 1);
  return EditStep::Rewritten;
}

EditStep PressDateKey(std::string& date, Key key) {
  if (key == Key::Escape || key == Key::F1) return EditStep::Ended;
  if (key == Key::Enter) return Length(date) == kDateLength ? EditStep::Ended : EditStep::Refused;
  if (IsExtended(key)) return EditStep::Taken;

  if (key == Key::Backspace) {
    if (date.empty()) return EditStep::Refused;
    date.pop_back();
    if (DashFollows(Length(date))) date.pop_back();
    return EditStep::Taken;
  }
  const char character = Event{key}.Character();
  if (!IsDigit(character) || Length(date) >= kDateLength) return EditStep::Refused;
  date += character;
  if (DashFollows(Length(date))) date += '-';
  return EditStep::Taken;
}

}  // namespace pins
