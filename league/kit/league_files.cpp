/*
 * Moves the league's control, team, bowler and configuration data between the shared state and its
 * files. `LoadControl` has to run first: it settles where the files lie and reads the counts that
 * size the other loads. Saving describes the team, bowler and control files in memory and hands
 * them to `SaveLeague` in a single call, while the configuration is written on its own. Every
 * outcome passes through `Noted`, which leaves the names for the error box.
 */
#include "league/kit/league_files.h"

#include <array>

#include "league/kit/drawing.h"
#include "league/kit/errors.h"
#include "league/kit/messages.h"
#include "league/records/files.h"

namespace pins {
namespace {

struct RecordFile {
  std::string_view extension;
  std::string_view backup_extension;
  std::string_view reading_text;
  std::string_view erasing_text;
  std::string_view saving_text;
  int counter_column;
};

constexpr RecordFile kTeamFile = {LeagueTeamFile,          TeamBackupFile,     "Reading Team:    ",
                                  "Killing Old Team Data", "Saving Team:    ", 47};
constexpr RecordFile kBowlerFile = {LeagueBowlerFile,      BowlerBackupFile,
                                    "Reading Bowler:    ", "Erasing Old Bowler Data",
                                    "Saving Bowler:    ",  48};

// The steps of a league's save, in the order of its files: the control file comes last, so that
// the league never claims records that it lacks.
constexpr std::array<std::string_view, 3> kSaveSteps = {"SaveTeamData", "SaveBowlerData",
                                                        "SaveControl"};

// The procedure is stored even on success, because `StatsErrorTrap` fills in only the number and
// the module. `Note` keeps it from showing a box or ending the program.
Error Noted(State& state, std::string_view procedure, Error outcome) {
  state.error.ProcedureName = procedure;
  StatsErrorTrap(state, outcome, "PINFILES", ErrorMode::Note);
  return outcome;
}

// The records move in one go, so the counter shows how many they are.
void ShowCounter(const State& state, const RecordFile& file, std::string_view text,
                 std::size_t count) {
  ShowMessageBox(state, text);
  Put(state, {kMessageRow, file.counter_column}, RightAligned(std::to_string(count), 3),
      ink::kMessageFrame);
}

// The table is replaced only after a successful read; a failure leaves the old records in place.
template <typename RecordType>
Error Load(const State& state, const RecordFile& file, int count,
           std::vector<RecordType>& records) {
  ShowCounter(state, file, file.reading_text, count);
  RefreshWhileBusy();
  auto read = ReadRecords<RecordType>(state.league.File(file.extension), count);
  if (read) records = std::move(*read);
  return read.error();
}

// Writes nothing itself. It shows the texts and returns a description of the file, so all progress
// texts have gone by before `SaveLeague` starts.
template <typename RecordType>
FileUpdate Update(const State& state, const RecordFile& file,
                  const std::vector<RecordType>& records) {
  ShowMessageBox(state, file.erasing_text);
  Refresh();
  ShowCounter(state, file, file.saving_text, records.size());
  Refresh();
  return {.path = state.league.File(file.extension),
          .bytes = BytesOf(records),
          .backup_path = state.league.File(file.backup_extension)};
}

FileUpdate ControlUpdate(const State& state) {
  const League& league = state.league;
  ShowMessageBox(state, "Saving Control Data...");
  Refresh();
  const Control control = {league.LeagueTitle, league.TeamCount, league.TeamSize};
  // No backup path is given here, unlike for the team and bowler files.
  return {.path = league.File(LeagueControlFile), .bytes = ControlText(control, PrintForm)};
}

// The title is the whole first line, commas and all, without the blanks it starts with.
Error ReadControl(const State& state, League& league) {
  const Result<std::vector<std::string>> lines = ReadLines(league.File(LeagueControlFile));
  // Leaves before the loading text, so a control file that can't be read shows no progress. The
  // league's fields change only once the whole file has been parsed.
  if (!lines) return lines.error();
  ShowMessageBox(state, "Loading Control Data...");
  const Result<Control> control = ParseControl(*lines);
  if (!control) return control.error();
  league.LeagueTitle = TrimLeft(control->title);
  league.TeamCount = control->team_count;
  league.TeamSize = control->team_size;
  return Error::None;
}

}  // namespace

Error LoadControl(State& state) {
  League& league = state.league;
  // An interrupted save is dealt with before anything is read; otherwise the counts could come
  // from one save and the records from another.
  const Result<std::string> base =
      FinishLeagueSave(FilePath(league.LeaguePath, league.LeagueName, ""));
  // Has to be set before `ReadControl`, which asks the league for the file's path. After a failure
  // it is empty and nothing is read.
  league.FilesBase = base ? *base : "";
  const Error error = base ? ReadControl(state, league) : base.error();
  return Noted(state, "LoadControl", error);
}

Error LoadTeamData(State& state) {
  League& league = state.league;
  // The count is the one `LoadControl` stored, so an earlier call would read by an outdated
  // number.
  return Noted(state, "LoadTeamData", Load(state, kTeamFile, league.TeamCount, league.TeamTable));
}

Error LoadBowlerData(State& state) {
  League& league = state.league;
  return Noted(state, "LoadBowlerData",
               Load(state, kBowlerFile, league.SlotCount(), league.BowlerRecords));
}

Error LoadConfigData(State& state) {
  League& league = state.league;
  ShowMessageBox(state, "Loading Config. Data");
  return Noted(state, "LoadConfigData",
               ReadOptions(league.File(LeagueConfigFile), league.ConfigLines));
}

Error SaveLeagueFiles(State& state) {
  const League& league = state.league;
  // The order must match `kSaveSteps`, which is indexed by the position of the file in this list:
  // 1 is noted as "SaveBowlerData". A new file needs a step there as well, since `at` throws
  // beyond the end.
  const std::vector<FileUpdate> files = {Update(state, kTeamFile, league.TeamTable),
                                         Update(state, kBowlerFile, league.BowlerRecords),
                                         ControlUpdate(state)};
  const SaveOutcome outcome = SaveLeague(league.File(""), files);
  return Noted(state, kSaveSteps.at(outcome.file), outcome.error);
}

Error SaveConfigData(State& state) {
  const League& league = state.league;
  // Only the text depends on this; the write below is the same either way.
  if (state.LeagueLoaded) {
    ShowMessageBox(state, "Erasing Config. Data");
    Refresh();
  }
  ShowMessageBox(state, "Saving Config. Data");
  Refresh();
  return Noted(state, "SaveConfigData",
               WriteOptions(league.File(LeagueConfigFile), league.ConfigLines));
}

}  // namespace pins
