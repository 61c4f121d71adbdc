#include "toolkit/menu.h"

#include <algorithm>
#include <optional>

#include "platform/input.h"
#include "platform/terminal.h"
#include "platform/text.h"
#include "toolkit/wrapped.h"

namespace pins {
namespace {

constexpr int kMaxWidth = 60;

class RunningMenu {
 public:
  RunningMenu(const PopupMenu& menu, MenuManners manners)
      : menu_(menu),
        manners_(manners),
        width_(std::min({menu.width, kMaxWidth, kScreenColumns - menu.at.column})),
        count_(static_cast<int>(menu.items.size())) {}

  MenuChoice Run() {
    MenuDraw();
    while (true) {
      MenuItemDraw(bar_, menu_.colours.bar);
      const Event event = ReadEvent();
      MenuItemDraw(bar_, menu_.colours.normal);
      if (const std::optional<MenuChoice> choice = Handle(event)) return *choice;
    }
  }

 private:
  void MenuDraw() const {
    const auto [row, column] = menu_.at;
    const int top = menu_.title.empty() ? row - 1 : row - 3;
    DrawBox({{{top, column - 1}, {row + count_, column + width_}},
             menu_.colours.normal,
             menu_.frame,
             menu_.title});
    for (int index = 0; index < count_; ++index) MenuItemDraw(index, menu_.colours.normal);
  }

  void MenuItemDraw(int index, Attribute colour) const {
    const MenuItem& item = menu_.items.at(index);
    const int row = menu_.at.row + index;
    WriteAt({row, menu_.at.column}, LeftAligned(item.text, width_), colour);

    const std::size_t hot = item.text.find(item.hot_letter);
    if (hot == std::string::npos) return;
    const auto background = static_cast<Colour>(colour >> 4);
    Display().WriteStandingOut({row, menu_.at.column + static_cast<int>(hot)}, item.hot_letter,
                               On(menu_.colours.hot_letter, background));
  }

  std::optional<MenuChoice> Handle(const Event& event) {
    switch (event.key) {
      case Key::Up: bar_ = Wrapped(bar_ - 1, count_); break;
      case Key::Down: bar_ = Wrapped(bar_ + 1, count_); break;
      case Key::Home: bar_ = 0; break;
      case Key::End: bar_ = count_ - 1; break;
      case Key::Left: return Leave({MenuEnding::Left});
      case Key::Right: return Leave({MenuEnding::Right});
      case Key::Enter: return MenuChoice{MenuEnding::Chosen, bar_};
      case Key::Escape:
      case Key::RightClick: return MenuChoice{MenuEnding::Escaped};
      case Key::LeftClick: return Click(event.pointer);
      default:
        if (IsLetter(event.Character())) return Type(UpperCase(event.Character()));
    }
    return std::nullopt;
  }

  std::optional<MenuChoice> Leave(MenuChoice choice) const {
    return menu_.arrow_exit ? std::optional(choice) : std::nullopt;
  }

  std::optional<MenuChoice> Click(Position pointer) const {
    const auto [row, column] = menu_.at;
    const Area items{{row, column + manners_.click_margin},
                     {row + count_ - 1, column + width_ - 1}};
    if (items.Holds(pointer)) return MenuChoice{MenuEnding::Chosen, pointer.row - row};
    return Leave({.ending = MenuEnding::ClickedOutside, .pointer = pointer});
  }

  std::optional<MenuChoice> Type(char letter) {
    const bool any_letter = manners_.any_letter_chooses;
    const auto found = std::ranges::find_if(menu_.items, [&](const MenuItem& item) {
      return letter == (any_letter ? UpperCase(item.hot_letter) : item.hot_letter);
    });
    if (found != menu_.items.end()) {
      bar_ = static_cast<int>(found - menu_.items.begin());
    } else if (!any_letter) {
      Beep();
      return std::nullopt;
    }
    if (any_letter) MenuItemDraw(bar_, menu_.colours.bar);
    return MenuChoice{MenuEnding::Chosen, bar_};
  }

  const PopupMenu& menu_;
  MenuManners manners_;
  int width_;
  int count_;
  int bar_ = 0;
};

}  // namespace

MenuChoice MenuRun(const PopupMenu& menu, MenuManners manners) {
  return RunningMenu(menu, manners).Run();
}

}  // namespace pins
