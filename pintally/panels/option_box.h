#pragma once

#include <span>
#include <string_view>

#include "league/kit/menu.h"
#include "league/kit/state.h"

namespace pins::pintally {

// A box in which options are changed: their labels, a thin rule and their values.
class OptionBox {
 public:
  // Draws the box, which is as wide inside as its title. `items` and `values` must outlive it.
  OptionBox(State& state, std::string_view title, std::span<const OptionInfo> items,
            Options& values);

  // Lets the user choose an option, starting from the one chosen last. Null after Esc.
  const OptionInfo* Select();

  // Reads a new value for the chosen option in its cell. False after Esc.
  bool EditSelected(std::string_view valid_keys);

  // Whether any answer has been given, even one that was dropped.
  bool answered() const { return answered_; }

 private:
  Position ValuePlace(int row) const;
  void DrawValue(int row) const;

  State& state_;
  std::span<const OptionInfo> items_;
  Options& values_;
  int value_width_;
  Menu menu_;
  int selected_row_ = 0;
  bool answered_ = false;
};

}  // namespace pins::pintally
