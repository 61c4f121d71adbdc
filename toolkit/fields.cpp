#include "toolkit/fields.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/terminal.h"
#include "toolkit/boxes.h"

namespace pins {
namespace {

// A field's cells and the cursor in them, which is hidden again at the end of the scope.
class FieldView {
 public:
  FieldView(Position at, Attribute colour) : at_(at), colour_(colour) {}
  ~FieldView() { Display().cursor.shape = CursorShape::Hidden; }

  // Blanks whatever the last text had beyond this one.
  void Show(std::string_view text, int cursor, CursorShape shape = CursorShape::Underline) {
    WriteAt(at_, LeftAligned(text, std::max(Length(text), shown_)), colour_);
    shown_ = Length(text);
    Display().cursor = {{at_.row, at_.column + cursor}, shape};
  }

  void Show(const LineEditor& line) {
    Show(line.text(), line.cursor(),
         line.inserting() ? CursorShape::Block : CursorShape::Underline);
  }

 private:
  Position at_;
  Attribute colour_;
  int shown_ = 0;
};

EditStep Click(const TextField& field, LineEditor& line, const Event& click) {
  if (!field.mouse) return EditStep::Taken;
  if (click.pointer.row == field.at.row && line.MoveTo(click.pointer.column - field.at.column)) {
    return EditStep::Taken;
  }
  return line.Press(ClickAsKey(click));
}

}  // namespace

FieldAnswer EditField(const TextField& field, std::string_view initial) {
  LineEditor line(field.rules, initial);
  FieldView view(field.at, field.colour);
  view.Show(line);
  while (true) {
    const Event event = ReadEvent();
    const EditStep step = event.IsClick() ? Click(field, line, event) : line.Press(event.key);
    if (step == EditStep::Refused) Beep();
    if (step == EditStep::Rewritten) {
      WriteAt(field.at, Blanks(field.rules.max_length + 1), field.colour);
    }
    view.Show(line);
    if (step == EditStep::Ended) {
      return {line.text(), event.key == Key::RightClick ? Event{Key::Escape} : event};
    }
  }
}

FieldAnswer EditDate(Position at, Attribute colour, std::string_view initial) {
  std::string date(initial);
  FieldView view(at, colour);
  FlushKeyboard();
  while (true) {
    view.Show(date, Length(date));
    const Key key = ClickAsKey(ReadEvent());
    const EditStep step = PressDateKey(date, key);
    if (step == EditStep::Refused) Beep();
    if (step == EditStep::Ended) return {date, {key}};
  }
}

Key ClickAsKey(const Event& event) {
  if (!event.IsClick()) return event.key;
  return event.key == Key::LeftClick ? Key::Enter : Key::Escape;
}

Key KeyOf(const Event& event, std::span<const HotSpot> spots) {
  for (const auto& [area, key] : spots) {
    if (event.key == Key::LeftClick && area.Holds(event.pointer)) return key;
  }
  return event.key;
}

}  // namespace pins
