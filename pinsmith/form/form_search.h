#pragma once

#include "pinsmith/form/form.h"

namespace pins::pinsmith {

// Runs the search menu and the search chosen from it, which leaves its last record's number in
// the form.
template <typename Side>
MenuChoice SearchMenu(Form<Side>& form);

}  // namespace pins::pinsmith
