// Everything that Pintally or Pinlore knows while it runs. The program's entry owns it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "league/kit/input_mode.h"
#include "league/kit/topics.h"
#include "league/records/league.h"
#include "platform/result.h"
#include "platform/screen.h"

namespace pins {

inline constexpr std::string_view VersionText = "3.2";

// All that tells Pinlore's kit from Pintally's.
struct Program {
  std::string_view name;
  Topic start_topic;
  Topic league_name_topic;
  Topic main_menu_topic;
  Topic exit_menu_topic;

  // The messages for league files that cannot be loaded.
  std::string_view team_file_error;
  std::string_view bowler_file_error;
  std::string_view config_file_error;

  bool makes_leagues = false;  // A name without a control file is a new league to set up.
  bool always_lists_last_name_first = false;
  std::span<const InputRule> own_input_rules;

  // "Pintally Version 3.2"
  std::string VersionLine() const {
    return std::string(name).append(" Version ").append(VersionText);
  }
};

// The function keys that work on whatever screen is waiting.
struct HotKeys {
  bool help = false;     // F1
  bool windows = false;  // F2 to F4
  bool pause = false;    // F9, until F10
};

inline constexpr HotKeys kMenuKeys = {.help = true, .windows = true};
inline constexpr HotKeys kPrintingKeys = {.pause = true};

struct ScreenState {
  bool MonochromeFlag = false;
  Topic HelpTopic = Topic::General;
  HotKeys hot_keys;
  bool clock_running = false;
  Screen ScreenSaveBuffer;
};

// What the error box shows.
struct ErrorState {
  Error LastError = Error::None;
  std::string_view ModuleName;
  std::string_view ProcedureName;  // Of the last routine that announced itself.
};

struct State {
  const Program& program;
  int MaxBowlers = kMostBowlers;
  bool LeagueLoaded = false;
  League league;
  ScreenState screen;
  ErrorState error;
};

}  // namespace pins
