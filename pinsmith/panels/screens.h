// Small pieces that many of Pinsmith's screens use. Each box is gone again when its call returns.
#pragma once

#include <string_view>

#include "pinsmith/panels/colours.h"
#include "pinsmith/panels/editor.h"
#include "platform/terminal.h"
#include "toolkit/wrapped.h"

namespace pins::pinsmith {

inline constexpr std::string_view kSaveQuestion = "?? Save Changes ??";
inline constexpr std::string_view kWeeksNotFound = "Yearly Statistics file not found";

// The program's name and today's date on row 1.
void DrawTitleLine();

// Row 25 as it is while no keys are listed on it.
void ClearKeyLine(const Editor& editor);

void ShowEditorClock();

// The box "Processing. Please Wait", for as long as this lives.
class ProcessingBox {
 public:
  ProcessingBox(const Editor& editor, std::string_view title);

  // Lengthens the bar, which starts again once it is full.
  void AdvanceProgress();

 private:
  static constexpr int kBarLength = 9;

  SavedScreen covered_;
  Attribute colour_;
  int counter_ = kBarLength;
};

// A box of three rows with a line of text.
struct Notice {
  int left;
  int right;
  int text_column;
  Attribute colour;
  FrameStyle frame = FrameStyle::Single;
  int text_row = 11;
};

// This one stays on the screen.
void DrawNotice(const Notice& notice, std::string_view text);

// Until a key or a click. The second asks for one on row 25.
void ShowNotice(const Notice& notice, std::string_view text);
void ShowNoticeWithPrompt(const Notice& notice, std::string_view text);

void ShowMissingFile(std::string_view text, int text_column = 24);
void ShowDiskError();
void ShowPrinterError();

bool Confirm(std::string_view question, QuestionColours colours);
// The same, in monochrome when that is the scheme.
bool Confirm(const Editor& editor, std::string_view question, QuestionColours colours);

// In a box around the figure, until a key or a click.
void ShowFreeMemory(Position figure_at);

void RunCommandPrompt();

}  // namespace pins::pinsmith
