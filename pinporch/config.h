// pinporch.cfg, which keeps the catalog from one run to the next.
//
// Numbers are words of two bytes, lowest first. A text is a length byte and a field of fixed width.
//
//   file:    a league, or the word 0 when none is current; then the list
//   league:  200, title, directory, file stem
//   list:    201, count, limit, delta, that many leagues, a zero byte
#pragma once

#include <string>
#include <string_view>

#include "pinporch/catalog.h"
#include "platform/result.h"

namespace pins::pinporch {

inline constexpr std::string_view ShellConfigFile = "pinporch.cfg";

std::string ConfigBytes(const LeagueCatalog& catalog);

// Anything but a whole catalog is `BadData`.
Result<LeagueCatalog> ParseConfig(std::string_view bytes);

Result<LeagueCatalog> LoadShellConfig();
Error SaveShellConfig(const LeagueCatalog& catalog);

}  // namespace pins::pinporch
