#include "platform/save_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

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

// A hidden file beside this one, named after it and the process that owns it.
std::string HiddenName(const std::string& native_path, pid_t owner) {
  return DirectoryOf(native_path) + "." + native_path.substr(native_path.rfind('/') + 1) + "." +
         std::to_string(owner);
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

// Takes the lock: `how` is LOCK_EX, which waits for it, or LOCK_EX | LOCK_NB, which does not.
bool Lock(const Descriptor& file, int how) {
  int outcome = 0;
  do {
    outcome = flock(file.number(), how);
  } while (outcome != 0 && errno == EINTR);
  return outcome == 0;
}

// A hidden file that some process left, open and locked, so that its writer has surely gone:
// `InUse` while the writer holds it, and also where the file system cannot lock, which leaves that
// open. Another error when it is not a plain file, or no longer there.
Result<Descriptor> Claim(const std::string& native_path) {
  // Over a network a lock may take a file open for writing; on the machine itself any will do.
  Result<Descriptor> file = OpenPlain(native_path, O_RDWR);
  if (file.error() == Error::Denied) file = OpenPlain(native_path, O_RDONLY);
  if (!file) return file.error();
  if (!Lock(*file, LOCK_EX | LOCK_NB)) return Error::InUse;
  if (!StillNames(native_path, *file)) return Error::NotFound;
  return file;
}

// The same, waiting until `deadline` for a writer that still holds it.
Result<Descriptor> ClaimWaiting(const std::string& native_path, Clock::time_point deadline) {
  while (true) {
    Result<Descriptor> file = Claim(native_path);
    if (file.error() != Error::InUse || Clock::now() >= deadline) return file;
    std::this_thread::sleep_for(kLookEvery);
  }
}

// The next contents of a file, written beside it under a hidden name until `Commit`. The draft is
// locked from before it is written until it is renamed or removed.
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
  const Fingerprint& fingerprint() const { return fingerprint_; }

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
    fingerprint_ = FingerprintOf(bytes);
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
      if (!Lock(*file, LOCK_EX)) return SystemError();
      if (!StillNames(path_, *file)) continue;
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
  Fingerprint fingerprint_;
  Descriptor lock_;
};

// One rename of a save: a draft, and the file that it replaces, kept open so that a failure later
// in the save can put it back. A link that it replaces is not put back.
struct Step {
  Step(const std::string& target, bool synced, Descriptor replaced_file, std::size_t of_file)
      : draft(target, synced), replaced(std::move(replaced_file)), file(of_file) {}

  void Undo() const {
    if (!replaced) {
      unlink(draft.target().c_str());
      return;
    }
    const Result<std::string> bytes = ReadAt(replaced, 0, SizeOf(replaced));
    Draft back(draft.target(), draft.synced());
    if (bytes && !Failed(back.Write(*bytes, replaced))) std::ignore = back.Commit();
  }

  Draft draft;
  Descriptor replaced;
  std::size_t file;
};

// Writes the drafts of one file and of its backup.
Error Prepare(const FileUpdate& update, std::size_t file, std::deque<Step>& steps) {
  const Result<std::string> native = NativePath(update.path);
  if (!native) return native.error();
  const std::string target = update.at_link == AtLink::Follow ? FollowLinks(*native) : *native;
  Result<Descriptor> old = OpenReplaced(target, update.at_link, O_RDWR);
  if (!old) return old.error();
  Step& step = steps.emplace_back(target, !update.scratch, std::move(*old), file);
  if (const Error error = step.draft.Write(update.bytes, step.replaced); Failed(error)) {
    return error;
  }
  if (!step.replaced || update.backup_path.empty()) return Error::None;

  const Result<std::string> backup = NativePath(update.backup_path);
  if (!backup) return backup.error();
  const Result<std::string> bytes = ReadAt(step.replaced, 0, SizeOf(step.replaced));
  if (!bytes) return bytes.error();
  Result<Descriptor> old_backup = OpenReplaced(*backup, AtLink::Replace, O_RDONLY);
  if (!old_backup) return old_backup.error();
  Step& backup_step = steps.emplace_back(*backup, !update.scratch, std::move(*old_backup), file);
  return backup_step.draft.Write(*bytes, step.replaced);
}

// Writes the journal of a save in progress, once every draft is on the disk: a draft, hidden beside
// the file that it is named after, that is never renamed, so that it goes with the save whichever
// way that ends, and is locked for as long as the save runs.
Error WriteJournal(std::string_view name, const std::deque<Step>& steps,
                   std::optional<Draft>& journal) {
  const Result<std::string> native = NativePath(name);
  if (!native) return native.error();
  std::vector<JournalEntry> entries;
  entries.reserve(steps.size());
  for (const Step& step : steps) {
    entries.push_back({PlaceOf(step.draft.target()), step.draft.fingerprint()});
  }
  journal.emplace(PlaceOf(*native));
  if (const Error error = journal->Write(JournalText(entries), Descriptor()); Failed(error)) {
    return error;
  }
  // The names of the drafts must last through a power cut as well as the journal that vouches for
  // them.
  std::set<std::string> directories = {DirectoryOf(journal->target())};
  for (const JournalEntry& entry : entries) directories.insert(DirectoryOf(entry.place));
  for (const std::string& directory : directories) SyncDirectoryOf(directory);
  return Error::None;
}

// A hidden file of a save, and the number of the process that made it.
struct HiddenFile {
  std::string path;
  pid_t owner;
};

// The hidden files beside any of the places, each directory listed once.
std::vector<HiddenFile> HiddenBeside(const std::vector<std::string>& places) {
  std::map<std::string, std::vector<std::string>> listings;
  std::vector<HiddenFile> hidden;
  for (const std::string& place : places) {
    const std::string directory = DirectoryOf(place);
    const auto [listing, fresh] = listings.try_emplace(directory);
    if (fresh) listing->second = NamesIn(directory);
    const std::string start = "." + place.substr(directory.size()) + ".";
    for (const std::string& name : listing->second) {
      if (name.size() <= start.size() || !EqualIgnoringCase(name.substr(0, start.size()), start)) {
        continue;
      }
      const char* end = name.data() + name.size();
      pid_t owner = 0;
      const auto [digits_end, error] = std::from_chars(name.data() + start.size(), end, owner);
      if (error == std::errc() && digits_end == end && owner > 0) {
        hidden.push_back({directory + name, owner});
      }
    }
  }
  return hidden;
}

bool IsSamePlace(const std::string& one, const std::string& other) {
  return DirectoryOf(one) == DirectoryOf(other) &&
         EqualIgnoringCase(one.substr(one.rfind('/') + 1), other.substr(other.rfind('/') + 1));
}

// Whether a plain file holds this content.
bool Holds(const std::string& native_path, const Fingerprint& content) {
  const Result<Descriptor> file = OpenPlain(native_path, O_RDONLY);
  const Result<std::string> bytes = file ? ReadAt(*file, 0, SizeOf(*file)) : file.error();
  return bytes && FingerprintOf(*bytes) == content;
}

// Renames what the journal of a save whose saver has gone names into place, unless the journal is
// torn, names a file that is not among the places, names one twice or not as it is spelled, or has
// a draft that is neither there nor already in place: then it changes nothing. The journal goes,
// unless a rename fails and it is wanted again.
void Finish(const HiddenFile& left, const Descriptor& journal,
            const std::vector<std::string>& places) {
  const Result<std::string> text = ReadAt(journal, 0, SizeOf(journal));
  const std::vector<JournalEntry> entries =
      (text ? ParseJournal(*text) : std::nullopt).value_or(std::vector<JournalEntry>());
  bool trusted = !entries.empty();
  std::vector<const JournalEntry*> pending;
  for (const JournalEntry& entry : entries) {
    const auto is_entry = [&](const std::string& place) { return IsSamePlace(place, entry.place); };
    const bool named = std::ranges::any_of(places, is_entry) &&
                       std::ranges::count_if(entries, is_entry, &JournalEntry::place) == 1 &&
                       IsOwnSpelling(entry.place);
    if (named && Holds(HiddenName(entry.place, left.owner), entry.draft)) {
      pending.push_back(&entry);
    } else if (!named || !Holds(entry.place, entry.draft)) {
      trusted = false;
    }
  }
  if (trusted) {
    for (const JournalEntry* entry : pending) {
      if (std::rename(HiddenName(entry->place, left.owner).c_str(), entry->place.c_str()) != 0) {
        return;
      }
    }
    for (const JournalEntry& entry : entries) SyncDirectoryOf(entry.place);
  }
  unlink(left.path.c_str());
}

}  // namespace

SaveOutcome ReplaceFiles(std::span<const FileUpdate> files, std::string_view journal) {
  std::deque<Step> steps;
  for (std::size_t file = 0; file < files.size(); ++file) {
    if (const Error error = Prepare(files[file], file, steps); Failed(error)) return {error, file};
  }
  std::optional<Draft> written;
  if (steps.size() > 1) {
    if (const Error error = WriteJournal(journal, steps, written); Failed(error)) {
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
  std::vector<std::string> places;
  for (const std::string& file : files) {
    const Result<std::string> native = NativePath(file);
    if (!native) continue;
    places.push_back(PlaceOf(*native));
    places.push_back(PlaceOf(FollowLinks(*native)));
  }
  std::ranges::sort(places);
  places.erase(std::unique(places.begin(), places.end()), places.end());
  const Result<std::string> native = NativePath(journal);
  if (!native) return Error::None;

  // The lock of a journal is held while its saver runs, and then while an opener finishes it.
  const std::string journal_place = PlaceOf(*native);
  const Clock::time_point deadline = Clock::now() + kPatience;
  for (const HiddenFile& left : HiddenBeside({journal_place})) {
    const Result<Descriptor> claimed = ClaimWaiting(left.path, deadline);
    if (claimed.error() == Error::InUse) return Error::InUse;
    if (claimed) Finish(left, *claimed, places);
  }
  // A journal that is left now could not be finished, and wants its drafts again.
  std::set<pid_t> unfinished;
  for (const HiddenFile& left : HiddenBeside({journal_place})) {
    if (IsPlain(left.path)) unfinished.insert(left.owner);
  }
  for (const HiddenFile& draft : HiddenBeside(places)) {
    const Result<Descriptor> claimed = Claim(draft.path);
    if (claimed && !unfinished.contains(draft.owner)) unlink(draft.path.c_str());
  }
  return Error::None;
}

}  // namespace pins
