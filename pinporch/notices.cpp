/*
 * Draws one-line notices in a box and runs the league search beneath one of them. Each notice
 * saves the screen before drawing and puts it back when its function returns.
 */
#include "pinporch/notices.h"

#include "league/records/numbers.h"
#include "pinporch/search.h"
#include "platform/terminal.h"
#include "toolkit/boxes.h"
#include "toolkit/colours.h"
#include "toolkit/dialogs.h"

namespace pins::pinporch {
namespace {

void DrawNotice(std::string_view text) {
  const int column = CentredColumn(Length(text));
  // The frame leaves one blank on either side: a text of 20 in columns 31 to 50 gets frame columns
  // 29 and 52.
  DrawBox({{{9, column - 2}, {13, column + Length(text) + 1}}, kYellowOnRed});
  WriteAt({11, column}, text, kYellowOnRed);
}

LeftOut SearchUnderNotice(const std::string& directory, LeagueCatalog& catalog) {
  const SavedScreen covered;
  DrawNotice("Searching for league data ... Please Wait");
  // The search waits for no input, so the notice is sent to the screen before it starts.
  Refresh();
  return SearchLeagueTree(directory, catalog);
}

}  // namespace

void ShellWaitAnyKey() { WaitAnyKey(kYellowOnBlue); }

void ShowNotice(std::string_view text) {
  const SavedScreen covered;
  DrawNotice(text);
  ShellWaitAnyKey();
}

void FindLeagues(const std::string& directory, LeagueCatalog& catalog) {
  const LeftOut left_out = SearchUnderNotice(directory, catalog);
  // The search notice is gone by now. Both reasons can hold, and then the notices follow one
  // another.
  if (left_out.list_full) ShowNotice("The list is full: some leagues were left out.");
  if (left_out.path_too_long) ShowNotice("A path is too long: some leagues were left out.");
}

}  // namespace pins::pinporch
