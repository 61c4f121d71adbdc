#pragma once

namespace pins {

// What F1 shows. The value is the n of the file HELP<n>.TXT.
enum class Topic {
  General = 0,
  MainMenu = 1,
  Setup = 2,
  SeriesScores = 3,
  EditBowler = 4,
  AddBowler = 5,
  DeleteBowler = 6,
  EditTeam = 7,
  TeamPoints = 8,
  UserField = 9,
  ExitMenu = 10,
  SearchPanel = 11,
  CaptainSheets = 12,
  OutputMenu = 13,
  OptionsMenu = 14,
  AverageSheets = 15,
  SheetTypeMenu = 17,
  PrintOptions = 18,
  CaptainSheetScores = 20,
  SaveOptions = 21,
  SelectSheetMenu = 22,
  SavePrintFormat = 23,
  ScoreInputMode = 25,
  Start = 26,
  LeagueName = 27,
  FirstOptionPage = 28,  // The other eight pages follow.

  RecapSelection = 89,
  Recap = 90,
  TeamSheets = 91,
  TeamSheetSelection = 92,
  BowlerSheetSelection = 93,
  BowlerSheets = 94,
  Schedules = 95,
  SeasonExitMenu = 96,
  SeasonMainMenu = 97,
  SeasonLeagueName = 98,
  SeasonStart = 99,
};

}  // namespace pins
