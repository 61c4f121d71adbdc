// Colours, background, frames and the title line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/kit/state.h"

namespace pins {

inline constexpr char BackgroundChar = '\xB0';

// How something looks in the colour scheme, and with "/M".
struct Ink {
  Attribute colour;
  Attribute monochrome;
};

namespace ink {

using enum Colour;

inline constexpr Attribute kNormal = On(Grey, Black);
inline constexpr Attribute kBright = On(White, Black);
inline constexpr Attribute kReverse = On(Black, Grey);

inline constexpr Ink kForm = {On(Grey, Blue), kNormal};  // Menus and information boxes.
inline constexpr Ink kFormInput = {On(White, Blue), kBright};
inline constexpr Ink kLightBar = {On(White, Red), kReverse};
inline constexpr Ink kMessageFrame = {kReverse, kNormal};  // The input in it too.
inline constexpr Ink kMessage = {On(White, Grey), kNormal};
inline constexpr Ink kErrorMessage = {On(Red, Grey), kBright};

// On grey: the title line, the key help and the windows of F1 to F4.
inline constexpr Ink kPanel = {On(Blue, Grey), kReverse};
inline constexpr Ink kPanelText = {kReverse, kReverse};
inline constexpr Ink kPanelTitle = {On(Red, Grey), kReverse};
inline constexpr Ink kPanelBright = {On(White, Grey), kReverse};
inline constexpr Ink kPanelLabel = {On(Yellow, Grey), kReverse};

}  // namespace ink

Attribute AttributeOf(const State& state, Ink ink);

void Put(const State& state, Position at, std::string_view text, Ink ink);
// One line below the other.
void PutLines(const State& state, Position at, const std::vector<std::string>& lines, Ink ink);

// A double-line frame on the edge of the area, blank inside.
void DrawFrame(const State& state, Area area, Ink ink);

// A double-line box as wide as its title, with a rule between the title and the lines.
void DrawTitledBox(const State& state, Position corner, std::string_view title,
                   const std::vector<std::string>& lines, Ink ink);

void FillBackground(int first_row, int last_row);
// All but the title line.
void ClearWorkArea();

enum class WorkArea { Keep, Clear };

// Draws row 1 and starts its clock.
void ShowTitleBar(State& state, std::string_view title, WorkArea work_area);
void ShowClock(State& state);

// "Dec 21/26   09:07pm"
std::string ClockText(const DateTime& now);

// Two lines about the keys, in place of the message box.
void ShowKeyLines(const State& state, const std::vector<std::string>& lines);
// The two that tell how a menu is worked.
void ShowKeyHelp(const State& state);

// There is one buffer: a second save overwrites the first. See also `PopUp`.
void ScreenSave(State& state);
void ScreenRestore(State& state);

}  // namespace pins
