// What Pinporch tells the user between its menus.
#pragma once

#include <string>
#include <string_view>

#include "pinporch/catalog.h"

namespace pins::pinporch {

void ShellWaitAnyKey();

// Shows one line in a box until a key or a click.
void ShowNotice(std::string_view text);

// Searches the tree under a "Please Wait" box, and then says if it had to leave leagues out.
void FindLeagues(const std::string& directory, LeagueCatalog& catalog);

}  // namespace pins::pinporch
