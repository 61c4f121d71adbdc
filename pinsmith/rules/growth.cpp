/*
 * Enlarges a league's team and bowler files to new counts and rewrites its control file through
 * one SaveLeague call. Both record files are read at their old sizes before anything is queued, so
 * a read error returns with no save attempted. FillUp then queues only the files that are too
 * short, while the control file is queued every time.
 */
#include "pinsmith/rules/growth.h"

#include "pinsmith/rules/entries.h"

namespace pins::pinsmith {
namespace {

// The file with the records it lacks, unless it has them all.
template <typename RecordType>
void FillUp(std::vector<FileUpdate>& files, const std::string& path,
            std::vector<RecordType>& records, std::size_t count, const RecordType& blank) {
  // A file that is already long enough is neither rewritten nor cut down.
  if (records.size() >= count) return;
  records.resize(count, blank);
  files.push_back({.path = path, .bytes = BytesOf(records)});
}

}  // namespace

Growth GrowLeague(const std::string& league_base, const Control& old, const Control& control) {
  const auto file = [&](std::string_view extension) {
    return league_base + std::string(extension);
  };
  auto teams = ReadLeagueRecords<TeamRecord>(file(LeagueTeamFile), old.team_count);
  if (!teams) return {.unreadable_file = LeagueTeamFile, .read_error = teams.error()};
  auto bowlers =
      ReadLeagueRecords<BowlerRecord>(file(LeagueBowlerFile), old.team_count * old.team_size);
  if (!bowlers) return {.unreadable_file = LeagueBowlerFile, .read_error = bowlers.error()};

  std::vector<FileUpdate> files;
  FillUp(files, file(LeagueTeamFile), *teams, control.team_count, BlankTeam());
  // Going from 10 teams of 5 to 12 teams of 5 takes this file from 50 records to 60, the new ones
  // at the end.
  FillUp(files, file(LeagueBowlerFile), *bowlers, control.team_count * control.team_size,
         AppendedBowler());
  files.push_back({.path = file(LeagueControlFile), .bytes = ControlText(control, IntegerText)});
  return {.write_error = SaveLeague(league_base, files).error};
}

}  // namespace pins::pinsmith
