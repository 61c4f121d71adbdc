/*
 * Connects the league's types to files on disk: it finds the league files in a directory, settles
 * interrupted saves, and turns the control and option files into values and back. FinishLeagueSave
 * comes before any other use of a league, because it resolves the base path and clears the journal
 * of an earlier save; SaveLeague runs it again before it replaces anything. The text readers share
 * one pattern: read the file whole, pass a read error straight on, then split it into lines.
 */
#include "league/records/files.h"

#include <algorithm>
#include <iterator>

namespace pins {

std::string_view StemOf(std::string_view file_name, std::string_view extension) {
  // Negative when the extension is the longer of the two. The range test then stops the && before
  // substr, which would throw on a position past the end. "SPRING.BDA" with ".BDA" gives 10 - 4 =
  // 6 and the stem "SPRING". The result is a view into file_name, so it lives no longer than that
  // text.
  const int length = Length(file_name) - Length(extension);
  const bool fits = length >= 1 && length <= kLongestFileName &&
                    EqualIgnoringCase(file_name.substr(length), extension);
  return file_name.substr(0, fits ? length : 0);
}

std::vector<std::string> ListStems(std::string_view directory, std::string_view extension) {
  std::vector<std::string> stems;
  for (const DirectoryEntry& entry : ListDirectory(directory)) {
    const std::string_view stem = StemOf(entry.name, extension);
    // Only the stem before it is compared, so twins are dropped only when ListDirectory gives them
    // one after the other. Order and letter case also come from there; nothing is sorted or
    // converted here.
    const bool twin = !stems.empty() && stems.back() == stem;
    if (!entry.is_directory && !stem.empty() && !twin) stems.emplace_back(stem);
  }
  return stems;
}

Result<std::string> FinishLeagueSave(std::string_view league_base) {
  // A backup is written and never read, and earlier versions wrote one in the place of a link
  // beside the league's name: where it lies does not decide where the league does.
  std::vector<std::string_view> read;
  std::ranges::remove_copy_if(kLeagueFiles, std::back_inserter(read), [](std::string_view file) {
    return file == TeamBackupFile || file == BowlerBackupFile;
  });
  Result<std::string> base = RealBase(league_base, read);
  if (!base) return base.error();
  std::vector<std::string> files;
  files.reserve(kLeagueFiles.size());
  // All eight files go to FinishSaves, backups included, although the backups had no say in where
  // the base lies.
  for (const std::string_view extension : kLeagueFiles) {
    files.push_back(*base + std::string(extension));
  }
  const Error error = FinishSaves(*base + std::string(LeagueSaveJournal), files);
  if (Failed(error)) return error;
  return base;
}

SaveOutcome SaveLeague(std::string_view league_base, std::span<const FileUpdate> files) {
  if (const Result<std::string> base = FinishLeagueSave(league_base); !base) {
    return {base.error()};
  }
  // The journal is named after league_base as it was passed, not after the base resolved above.
  // Both steps mean the same journal only if the caller passes the base that FinishLeagueSave gave
  // it.
  return ReplaceFiles(files, std::string(league_base).append(LeagueSaveJournal));
}

Result<std::vector<std::string>> ReadLines(std::string_view path) {
  const Result<std::string> text = ReadFile(path);
  if (!text) return text.error();
  return SplitLines(*text);
}

Result<std::vector<std::string>> ReadItems(std::string_view path) {
  Result<std::string> text = ReadFile(path);
  if (!text) return text.error();
  std::ranges::replace(*text, ',', '\n');
  std::vector<std::string> items = SplitLines(*text);
  // An item of blanks alone gives npos here, and erase then empties it. The item stays in the
  // list, so later items keep their places.
  for (std::string& item : items) item.erase(0, item.find_first_not_of(' '));
  return items;
}

Result<Control> ParseControl(const std::vector<std::string>& items) {
  if (items.size() < 3) return Error::PastEnd;
  const Count teams = LeadingNumber(items[1]);
  const Count size = LeadingNumber(items[2]);
  // The limits are tested on the 64-bit counts, before the casts to int. A line without a leading
  // number reads as 0 and so is BadData too.
  if (teams < 1 || teams > kMostTeams || size < 1 || size > kLargestTeam) return Error::BadData;
  return Control{items[0], static_cast<int>(teams), static_cast<int>(size)};
}

std::string ControlText(const Control& control, std::string (*count_text)(Count)) {
  return JoinLines({control.title, count_text(control.team_count), count_text(control.team_size)});
}

OpenedOutput OpenSheetFile(std::string_view path) {
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
  // name. In the same way, a name without a dot gets an empty extension, which matches no league
  // file.
  const std::string_view name = path.substr(path.find_last_of("/\\:") + 1);
  const std::string_view extension = name.substr(std::min(name.rfind('.'), name.size()));
  for (const std::string_view league_file : kLeagueFiles) {
    if (EqualIgnoringCase(extension, league_file)) return Error::BadName;
  }
  return OpenFileOutput(path);
}

Error ReadOptions(std::string_view path, Options& options) {
  const Result<std::vector<std::string>> lines = ReadLines(path);
  if (!lines) return lines.error();
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    if (i == lines->size()) return Error::PastEnd;
    options.Set(static_cast<Option>(i + 1), (*lines)[i]);
  }
  return Error::None;
}

Error WriteOptions(std::string_view path, const Options& options) {
  return ReplaceFile(path, JoinLines(options.Lines()));
}

Error AppendWeek(const League& league, const BowlerWeekRecord& week) {
  return AppendRecord(league.File(BowlerYearlyStatsFile), week.Bytes());
}

Error AppendWeek(const League& league, const TeamWeekRecord& week) {
  return AppendRecord(league.File(TeamYearlyStatsFile), week.Bytes());
}

}  // namespace pins
