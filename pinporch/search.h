// Finding leagues on the disk by their control files.
#pragma once

#include <string>

#include "pinporch/catalog.h"

namespace pins::pinporch {

// Why leagues that were found are not in the list.
struct LeftOut {
  bool list_full = false;
  bool path_too_long = false;
};

// Adds the leagues in and below `directory`, which ends in a separator. Of those that share a title
// only the first is listed. A directory too long for its field is stored relative to the current
// one.
LeftOut SearchLeagueTree(const std::string& directory, LeagueCatalog& catalog);

}  // namespace pins::pinporch
