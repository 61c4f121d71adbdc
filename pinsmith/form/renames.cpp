/*
 * Carries a new team or bowler name into the files that repeat it, asking before each. A team's
 * name goes into the bowler file and the team's weekly file, a bowler's only into the weekly file
 * of that side. Both versions need the slot to hold the old name still, so they must run before
 * the new record is stored.
 */
#include "pinsmith/form/renames.h"

#include "pinsmith/panels/file_update.h"
#include "pinsmith/panels/screens.h"
#include "pinsmith/rules/changes.h"
#include "pinsmith/sides/sides.h"

namespace pins::pinsmith {
namespace {

constexpr std::string_view kUpdating = "Updating ..";

template <typename Side, typename Rename>
void OfferToRenameWeeks(const Editor& editor, Rename rename) {
  // No question is asked when there is no weekly file.
  if (!FileExists(editor.File(Side::kWeekFile))) return;
  if (!Confirm(editor, "?? Update Yearly Stats ??", kWriteQuestion)) return;
  UpdateFile<typename Side::Week>(editor, Side::kWeekFile, kUpdating, rename);
}

}  // namespace

void PropagateRename(const Editor& editor, const std::vector<TeamRecord>& slots, int number,
                     const TeamRecord& after) {
  const TeamRecord& before = slots[number];
  // A no here still leads to the question about the weeks.
  if (Confirm(editor, "?? Update Bowler Data ??", kWriteQuestion)) {
    UpdateFile<BowlerRecord>(editor, LeagueBowlerFile, kUpdating,
                             [&](auto& bowlers) { RenameTeamInBowlers(bowlers, before, after); });
  }
  OfferToRenameWeeks<TeamSide>(editor, [&](auto& weeks) { RenameInWeeks(weeks, before, after); });
}

void PropagateRename(const Editor& editor, const std::vector<BowlerRecord>& slots, int number,
                     const BowlerRecord& after) {
  OfferToRenameWeeks<BowlerSide>(editor,
                                 [&](auto& weeks) { RenameInWeeks(weeks, slots, number, after); });
}

}  // namespace pins::pinsmith
