#include "pinsmith/rules/growth.h"

#include "pinsmith/rules/entries.h"

namespace pins::pinsmith {
namespace {

template <typename RecordType>
Error FillUp(std::string_view path, std::vector<RecordType>& records, std::size_t count,
             const RecordType& blank) {
  if (records.size() >= count) return Error::None;
  records.resize(count, blank);
  return WriteRecords(path, records);
}

}  // namespace

Growth GrowLeague(const std::string& league_base, const Control& control) {
  const auto file = [&](std::string_view extension) {
    return league_base + std::string(extension);
  };
  auto teams = ReadRecords<TeamRecord>(file(LeagueTeamFile));
  if (!teams) return {.unreadable_file = LeagueTeamFile};
  auto bowlers = ReadRecords<BowlerRecord>(file(LeagueBowlerFile));
  if (!bowlers) return {.unreadable_file = LeagueBowlerFile};

  const int slots = control.team_count * control.team_size;
  Error error = FillUp(file(LeagueTeamFile), *teams, control.team_count, BlankTeam());
  if (!Failed(error)) error = FillUp(file(LeagueBowlerFile), *bowlers, slots, AppendedBowler());
  if (!Failed(error)) {
    error = ReplaceFile(file(LeagueControlFile), ControlText(control, IntegerText));
  }
  return {.write_error = error};
}

}  // namespace pins::pinsmith
