/*
 * Asks whether a changed name should also go into the files that hold copies of it, and makes the
 * change on a yes. A team's name is offered to the bowler file and then to the team's weeks, a
 * bowler's to the weeks alone. The offers are independent: a no or a disk error in the first
 * doesn't stop the second.
 */
#include "editor/renames.h"

#include "editor/screens.h"
#include "editor/sides.h"
#include "editor/totals/changes.h"

namespace pins::editor {
namespace {

constexpr std::string_view kUpdating = "Updating ..";

template <typename Side, typename Owner = typename Side::Owner>
void OfferToRenameWeeks(const Editor& editor, const Owner& before, const Owner& after) {
  const std::string path = editor.File(Side::kWeekFile);
  // The file is looked for first, so nobody is asked about weeks that don't exist.
  if (!FileExists(path) || !Confirm(editor, "?? Update Yearly Stats ??", kWriteQuestion)) return;
  const ProcessingBox processing(editor, kUpdating);
  if (Failed(RenameInWeeks(path, before, after))) ShowDiskError();
}

}  // namespace

void PropagateRename(const Editor& editor, const TeamRecord& before, const TeamRecord& after) {
  const std::string path = editor.File(LeagueBowlerFile);
  if (Confirm(editor, "?? Update Bowler Data ??", kWriteQuestion) && FileExists(path)) {
    const ProcessingBox processing(editor, kUpdating);
    if (Failed(RenameTeamInBowlers(path, before, after))) ShowDiskError();
  }
  OfferToRenameWeeks<TeamSide>(editor, before, after);
}

void PropagateRename(const Editor& editor, const BowlerRecord& before, const BowlerRecord& after) {
  OfferToRenameWeeks<BowlerSide>(editor, before, after);
}

}  // namespace pins::editor
