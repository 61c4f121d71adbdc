/*
 * Draws the title line, the key line and the boxes in which other screens tell or ask something. A
 * box that must vanish has a `SavedScreen` beside it, a local in its function or a member of
 * `ProcessingBox`, and what it covered comes back when that object goes. `DrawNotice` holds none,
 * so the two functions that draw with it and then wait add their own.
 */
#include "pinsmith/panels/screens.h"

#include <algorithm>

#include "pinsmith/rules/entries.h"
#include "platform/child.h"
#include "platform/code_page.h"
#include "platform/input.h"
#include "platform/memory.h"
#include "toolkit/dates.h"
#include "toolkit/dialogs.h"

namespace pins::pinsmith {

void DrawTitleLine() {
  ClearRow(1, kBlackOnCyan);
  WriteAt({1, 3}, std::string(kProgramNotice) + "  │"_pc, kBlackOnCyan);
  WriteAt({1, 52}, DateString(Now(), DateForm::LongWithWeekday), kBlackOnCyan);
}

void ClearKeyLine(const Editor& editor) { ClearRow(25, editor.InScheme(kRedOnGrey, kPlain)); }

void ShowEditorClock() {
  // Cuts characters 5 to 7, which are the colon and seconds in a time such as "09:41:27", and
  // keeps what follows them. On a text shorter than five characters `erase` would throw.
  const std::string without_seconds = TimeString(Now(), TimeForm::TwelveHour).erase(5, 3);
  WriteAt({1, 70}, without_seconds, kBlackOnCyan);
}

ProcessingBox::ProcessingBox(const Editor& editor, std::string_view title)
    : colour_(editor.InScheme(kRedOnGrey, kPlain)) {
  // `covered_` is built before this body runs, so it has the screen as it was without the box. The
  // counter starts at 9, so the first advance wraps it to 0 and the bar begins empty.
  DrawBox({{{7, 29}, {17, 51}}, colour_, FrameStyle::Double, title});
  WriteAt({11, 35}, "Processing.", colour_);
  WriteAt({12, 35}, "Please Wait", colour_);
  AdvanceProgress();
  Refresh();
}

void ProcessingBox::AdvanceProgress() {
  counter_ = (counter_ + 1) % (kBarLength + 1);
  // The padding to nine cells wipes the old dashes when the counter goes from 9 back to 0.
  WriteAt({14, 35}, "╟"_pc + LeftAligned(Repeat("─"_pc, counter_), kBarLength), colour_);
  RefreshWhileBusy();
}

void DrawNotice(const Notice& notice, std::string_view text) {
  const int row = notice.text_row;
  DrawBox({{{row - 1, notice.left}, {row + 1, notice.right}}, notice.colour, notice.frame});
  WriteAt({row, notice.text_column}, text, notice.colour);
}

void ShowNotice(const Notice& notice, std::string_view text) {
  const SavedScreen covered;
  DrawNotice(notice, text);
  ReadEvent();
  FlushKeyboard();
}

void ShowNoticeWithPrompt(const Notice& notice, std::string_view text) {
  const SavedScreen covered;
  DrawNotice(notice, text);
  WaitAnyKey(kReversed);
}

void ShowMissingFile(std::string_view text, int text_column) {
  // Of a path too long for the screen, the end says most.
  const int room = kScreenColumns - text_column + 1;
  // With 80 columns, a text at column 24 has 57 cells, so one of 60 characters loses its first 3.
  // The bound of 0 keeps a short text from giving a negative count, which would turn into a huge
  // unsigned one.
  text.remove_prefix(std::max(Length(text) - room, 0));
  ShowNotice({21, 59, text_column, kYellowOnRed}, text);
}

void ShowDiskError() {
  ShowNoticeWithPrompt({16, 65, 20, kWhiteOnRed}, "!!  Disk Error  --  ENTER to Continue  !!");
}

void ShowPrinterError() {
  ShowNoticeWithPrompt({16, 65, 19, kWhiteOnRed}, "!!  Printer Error  --  ENTER to Continue  !!");
}

bool Confirm(std::string_view question, QuestionColours colours) {
  const SavedScreen covered;
  return AskYesNo(question, colours.box, colours.button);
}

bool Confirm(const Editor& editor, std::string_view question, QuestionColours colours) {
  return Confirm(question, editor.InScheme(colours, kMonochromeQuestion));
}

// Only the row of `figure_at` moves the box. The label ends in column 43 and the right border is
// in column 55, so the seven digits must start between columns 44 and 48.
void ShowFreeMemory(Position figure_at) {
  constexpr int kDigits = 7;
  const int row = figure_at.row;
  const SavedScreen covered;
  DrawBox({{{row - 3, 25}, {row + 1, 55}}, kReversed, FrameStyle::Single, "Memory Information"});
  WriteAt({row, 27}, "Memory Available:", kReversed);
  WriteAt(figure_at, RightAligned(IntegerText(std::min(FreeMemory(), Nines(kDigits))), kDigits),
          kReversed);
  ReadEvent();
}

void RunCommandPrompt() {
  const SavedScreen covered;
  ClearOrdinary();
  RunCommandInterpreter();
}

}  // namespace pins::pinsmith
