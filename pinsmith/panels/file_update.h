#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/records/files.h"
#include "pinsmith/panels/screens.h"

namespace pins::pinsmith {

// Lets `change` work on the records of one of the league's files, under a box with this title. The
// file is replaced whole or left as it was, and is not touched when no record has changed. Of a
// failure the user is told, a missing file included, and of a torn record at its end, which the
// new file would lack. Where the league may lack the file, the caller looks for it first. The
// records are read once a save that a kill cut short is finished, so that the change works on
// what that save wrote.
template <typename RecordType, typename Change>
void UpdateFile(const Editor& editor, std::string_view extension, std::string_view title,
                Change change) {
  const ProcessingBox processing(editor, title);
  if (!FinishLeagueSave(editor.FilesBase)) return ShowDiskError();
  const Result<std::vector<RecordType>> before =
      ReadLeagueRecords<RecordType>(editor.File(extension), 0);
  if (!before) return ShowDiskError();
  std::vector<RecordType> after = *before;
  change(after);
  if (after != *before && Failed(SaveLeagueRecords(editor.FilesBase, extension, after))) {
    ShowDiskError();
  }
}

}  // namespace pins::pinsmith
