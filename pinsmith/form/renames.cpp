#include "pinsmith/form/renames.h"

#include "pinsmith/panels/file_update.h"
#include "pinsmith/panels/screens.h"
#include "pinsmith/rules/changes.h"
#include "pinsmith/sides/sides.h"

namespace pins::pinsmith {
namespace {

constexpr std::string_view kUpdating = "Updating ..";

template <typename Side, typename Owner = typename Side::Owner>
void OfferToRenameWeeks(const Editor& editor, const Owner& before, const Owner& after) {
  if (!FileExists(editor.File(Side::kWeekFile))) return;
  if (!Confirm(editor, "?? Update Yearly Stats ??", kWriteQuestion)) return;
  UpdateFile<typename Side::Week>(editor, Side::kWeekFile, kUpdating,
                                  [&](auto& weeks) { RenameInWeeks(weeks, before, after); });
}

}  // namespace

void PropagateRename(const Editor& editor, const TeamRecord& before, const TeamRecord& after) {
  if (Confirm(editor, "?? Update Bowler Data ??", kWriteQuestion)) {
    UpdateFile<BowlerRecord>(editor, LeagueBowlerFile, kUpdating,
                             [&](auto& bowlers) { RenameTeamInBowlers(bowlers, before, after); });
  }
  OfferToRenameWeeks<TeamSide>(editor, before, after);
}

void PropagateRename(const Editor& editor, const BowlerRecord& before, const BowlerRecord& after) {
  OfferToRenameWeeks<BowlerSide>(editor, before, after);
}

}  // namespace pins::pinsmith
