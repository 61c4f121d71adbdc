// The league's files on disk. Reading never creates a file; a rewrite replaces it whole or not at
// all.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/records/league.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/save_set.h"

namespace pins {

inline constexpr std::string_view LeagueControlFile = ".CTL";
inline constexpr std::string_view LeagueConfigFile = ".CFG";
inline constexpr std::string_view LeagueTeamFile = ".LDA";
inline constexpr std::string_view TeamBackupFile = ".LOL";
inline constexpr std::string_view LeagueBowlerFile = ".BDA";
inline constexpr std::string_view BowlerBackupFile = ".BOL";
inline constexpr std::string_view BowlerYearlyStatsFile = ".BSD";
inline constexpr std::string_view TeamYearlyStatsFile = ".TSD";

inline constexpr std::array<std::string_view, 8> kLeagueFiles = {
    LeagueControlFile, LeagueConfigFile, LeagueTeamFile,        TeamBackupFile,
    LeagueBowlerFile,  BowlerBackupFile, BowlerYearlyStatsFile, TeamYearlyStatsFile};

// What a save of several of a league's files is named after while it runs: its journal is the
// hidden file ".NAME.SAV".
inline constexpr std::string_view LeagueSaveJournal = ".SAV";

// Finds where the league's files really lie, links followed, finishes a save of them that a kill
// cut short, and removes the drafts that were left beside them. Whatever opens a league does this
// first, and then reads and saves its files there alone: what it gives is their folder and name.
// `Scattered` when they lie in more than one folder or under more than one name, `InUse` when
// another program is still saving the league after a moment's wait, and `Unfinished` when a save
// was cut short and this program may not finish it: then it is not to be read.
Result<std::string> FinishLeagueSave(std::string_view league_base);

// Saves some of the league's files together, once a save of them that a kill cut short is
// finished, so that the earlier save neither stands in the way of this one nor undoes it later.
// The errors of both.
SaveOutcome SaveLeague(std::string_view league_base, std::span<const FileUpdate> files);

// The stem of a file name that ends in the extension; empty unless it has 1 to 8 characters.
std::string_view StemOf(std::string_view file_name, std::string_view extension);

// The stems of the directory's files with this extension, in upper case and name order.
std::vector<std::string> ListStems(std::string_view directory, std::string_view extension);

// The lines of a text file.
Result<std::vector<std::string>> ReadLines(std::string_view path);

// The items of a text file, which commas and line ends separate, without leading blanks.
Result<std::vector<std::string>> ReadItems(std::string_view path);

struct Control {
  std::string title;
  int team_count = 0;
  int team_size = 0;
};

// The control file from its three lines. Counts outside their limits are `BadData`.
Result<Control> ParseControl(const std::vector<std::string>& items);

// The control file with its counts in the form of `count_text`: `PrintForm`, or bare digits.
std::string ControlText(const Control& control, std::string (*count_text)(Count));

// Opens a sheet or report for appending, and creates it when it is missing. A name that ends in
// the extension of a league's own file, in any letter case, is `BadName`: text among its records
// would spoil them.
OpenedOutput OpenSheetFile(std::string_view path);

// Reads the file over `options`. A short file leaves the later ones as they are and is `PastEnd`.
Error ReadOptions(std::string_view path, Options& options);
Error WriteOptions(std::string_view path, const Options& options);

// The whole records among these bytes; a torn last one is left out.
template <typename RecordType>
std::vector<RecordType> ParseRecords(std::string_view bytes) {
  std::vector<RecordType> records;
  records.reserve(bytes.size() / RecordType::kSize);
  for (; bytes.size() >= RecordType::kSize; bytes.remove_prefix(RecordType::kSize)) {
    records.emplace_back(bytes);
  }
  return records;
}

template <typename RecordType>
std::string BytesOf(const std::vector<RecordType>& records) {
  std::string bytes;
  bytes.reserve(records.size() * RecordType::kSize);
  for (const RecordType& record : records) bytes += record.Bytes();
  return bytes;
}

// Every whole record of the file, erased ones too, read in one go.
template <typename RecordType>
Result<std::vector<RecordType>> ReadRecords(std::string_view path) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return bytes.error();
  return ParseRecords<RecordType>(*bytes);
}

// The first `count` records; a file that holds fewer is `PastEnd`.
template <typename RecordType>
Result<std::vector<RecordType>> ReadRecords(std::string_view path, int count) {
  const Result<std::string> bytes = ReadFilePart(path, 0, count * RecordType::kSize);
  if (!bytes) return bytes.error();
  return ParseRecords<RecordType>(*bytes);
}

// Every record of one of the league's files of records, which must hold at least `count`: for a
// team or bowler file, as many as its control file calls for. One that holds fewer is `PastEnd`, as
// for the first `count`; so is one that ends in a torn record, which a rewrite would lose.
template <typename RecordType>
Result<std::vector<RecordType>> ReadLeagueRecords(std::string_view path, int count) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return bytes.error();
  const std::size_t size = bytes->size();
  if (size < static_cast<std::size_t>(count) * RecordType::kSize || size % RecordType::kSize != 0) {
    return Error::PastEnd;
  }
  return ParseRecords<RecordType>(*bytes);
}

template <typename RecordType>
Error WriteRecords(std::string_view path, const std::vector<RecordType>& records) {
  return ReplaceFile(path, BytesOf(records));
}

// Replaces one of the league's files with these records, as a save of the league: a save that a
// kill cut short is finished first, so that it cannot undo this one later.
template <typename RecordType>
Error SaveLeagueRecords(std::string_view league_base, std::string_view extension,
                        const std::vector<RecordType>& records) {
  const FileUpdate update = {.path = std::string(league_base).append(extension),
                             .bytes = BytesOf(records)};
  return SaveLeague(league_base, {&update, 1}).error;
}

// Writes one record, counted from 0, back in its place.
template <typename RecordType>
Error RewriteRecord(std::string_view path, std::size_t index, const RecordType& record) {
  return OverwriteFilePart(path, index * RecordType::kSize, record.Bytes());
}

// Adds a record to the league's weekly file of that kind.
Error AppendWeek(const League& league, const BowlerWeekRecord& week);
Error AppendWeek(const League& league, const TeamWeekRecord& week);

}  // namespace pins
