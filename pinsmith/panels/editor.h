// What all of Pinsmith's screens share.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/help.h"

namespace pins::pinsmith {

inline constexpr std::string_view kProgramNotice = "Pinsmith 1.28 - the editor of bowling leagues";

struct Editor {
  std::string EditorLeaguePath;  // Ends in a separator; empty for the current directory.
  std::string LeagueBase;        // That path and the league's name.
  std::string FilesBase;         // Where its files really lie, once it is open.
  bool LeagueGiven = false;      // The command line named the league.
  bool ColourScreen = true;
  Help help;

  // The path of the league's file with this extension.
  std::string File(std::string_view extension) const { return FilesBase + std::string(extension); }
  // The same by the league's name as it was given, for the user to read.
  std::string Named(std::string_view extension) const {
    return LeagueBase + std::string(extension);
  }

  // The one of the two that belongs to the colour scheme in use.
  template <typename Colours>
  Colours InScheme(Colours colour, Colours monochrome) const {
    return ColourScreen ? colour : monochrome;
  }
};

}  // namespace pins::pinsmith
