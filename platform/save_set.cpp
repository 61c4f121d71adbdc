#include "platform/save_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/posix.h"
#include "platform/save_journal.h"
#include "platform/text.h"

namespace pins {
namespace {

using Clock = std::chrono::steady_clock;

// How long an opener waits for a save that another program is making, and how often it looks.
constexpr auto kPatience = std::chrono::seconds(2);
constexpr auto kLookEvery = std::chrono::milliseconds(40);
// Longer than any journal that a save writes, which names each file once by a name that a
// directory can hold: a longer one is not read.
constexpr std::size_t kLongestJournal = 64 << 10;

std::string NameOf(const std::string& native_path) {
  return native_path.substr(native_path.rfind('/') + 1);
}

// A hidden file beside this one, named after it and the process that owns it.
std::string HiddenName(const std::string& native_path, pid_t owner) {
  return DirectoryOf(native_path) + "." + NameOf(native_path) + "." + std::to_string(owner);
}

bool IsLink(const std::string& native_path) {
  struct stat status {};
  return lstat(native_path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// The file that a save is about to replace; none when there is none, or only a link that is to be
// replaced.
Result<Descriptor> OpenReplaced(const std::string& native_path, AtLink at_link, int flags) {
  if (at_link == AtLink::Replace) {
    if (IsLink(native_path)) return Descriptor();
    flags |= O_NOFOLLOW;
  }
  Result<Descriptor> file = OpenRegularFile(native_path, flags);
  if (!file && file.error() == Error::NotFound) return Descriptor();
  return file;
}

bool IsPlain(const std::string& native_path) {
  struct stat status {};
  return lstat(native_path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// A plain file, never a link, a pipe or a device, which are not even opened.
Result<Descriptor> OpenPlain(const std::string& native_path, int flags) {
  if (!IsPlain(native_path)) return Error::Denied;
  return OpenRegularFile(native_path, flags | O_NOFOLLOW);
}

// Whether the name still leads to the open file, which no other program has removed or replaced.
bool StillNames(const std::string& native_path, const Descriptor& file) {
  struct stat named {};
  const struct stat opened = StatusOf(file);
  return lstat(native_path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
         named.st_ino == opened.st_ino;
}

enum class Locking { Taken, Held, Refused };

// Takes the lock: `how` is LOCK_EX, which waits for it, or LOCK_EX | LOCK_NB, which does not. A
// network disk without its lock service, or a file system without locks, refuses it.
Locking Lock(const Descriptor& file, int how) {
  int outcome = 0;
  do {
    outcome = flock(file.number(), how);
  } while (outcome != 0 && errno == EINTR);
  if (outcome == 0) return Locking::Taken;
  const bool refused = errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL;
  return refused ? Locking::Refused : Locking::Held;
}

// When the process started, in clock ticks after the machine did; none once it has ended, or
// where it cannot be seen.
std::optional<std::uint64_t> StartOf(pid_t process) {
  const Descriptor status(
      open(("/proc/" + std::to_string(process) + "/stat").c_str(), O_RDONLY | O_CLOEXEC));
  std::array<char, 1024> bytes{};
  const ssize_t count = status ? read(status.number(), bytes.data(), bytes.size()) : -1;
  std::string_view text(bytes.data(), std::max<ssize_t>(count, 0));
  // The program's name is in brackets and may hold any character. After it come the state, the
  // third field, and eighteen more before the start.
  const std::size_t name_end = text.rfind(") ");
  if (name_end == std::string_view::npos) return std::nullopt;
  text.remove_prefix(name_end + 2);
  if (text.starts_with('Z') || text.starts_with('X')) return std::nullopt;
  for (int field = 3; field < 22; ++field) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    text.remove_prefix(blank + 1);
  }
  std::uint64_t start = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), start);
  return error == std::errc() ? std::optional(start) : std::nullopt;
}

// Where locks are refused: whether the process that wrote a hidden file still runs, which is one
// of its number that started when it did, or at any time when that is not known. The opener's own
// number is never its saver's, since it saves nothing while it opens.
bool SaverRuns(pid_t owner, std::uint64_t saver_start) {
  if (owner == getpid()) return false;
  const std::optional<std::uint64_t> start = StartOf(owner);
  return start && (saver_start == 0 || *start == saver_start);
}

// A journal's contents, unless it is longer than any that a save writes, or torn.
std::optional<Journal> ReadJournal(const Descriptor& file) {
  const std::size_t size = SizeOf(file);
  const Result<std::string> text = size <= kLongestJournal ? ReadAt(file, 0, size) : Error::BadData;
  return text ? ParseJournal(*text) : std::nullopt;
}

// A hidden file of a save, and the number of the process that made it.
struct HiddenFile {
  std::string path;
  pid_t owner;
};

// Where locks are refused: a journal is its saver's while a process with the saver's number and
// start runs, and a draft while one with its number does.
bool JournalSaverRuns(const HiddenFile& journal, const Descriptor& file) {
  const std::optional<Journal> written = ReadJournal(file);
  return SaverRuns(journal.owner, written ? written->saver_start : 0);
}
bool DraftSaverRuns(const HiddenFile& draft, const Descriptor& /*file*/) {
  return SaverRuns(draft.owner, 0);
}
using SaverCheck = bool (*)(const HiddenFile&, const Descriptor&);

// A hidden file that some process left, open and locked, so that its writer has surely gone:
// `InUse` while the writer holds it, or where the file system refuses locks, while `runs` finds
// the writer running. Another error when it is not a plain file, or no longer there.
Result<Descriptor> Claim(const HiddenFile& hidden, SaverCheck runs) {
  // Over a network a lock may take a file open for writing; on the machine itself any will do.
  Result<Descriptor> file = OpenPlain(hidden.path, O_RDWR);
  if (file.error() == Error::Denied) file = OpenPlain(hidden.path, O_RDONLY);
  if (!file) return file.error();
  const Locking locking = Lock(*file, LOCK_EX | LOCK_NB);
  if (locking == Locking::Held || (locking == Locking::Refused && runs(hidden, *file))) {
    return Error::InUse;
  }
  if (!StillNames(hidden.path, *file)) return Error::NotFound;
  return file;
}

// The same, waiting until `deadline` for a writer that still holds it.
Result<Descriptor> ClaimWaiting(const HiddenFile& hidden, SaverCheck runs,
                                Clock::time_point deadline) {
  while (true) {
    Result<Descriptor> file = Claim(hidden, runs);
    if (file.error() != Error::InUse || Clock::now() >= deadline) return file;
    std::this_thread::sleep_for(kLookEvery);
  }
}

// The next contents of a file, written beside it under a hidden name until `Commit`. The draft is
// locked from before it is written until it is renamed or removed, where the file system has locks.
class Draft {
 public:
  // A draft that is not `synced` is written without waiting for the disk.
  explicit Draft(std::string target, bool synced = true)
      : target_(std::move(target)), path_(HiddenName(target_, getpid())), synced_(synced) {}
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft() {
    if (!committed_) unlink(path_.c_str());
  }

  const std::string& target() const { return target_; }
  bool synced() const { return synced_; }

  // The draft gets the permissions and owner of `model`, as far as the file system has any.
  Error Write(std::string_view bytes, const Descriptor& model) {
    Result<Descriptor> file = Create();
    if (!file) return file.error();
    if (model) {
      const struct stat status = StatusOf(model);
      std::ignore = fchown(file->number(), status.st_uid, status.st_gid);
      fchmod(file->number(), status.st_mode & ACCESSPERMS);
    }
    if (const Error error = WriteAt(*file, 0, bytes); Failed(error)) return error;
    return synced_ ? file->SyncAndClose() : file->Close();
  }

  Error Commit() {
    committed_ = std::rename(path_.c_str(), target_.c_str()) == 0;
    return committed_ ? Error::None : SystemError();
  }

 private:
  // The empty draft, whose lock a copy of its descriptor keeps. A program that opens the league
  // may find the draft before it is locked and take it for one left behind; then it is made anew.
  Result<Descriptor> Create() {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      unlink(path_.c_str());
      Result<Descriptor> file = OpenRegularFile(path_, O_WRONLY | O_CREAT | O_EXCL);
      if (!file) return file.error();
      const Locking locking = Lock(*file, LOCK_EX);
      if (locking == Locking::Held) return SystemError();
      if (!StillNames(path_, *file)) continue;
      if (locking == Locking::Refused) return file;
      lock_ = Descriptor(fcntl(file->number(), F_DUPFD_CLOEXEC, 0));
      if (!lock_) return SystemError();
      return file;
    }
    return Error::Device;
  }

  std::string target_;
  std::string path_;
  bool synced_;
  bool committed_ = false;
  Descriptor lock_;
};

// One rename of a save: a draft, the name that the file is saved under, and the file that it
// replaces, kept open so that a failure later in the save can put it back. A link that it replaces
// is not put back.
struct Step {
  Step(std::string as_named, const std::string& target, bool synced, Descriptor replaced_file,
       std::size_t of_file)
      : name(std::move(as_named)),
        draft(target, synced),
        replaced(std::move(replaced_file)),
        file(of_file) {}

  void Undo() const {
    if (!replaced) {
      unlink(draft.target().c_str());
      return;
    }
    const Result<std::string> bytes = ReadAt(replaced, 0, SizeOf(replaced));
    Draft back(draft.target(), draft.synced());
    if (bytes && !Failed(back.Write(*bytes, replaced))) std::ignore = back.Commit();
  }

  std::string name;
  Draft draft;
  Fingerprint written;  // What the draft holds, where a journal is to vouch for it.
  Descriptor replaced;
  std::size_t file;
};

// Writes the drafts of one file and of its backup.
Error Prepare(const FileUpdate& update, std::size_t file, bool journaled, std::deque<Step>& steps) {
  const Result<std::string> native = NativePath(update.path);
  if (!native) return native.error();
  const std::string target = update.at_link == AtLink::Follow ? FollowLinks(*native) : *native;
  Result<Descriptor> old = OpenReplaced(target, update.at_link, O_RDWR);
  if (!old) return old.error();
  Step& step = steps.emplace_back(*native, target, !update.scratch, std::move(*old), file);
  if (const Error error = step.draft.Write(update.bytes, step.replaced); Failed(error)) {
    return error;
  }
  if (journaled) step.written = FingerprintOf(update.bytes);
  if (!step.replaced || update.backup_path.empty()) return Error::None;

  const Result<std::string> backup = NativePath(update.backup_path);
  if (!backup) return backup.error();
  const Result<std::string> bytes = ReadAt(step.replaced, 0, SizeOf(step.replaced));
  if (!bytes) return bytes.error();
  Result<Descriptor> old_backup = OpenReplaced(*backup, AtLink::Replace, O_RDONLY);
  if (!old_backup) return old_backup.error();
  Step& backup_step =
      steps.emplace_back(*backup, *backup, !update.scratch, std::move(*old_backup), file);
  backup_step.written = FingerprintOf(*bytes);
  return backup_step.draft.Write(*bytes, step.replaced);
}

// Writes the journals of a save in progress, once every draft is on the disk: one beside the file
// `name`, and one named alike beside each other directory that holds a draft, so that whichever of
// them is opened first finds its own. Each names the files by their names in its directory: by the
// name that a file is saved under, and where its links lead to another directory, there by the name
// of the file that they lead to. A journal is a draft that is never renamed, so that it goes with
// the save whichever way that ends, and is locked for as long as the save runs.
Error WriteJournals(std::string_view name, const std::deque<Step>& steps,
                    std::deque<Draft>& journals) {
  const Result<std::string> native = NativePath(name);
  if (!native) return native.error();
  const std::string journal_name = NameOf(*native);
  std::map<std::string, std::vector<JournalEntry>> entries;
  for (const Step& step : steps) {
    const std::string named = PlaceOf(step.name);
    const std::string target = PlaceOf(step.draft.target());
    entries[DirectoryOf(named)].push_back({NameOf(named), step.written});
    if (DirectoryOf(target) != DirectoryOf(named)) {
      entries[DirectoryOf(target)].push_back({NameOf(target), step.written});
    }
  }
  const std::uint64_t start = StartOf(getpid()).value_or(0);
  for (auto& [directory, listed] : entries) {
    Draft& journal = journals.emplace_back(directory + journal_name);
    const std::string text = JournalText({.saver_start = start, .entries = std::move(listed)});
    if (const Error error = journal.Write(text, Descriptor()); Failed(error)) return error;
  }
  // The names of the drafts must last through a power cut as well as the journals that vouch for
  // them.
  for (const auto& [directory, listed] : entries) SyncDirectoryOf(directory);
  return Error::None;
}

// The hidden files beside any of the places, each directory listed once.
// The number of the process that a hidden file of the file `name` belongs to: "." + `name` + "."
// + that number, in any letter case. None for any other name.
std::optional<pid_t> OwnerOfHidden(std::string_view entry, std::string_view name) {
  if (entry.size() <= name.size() + 2 || entry[0] != '.' || entry[name.size() + 1] != '.' ||
      !EqualIgnoringCase(entry.substr(1, name.size()), name)) {
    return std::nullopt;
  }
  const std::string_view digits = entry.substr(name.size() + 2);
  const char* const end = digits.data() + digits.size();
  pid_t owner = 0;
  const auto [digits_end, error] = std::from_chars(digits.data(), end, owner);
  if (error != std::errc() || digits_end != end || owner <= 0) return std::nullopt;
  return owner;
}

std::vector<HiddenFile> HiddenBeside(const std::vector<std::string>& places) {
  std::map<std::string, std::vector<std::string>> listings;
  std::vector<HiddenFile> hidden;
  for (const std::string& place : places) {
    const std::string directory = DirectoryOf(place);
    const auto [listing, fresh] = listings.try_emplace(directory);
    if (fresh) listing->second = NamesIn(directory);
    const std::string of = NameOf(place);
    for (const std::string& name : listing->second) {
      if (const std::optional<pid_t> owner = OwnerOfHidden(name, of)) {
        hidden.push_back({directory + name, *owner});
      }
    }
  }
  return hidden;
}

bool IsSamePlace(const std::string& one, const std::string& other) {
  return DirectoryOf(one) == DirectoryOf(other) && EqualIgnoringCase(NameOf(one), NameOf(other));
}

// Whether a plain file holds this content.
bool Holds(const std::string& native_path, const Fingerprint& content) {
  const Result<Descriptor> file = OpenPlain(native_path, O_RDONLY);
  const Result<std::string> bytes = file ? ReadAt(*file, 0, SizeOf(*file)) : file.error();
  return bytes && FingerprintOf(*bytes) == content;
}

// A rename that finishes a save.
struct Rename {
  std::string draft;
  std::string place;
};

// The draft of a file that a journal names, where it is there: beside the file's name, or beside
// the file that a link in its place leads to.
std::optional<Rename> DraftOf(const std::string& place, pid_t owner, const Fingerprint& content) {
  for (const std::string& target : {place, FollowLinks(place)}) {
    std::string draft = HiddenName(target, owner);
    if (Holds(draft, content)) return Rename{std::move(draft), target};
  }
  return std::nullopt;
}

bool MayWrite(const std::string& directory) {
  return faccessat(AT_FDCWD, directory.c_str(), W_OK, AT_EACCESS) == 0;
}

// Renames what the journal of a save whose saver has gone names into place, and removes the
// journal. A journal is not trusted, and goes without changing a file, when it is torn or longer
// than any save writes, holds more entries than there are `files`, names a file that is not among
// the places, names one twice or not as it is spelled, or has a draft that is neither there nor
// already in place. `Unfinished` when the program may not make the renames, which it then leaves
// for one that may, or when one fails, which leaves the journal for the next program.
Error Finish(const HiddenFile& left, const Descriptor& journal,
             const std::vector<std::string>& places, std::size_t files) {
  const std::string directory = DirectoryOf(left.path);
  const std::vector<JournalEntry> entries = ReadJournal(journal).value_or(Journal()).entries;
  bool trusted = !entries.empty() && entries.size() <= files;
  std::vector<std::string> named;
  std::vector<Rename> pending;
  for (auto entry = entries.begin(); trusted && entry != entries.end(); ++entry) {
    // A journal of an earlier version names the files by their full paths.
    const bool full = entry->place.starts_with('/');
    const std::string place = full ? entry->place : directory + entry->place;
    const auto is_entry = [&](const std::string& one) { return IsSamePlace(one, place); };
    trusted = std::ranges::any_of(places, is_entry) && std::ranges::none_of(named, is_entry) &&
              IsOwnSpelling(place);
    if (!trusted) break;
    named.push_back(place);
    if (std::optional<Rename> rename = DraftOf(place, left.owner, entry->draft)) {
      pending.push_back(std::move(*rename));
    } else {
      trusted = Holds(FollowLinks(place), entry->draft);
    }
  }
  if (trusted) {
    const auto may_rename = [](const Rename& rename) {
      return MayWrite(DirectoryOf(rename.place));
    };
    if (!pending.empty() && !(MayWrite(directory) && std::ranges::all_of(pending, may_rename))) {
      return Error::Unfinished;
    }
    for (const Rename& rename : pending) {
      if (std::rename(rename.draft.c_str(), rename.place.c_str()) != 0) return Error::Unfinished;
    }
    for (const Rename& rename : pending) SyncDirectoryOf(rename.place);
  }
  unlink(left.path.c_str());
  return Error::None;
}

// Whether a save may have left anything of the files to finish or to remove: a hidden file named
// after one of them or after the journal, or a link among them, whose drafts lie where it leads.
// Where they all lie beside the journal, as a league's do, one listing of their directory tells;
// most often it finds nothing.
bool MayHaveLeftSomething(std::string_view journal, std::span<const std::string> files) {
  const PathParts beside = SplitPath(journal);
  std::vector<std::string_view> names = {beside.name};
  for (const std::string& file : files) {
    const PathParts parts = SplitPath(file);
    if (parts.directory != beside.directory) return true;
    names.push_back(parts.name);
  }
  const Result<std::string> directory =
      beside.directory.empty() ? Result<std::string>("./") : NativePath(beside.directory);
  if (!directory) return true;
  for (const std::string& entry : NamesIn(*directory)) {
    for (const std::string_view name : names) {
      if (OwnerOfHidden(entry, name) ||
          (EqualIgnoringCase(entry, name) && IsLink(*directory + entry))) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

SaveOutcome ReplaceFiles(std::span<const FileUpdate> files, std::string_view journal) {
  // One file without a backup is one rename, and needs no journal to vouch for its draft.
  const bool journaled =
      files.size() > 1 || std::ranges::any_of(files, [](const FileUpdate& update) {
        return !update.backup_path.empty();
      });
  std::deque<Step> steps;
  for (std::size_t file = 0; file < files.size(); ++file) {
    if (const Error error = Prepare(files[file], file, journaled, steps); Failed(error)) {
      return {error, file};
    }
  }
  std::deque<Draft> journals;
  if (steps.size() > 1) {
    if (const Error error = WriteJournals(journal, steps, journals); Failed(error)) {
      return {error, files.size() - 1};
    }
  }
  for (std::size_t done = 0; done < steps.size(); ++done) {
    if (const Error error = steps[done].draft.Commit(); Failed(error)) {
      const std::size_t file = steps[done].file;
      while (done > 0) steps[--done].Undo();
      return {error, file};
    }
  }
  for (const Step& step : steps) {
    if (step.draft.synced()) SyncDirectoryOf(step.draft.target());
  }
  return {};
}

Error FinishSaves(std::string_view journal, std::span<const std::string> files) {
  if (!MayHaveLeftSomething(journal, files)) return Error::None;
  std::vector<std::string> places;
  for (const std::string& file : files) {
    const Result<std::string> native = NativePath(file);
    if (!native) continue;
    places.push_back(PlaceOf(*native));
    if (IsLink(*native)) places.push_back(PlaceOf(FollowLinks(*native)));
  }
  std::ranges::sort(places);
  places.erase(std::unique(places.begin(), places.end()), places.end());
  const Result<std::string> native = NativePath(journal);
  if (!native) return Error::None;

  // The lock of a journal is held while its saver runs, and then while an opener finishes it.
  const std::string journal_place = PlaceOf(*native);
  const Clock::time_point deadline = Clock::now() + kPatience;
  for (const HiddenFile& left : HiddenBeside({journal_place})) {
    const Result<Descriptor> claimed = ClaimWaiting(left, JournalSaverRuns, deadline);
    if (claimed.error() == Error::InUse) return Error::InUse;
    if (!claimed) continue;
    if (const Error error = Finish(left, *claimed, places, files.size()); Failed(error)) {
      return error;
    }
  }
  // A journal that is left now could not be finished, and wants its drafts again; so does the one
  // that the save left in the drafts' own directory.
  const auto journal_left = [&](const HiddenFile& draft) {
    return IsPlain(HiddenName(journal_place, draft.owner)) ||
           IsPlain(HiddenName(DirectoryOf(draft.path) + NameOf(journal_place), draft.owner));
  };
  for (const HiddenFile& draft : HiddenBeside(places)) {
    if (!journal_left(draft) && Claim(draft, DraftSaverRuns)) unlink(draft.path.c_str());
  }
  return Error::None;
}

}  // namespace pins
