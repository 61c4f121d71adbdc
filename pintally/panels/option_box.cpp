/*
 * Shows a list of options with their values and changes them in place in the caller's Options. The
 * constructor lays out the frame, Select moves the pointer and remembers the row, and EditSelected
 * reads, checks and stores an answer for that row. A caller therefore alternates Select and
 * EditSelected. The width of the title decides the room for the values.
 */
#include "pintally/panels/option_box.h"

#include "league/kit/messages.h"
#include "pintally/rules/option_fields.h"
#include "platform/code_page.h"

namespace pins::pintally {
namespace {

constexpr Position kCorner = {3, 24};
// Three rows below the corner, past the top border, the title and the rule under it, and one
// column in from the left border: row 6, column 25.
constexpr Position kFirstLine = {kCorner.row + 3, kCorner.column + 1};
// The same in every box, even where the labels are shorter.
constexpr Area kPointerLimits = {kFirstLine, {kScreenRows, 49}};

struct Question {
  int width;
  InputMode mode;
};

// Gives the width of the answer and the keys it accepts. A kind not named here is read as a number
// of up to three digits.
Question QuestionFor(OptionKind kind) {
  using enum OptionKind;
  switch (kind) {
    case YesNo: return {1, InputMode::YesNo};
    case ClubType: return {1, InputMode::ClubType};
    case ListLength: return {3, InputMode::ListLength};
    case Title:
    case DivisionName: return {kOptionNameWidth, InputMode::TeamName};
    case Strings:
    case PointValue:
    case DivisionCount: return {1, InputMode::Digits};
    default: return {3, InputMode::Digits};
  }
}

}  // namespace

// What the label and the thin rule leave of the title's width goes to the value: a title of 31
// with labels of 20 leaves 10. The first label stands for all, so `items` must not be empty and
// its labels must be equally long, or values and rule would not line up.
OptionBox::OptionBox(State& state, std::string_view title, std::span<const OptionInfo> items,
                     Options& values)
    : state_(state),
      items_(items),
      values_(values),
      value_width_(Length(title) - Length(items.front().label) - 1),
      menu_{.first_line = kFirstLine, .digits_allowed = false, .pointer_limits = kPointerLimits} {
  for (const OptionInfo& item : items) menu_.ScreenLines.emplace_back(item.label);
  DrawTitledBox(state, kCorner, title, menu_.ScreenLines, ink::kForm);

  // One piece for each item and one for each border that the rule meets, so three items make five
  // rows. It starts on the line above the first value, in the column just before it.
  std::vector<std::string> divider(items.size() + 2, "│"_pc);
  divider.front() = "╤"_pc;
  divider.back() = "╧"_pc;
  PutLines(state, {ValuePlace(0).row - 1, ValuePlace(0).column - 1}, divider, ink::kForm);
  for (int row = 0; row < std::ssize(items); ++row) DrawValue(row);
}

const OptionInfo* OptionBox::Select() {
  ShowKeyHelp(state_);
  const Selection selection = MenuSelect(state_, menu_, selected_row_);
  // Kept after Esc too, so the next call starts where the pointer was left.
  selected_row_ = selection.SelectedRow;
  return selection.EscapeStatus ? nullptr : &items_[selected_row_];
}

bool OptionBox::EditSelected(std::string_view valid_keys) {
  const OptionInfo& item = items_[selected_row_];
  const Question question = QuestionFor(item.kind);
  ShowMessageBox(state_, std::string("VALID KEYS ARE: ").append(valid_keys));
  const Answer answer =
      InputField(state_, ValuePlace(selected_row_), question.width, question.mode);
  if (!answer.EscapeStatus) {
    const auto value = OptionValue(item, answer.InputText, state_.league.SlotCount());
    if (value) values_.Set(item.option, *value);
    // An empty answer that gives no value does not count as an answer, but a typed one that is
    // refused does.
    if (value || !answer.InputText.empty()) answered_ = true;
  }
  // Drawn in every case, since typing may have changed the cell; after Esc or a refused answer
  // this brings back the stored value.
  DrawValue(selected_row_);
  return !answer.EscapeStatus;
}

Position OptionBox::ValuePlace(int row) const {
  return {menu_.first_line.row + row, menu_.first_line.column + Length(items_[row].label) + 1};
}

void OptionBox::DrawValue(int row) const {
  const std::string& value = values_.Text(items_[row].option);
  Put(state_, ValuePlace(row), LeftAligned(value, value_width_), ink::kForm);
}

}  // namespace pins::pintally
