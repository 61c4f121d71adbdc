/*
 * Lets the user pick a page of options, edits that page on a copy, and stores and saves the copy
 * once the user agrees. `EditDefaults` loops over `SelectPage`, whose row number, counted from 0,
 * selects the texts in `kPages`, the `OptionPage` and the help topic, so these three must keep one
 * order. `PageEditor` gathers the page's options from `OptionTable` and asks for them row by row.
 * The league's own options stay untouched until the confirmation.
 */
#include "stats/options_editor.h"

#include <array>

#include "league/kit/errors.h"
#include "league/kit/league_files.h"
#include "league/kit/menu.h"
#include "league/kit/messages.h"
#include "platform/code_page.h"
#include "stats/scoring/option_fields.h"

namespace pins::stats {
namespace {

constexpr std::string_view kOptionsTitle = "Options/Defaults";
constexpr std::string_view kNamesTitle = "Defaults Editor";
constexpr Position kPageCorner = {3, 24};

struct PageTexts {
  std::string_view menu_line;
  std::string_view title_bar;
  std::string_view box_title;  // As wide as the box is inside.
};

// In the order of `OptionPage`.
constexpr auto kPages = std::to_array<PageTexts>({
    {" 1) General           ", kOptionsTitle, "        GENERAL OPTIONS        "},
    {" 2) Printout          ", kOptionsTitle, "       PRINTOUT DEFAULTS       "},
    {" 3) Points            ", kOptionsTitle, "         POINT OPTIONS         "},
    {" 4) CLUB Scores       ", kOptionsTitle, "        'CLUB' OPTIONS         "},
    {" 5) Captain Sheet     ", kOptionsTitle, "      CAPTAIN SHEET OPTIONS    "},
    {" 6) USER Defined Menu ", kNamesTitle, "            USER FIELD DEFAULTS          "},
    {" 7) Divisions         ", kOptionsTitle, "       DIVISION OPTIONS        "},
    {" 8) Bowler Div. Names ", kNamesTitle, "        BOWLER DIVISION NAMES       "},
    {" 9) Team Div. Names   ", kNamesTitle, "         TEAM DIVISION NAMES        "},
});

// How one kind of option is asked for. `valid_keys` is only shown to the user; the input field
// itself is given `width` and `mode`.
struct Question {
  int width;
  InputMode mode;
  std::string_view valid_keys;
};

// Kinds that are not named here get three digits, so at most 999 can be typed. `OptionValue` may
// still refuse what the field lets through.
Question QuestionFor(OptionKind kind) {
  using enum OptionKind;
  switch (kind) {
    case YesNo: return {1, InputMode::YesNo, "Y,N,+,-"};
    case ClubType: return {1, InputMode::ClubType, "T,S"};
    case ListLength: return {3, InputMode::ListLength, "0...9,*"};
    case Title:
    case DivisionName: return {kOptionNameWidth, InputMode::TeamName, "A-z, 0-9"};
    case Strings:
    case PointValue:
    case DivisionCount: return {1, InputMode::Digits, "0...9"};
    default: return {3, InputMode::Digits, "0...9"};
  }
}

// One page, which is edited on a copy of the options.
class PageEditor {
 public:
  // `at` throws for a number outside `kPages`. `items_` and the menu's lines grow together, so a
  // selected row is also an index into `items_`.
  PageEditor(State& state, int page) : state_(state), texts_(kPages.at(page)) {
    for (const OptionInfo& info : OptionTable()) {
      if (info.page != static_cast<OptionPage>(page)) continue;
      items_.push_back(info);
      menu_.ScreenLines.emplace_back(info.label);
    }
  }

  // Runs until Esc. Returns the copy if any answer was given, even one that was dropped.
  std::optional<Options> Run() {
    DrawPage();
    Selection selection;
    do {
      // `EditItem` puts up its own message about valid keys, so the general key help is drawn
      // again before each choice. The last row is handed back to `MenuSelect`, which keeps the
      // user's place.
      ShowKeyHelp(state_);
      selection = MenuSelect(state_, menu_, selection.SelectedRow);
    } while (!selection.EscapeStatus && EditItem(selection.SelectedRow));
    return changed_ ? std::optional(working_) : std::nullopt;
  }

 private:
  // The first label stands for all, so the labels of a page must be equally long, and a page needs
  // at least one option.
  int LabelWidth() const { return Length(items_.front().label); }
  // What the label and the one-column divider leave of the inside: a title of 31 with labels of 20
  // leaves 10.
  int ValueWidth() const { return Length(texts_.box_title) - LabelWidth() - 1; }
  int ItemCount() const { return static_cast<int>(items_.size()); }

  // With labels of 20, row 2 has its value at row 6 + 2 = 8 and column 25 + 20 + 1 = 46; the
  // divider stands in column 45.
  Position ValuePlace(int row) const {
    return {menu_.first_line.row + row, menu_.first_line.column + LabelWidth() + 1};
  }

  void DrawValue(int row) const {
    const std::string& value = working_.Text(items_[row].option);
    Put(state_, ValuePlace(row), LeftAligned(value, ValueWidth()), ink::kForm);
  }

  void DrawPage() const {
    ShowTitleBar(state_, texts_.title_bar, WorkArea::Clear);
    DrawTitledBox(state_, kPageCorner, texts_.box_title, menu_.ScreenLines, ink::kForm);
    // Two rows more than there are options, so that the ends join the lines above and below. It is
    // drawn after the box, which would otherwise cover it.
    std::vector<std::string> divider(ItemCount() + 2, "│"_pc);
    divider.front() = "╤"_pc;
    divider.back() = "╧"_pc;
    PutLines(state_, {ValuePlace(0).row - 1, ValuePlace(0).column - 1}, divider, ink::kForm);
    for (int row = 0; row < ItemCount(); ++row) DrawValue(row);
  }

  // False after Esc.
  bool EditItem(int row) {
    const OptionInfo& item = items_[row];
    const Question question = QuestionFor(item.kind);
    ShowMessageBox(state_, std::string("VALID KEYS ARE: ").append(question.valid_keys));
    const Answer answer = InputField(state_, ValuePlace(row), question.width, question.mode);
    if (!answer.EscapeStatus) {
      const auto value = OptionValue(item, answer.InputText, state_.league.SlotCount());
      if (value) working_.Set(item.option, *value);
      // A refused answer counts as well, unless it was empty; the user is then asked about saving
      // although the copy is as before.
      if (value || !answer.InputText.empty()) changed_ = true;
    }
    // Drawn from the copy even after Esc or a refusal, so that the typed text does not stay on the
    // screen as if it were stored.
    DrawValue(row);
    return !answer.EscapeStatus;
  }

  State& state_;
  const PageTexts& texts_;
  std::vector<OptionInfo> items_;
  // Must agree with where `DrawTitledBox` puts the first label: row 6, column 25.
  Menu menu_ = {.first_line = {kPageCorner.row + 3, kPageCorner.column + 1},
                .digits_allowed = false};
  // Initialised from `state_`, which therefore has to be declared before it.
  Options working_ = state_.league.ConfigLines;
  bool changed_ = false;
};

// Nothing after Esc.
std::optional<int> SelectPage(State& state) {
  std::vector<std::string> lines;
  lines.reserve(kPages.size());
  for (const PageTexts& page : kPages) lines.emplace_back(page.menu_line);

  ShowTitleBar(state, kOptionsTitle, WorkArea::Clear);
  const Menu menu = DrawMenuBox(state, " OPTIONS/DEFAULTS MENU", lines);
  ShowKeyHelp(state);
  const Selection selection = MenuSelect(state, menu);
  return selection.EscapeStatus ? std::nullopt : std::optional(selection.SelectedRow);
}

}  // namespace

void EditDefaults(State& state) {
  state.screen.HelpTopic = Topic::OptionsMenu;
  while (const std::optional<int> page = SelectPage(state)) {
    // The topics of the pages must follow `FirstOptionPage` in menu order: \"3) Points\" is row 2
    // and gets `FirstOptionPage` + 2.
    state.screen.HelpTopic = static_cast<Topic>(static_cast<int>(Topic::FirstOptionPage) + *page);
    const std::optional<Options> edited = PageEditor(state, *page).Run();
    if (!edited) continue;

    state.screen.HelpTopic = Topic::SaveOptions;
    if (!Confirm(state, "SAVE CHANGES? (Y/N):", Tone::Error).IsYes()) continue;
    // `SaveConfigData` is given only the state, so the copy has to be in place before the call.
    state.league.ConfigLines = *edited;
    if (Failed(SaveConfigData(state))) {
      ShowError(state);
      return;
    }
  }
}

}  // namespace pins::stats
