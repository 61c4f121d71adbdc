/*
 * Shows the league's present number of teams and bowlers per team, asks for new ones, and passes
 * both to GrowLeague. The control file is read and parsed before the first question, and Esc at
 * either question returns before any growth has begun.
 */
#include "pinsmith/league_size.h"

#include <optional>

#include "pinsmith/panels/screens.h"
#include "pinsmith/rules/entries.h"
#include "pinsmith/rules/growth.h"
#include "platform/code_page.h"
#include "toolkit/fields.h"

namespace pins::pinsmith {
namespace {

// One line of the size box. The row serves the label, the old count and the entry field alike, the
// width limits the digits that can be typed, and F1 in the field opens the help page.
struct CountField {
  int row;
  std::string_view label;
  int width;
  int help_page;
};

// The widths also set the upper limits: two digits allow up to 99 teams, and one digit allows up
// to 9 bowlers per team.
constexpr CountField kTeamCount{12, "Number of Teams", 2, 17};
constexpr CountField kTeamSize{14, "Bowlers per Team", 1, 19};

Attribute BoxColour(const Editor& editor) { return editor.InScheme(kGreyOnBlue, kPlain); }
Attribute CountColour(const Editor& editor) { return editor.InScheme(kYellowOnBlue, kPlain); }

void DrawSizeBox(const Editor& editor) {
  const Attribute colour = BoxColour(editor);
  DrawBox({{{6, 15}, {16, 65}}, colour, FrameStyle::DoubleTop, "Change League Size"});
  WriteAt({8, 15}, "╞═════════════════════╤═════════════╤═════════════╡"_pc, colour);
  WriteAt({9, 15}, "│     F1 = Help       │  Old Entry  │  New Entry  │"_pc, colour);
  WriteAt({10, 15}, "╞═════════════════════╪═════════════╪═════════════╡"_pc, colour);
  // These bars stand in columns 37 and 51, under the tees of the rules above. Another column width
  // means changing all these strings together.
  for (int row = 11; row <= 15; ++row) WriteAt({row, 37}, "│             │"_pc, colour);
  WriteAt({16, 15}, "╘═════════════════════╧═════════════╧═════════════╛"_pc, colour);
}

void DrawOldCount(const Editor& editor, const CountField& field, int count) {
  WriteAt({field.row, 18}, field.label, BoxColour(editor));
  WriteAt({field.row, 42}, IntegerText(count), CountColour(editor));
}

// Nothing after Esc.
std::optional<int> AskCount(const Editor& editor, const CountField& field, int old_count) {
  const TextField entry{
      .at = {field.row, 55},
      .colour = CountColour(editor),
      .rules = {.max_length = field.width, .allowed = kNumberCharacters, .extended_exit = true}};
  while (true) {
    // Each round starts over from the old count, so the blanks remove what was typed in the round
    // before.
    WriteAt(entry.at, Blanks(field.width), entry.colour);
    const FieldAnswer answer = EditField(entry, IntegerText(old_count));
    if (answer.Escaped()) return std::nullopt;
    // With an old count of 12, typing 10 beeps and asks again, while 12 or 14 is accepted on
    // Enter. The old count itself is allowed, so one of the two numbers can stay as it is.
    const Count count = PlainNumber(answer.text);
    if (count < old_count) {
      Beep();
    } else if (answer.LastKey.key == Key::Enter) {
      return static_cast<int>(count);
    }
    // F1 is looked at after the number, so pressing it on a count that is too small beeps first
    // and then shows the help.
    if (answer.LastKey.key == Key::F1) ShowHelpPage(editor.help, field.help_page);
  }
}

// A file that is there and cannot be read whole is damaged.
void ShowUnreadable(const Editor& editor, std::string_view extension,
                    Error error = Error::NotFound) {
  // Only these two errors mean that the file was there. Any other is reported as not found.
  const bool damaged = error == Error::PastEnd || error == Error::BadData;
  const std::string_view what = damaged ? " is damaged" : " not found";
  ShowMissingFile(editor.Named(extension) + std::string(what), 29);
}

}  // namespace

void ChangeLeagueSize(const Editor& editor) {
  FillDesktop();
  const Result<std::vector<std::string>> lines = ReadLines(editor.File(LeagueControlFile));
  if (!lines) return ShowUnreadable(editor, LeagueControlFile);
  const Result<Control> old = ParseControl(*lines);
  if (!old) return ShowUnreadable(editor, LeagueControlFile, old.error());

  DrawSizeBox(editor);
  DrawOldCount(editor, kTeamCount, old->team_count);
  DrawOldCount(editor, kTeamSize, old->team_size);
  const std::optional<int> team_count = AskCount(editor, kTeamCount, old->team_count);
  if (!team_count) return;
  const std::optional<int> team_size = AskCount(editor, kTeamSize, old->team_size);
  if (!team_size) return;

  const ProcessingBox processing(editor, "Adjusting League Data");
  // The title is carried over unchanged. An unreadable file and a write error are reported
  // independently below, so the user may see both messages.
  const Growth growth = GrowLeague(editor.FilesBase, *old, {old->title, *team_count, *team_size});
  if (!growth.unreadable_file.empty()) {
    ShowUnreadable(editor, growth.unreadable_file, growth.read_error);
  }
  if (Failed(growth.write_error)) ShowDiskError();
}

}  // namespace pins::pinsmith
