#include "platform/save_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/posix.h"
#include "platform/save_folder.h"
#include "platform/save_journal.h"
#include "platform/savers.h"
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

// The hidden draft of the file `name` that the process `owner` writes.
std::string DraftName(std::string_view name, long owner) {
  return "." + std::string(name) + "." + std::to_string(owner);
}

// The journal of a save named `name`, which bears no process's number, so that every program
// finds it by its name.
std::string JournalName(std::string_view name) { return "." + std::string(name); }

// The number of the process that a hidden file of the file `name` belongs to: "." + `name` + "."
// + that number, in any letter case. None for any other name.
std::optional<long> OwnerOfHidden(std::string_view entry, std::string_view name) {
  if (entry.size() <= name.size() + 2 || entry[0] != '.' || entry[name.size() + 1] != '.' ||
      !EqualIgnoringCase(entry.substr(1, name.size()), name)) {
    return std::nullopt;
  }
  const std::string_view digits = entry.substr(name.size() + 2);
  const char* const end = digits.data() + digits.size();
  long owner = 0;
  const auto [digits_end, error] = std::from_chars(digits.data(), end, owner);
  if (error != std::errc() || digits_end != end || owner <= 0) return std::nullopt;
  return owner;
}

// A journal's contents, unless it is longer than any that a save writes, or torn.
std::optional<Journal> ReadJournal(const Descriptor& file) {
  const std::size_t size = SizeOf(file);
  const Result<std::string> text = size <= kLongestJournal ? ReadAt(file, 0, size) : Error::BadData;
  return text ? ParseJournal(*text) : std::nullopt;
}

// A hidden file of a save in its folder, and the number of the process that made it where its
// name holds one.
struct HiddenFile {
  std::string name;
  long owner = 0;
};

// Where locks are refused: a journal is its saver's while the saver runs, and a torn one, whose
// saver it cannot name, while it is younger than any save lasts. A draft is its saver's while a
// process of its number runs here, or while it is that young, since its saver may run elsewhere.
bool JournalSaverRuns(const Folder& folder, const HiddenFile& hidden, const Descriptor& file) {
  const std::optional<Journal> written = ReadJournal(file);
  const std::chrono::seconds age = folder.AgeOf(file, hidden.name);
  if (!written) return age < kLongestSave;
  Saver saver = written->saver;
  if (hidden.owner != 0) saver.number = hidden.owner;
  return SaverRuns(saver, age);
}
bool DraftSaverRuns(const Folder& folder, const HiddenFile& hidden, const Descriptor& file) {
  return SaverRuns({.number = hidden.owner}, std::nullopt) ||
         folder.AgeOf(file, hidden.name) < kLongestSave;
}
using SaverCheck = bool (*)(const Folder&, const HiddenFile&, const Descriptor&);

// A hidden file that some process left, open and locked, so that its writer has surely gone:
// `InUse` while the writer holds it, or where the file system refuses locks, while `runs` finds
// the writer running. `Denied` when it is not a plain file or may not be read, and `NotFound`
// when it is no longer there.
Result<Descriptor> Claim(const Folder& folder, const HiddenFile& hidden, SaverCheck runs) {
  // Over a network a lock may take a file open for writing; on the machine itself any will do.
  Result<Descriptor> file = folder.OpenPlain(hidden.name, O_RDWR);
  if (file.error() == Error::Denied) file = folder.OpenPlain(hidden.name, O_RDONLY);
  if (!file) return file.error();
  const Locking locking = Lock(*file, LOCK_EX | LOCK_NB);
  if (locking == Locking::Held || (locking == Locking::Refused && runs(folder, hidden, *file))) {
    return Error::InUse;
  }
  if (!folder.StillNames(hidden.name, *file)) return Error::NotFound;
  return file;
}

// The same, waiting until `deadline` for a writer that still holds it.
Result<Descriptor> ClaimWaiting(const Folder& folder, const HiddenFile& hidden, SaverCheck runs,
                                Clock::time_point deadline) {
  while (true) {
    Result<Descriptor> file = Claim(folder, hidden, runs);
    if (file.error() != Error::InUse || Clock::now() >= deadline) return file;
    std::this_thread::sleep_for(kLookEvery);
  }
}

// Whether a plain file of the folder holds this content.
bool Holds(const Folder& folder, const std::string& name, const Fingerprint& content) {
  const Result<Descriptor> file = folder.OpenPlain(name, O_RDONLY);
  const Result<std::string> bytes = file ? ReadAt(*file, 0, SizeOf(*file)) : file.error();
  return bytes && FingerprintOf(*bytes) == content;
}

// A hidden file of a save in progress, which is written under its name in the folder and then
// renamed to `target`, or, once the save's journal vouches for it, kept for whoever finishes the
// save. It is locked from before it is written until it is renamed, removed or let go.
class Draft {
 public:
  Draft(const Folder& folder, std::string hidden, std::string target)
      : folder_(folder), name_(std::move(hidden)), target_(std::move(target)) {}
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft() {
    if (lock_ && !kept_) folder_.Remove(name_);
  }

  // The draft gets the permissions and owner of `model`, as far as the file system has any. A
  // draft of the process's own name may be one that an earlier process of that number left; a
  // journal is another saver's, and is `InUse`.
  Error Write(std::string_view bytes, const Descriptor& model, bool own_name) {
    Result<Descriptor> file = Create(own_name);
    if (!file) return file.error();
    if (model) {
      const struct stat status = StatusOf(model);
      std::ignore = fchown(file->number(), status.st_uid, status.st_gid);
      fchmod(file->number(), status.st_mode & ACCESSPERMS);
    }
    if (const Error error = WriteAt(*file, 0, bytes); Failed(error)) return error;
    return file->SyncAndClose();
  }

  Error Commit() {
    const Error error = folder_.Rename(name_, target_);
    kept_ = kept_ || !Failed(error);
    return error;
  }

  // From now on the draft is left to whoever finishes the save, if this program does not.
  void Keep() { kept_ = true; }

  // Removes the journal that the draft is, unless another program has finished it already.
  void Remove() {
    if (lock_ && folder_.StillNames(name_, lock_)) folder_.Remove(name_);
  }

 private:
  // The empty draft, whose lock a copy of its descriptor keeps. A program that opens the league
  // may find the draft before it is locked and take it for one left behind; then it is made anew.
  Result<Descriptor> Create(bool own_name) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      if (own_name) folder_.Remove(name_);
      Result<Descriptor> file = folder_.Create(name_);
      if (!file) return file.error();
      const Locking locking = Lock(*file, LOCK_EX);
      if (locking == Locking::Held) return SystemError();
      if (!folder_.StillNames(name_, *file)) continue;
      lock_ = Descriptor(fcntl(file->number(), F_DUPFD_CLOEXEC, 0));
      if (!lock_) return SystemError();
      return file;
    }
    return Error::Device;
  }

  const Folder& folder_;
  std::string name_;
  std::string target_;
  bool kept_ = false;
  Descriptor lock_;
};

// One rename of a save: a draft, the name of the file in the folder, and the file that it
// replaces, whose permissions the draft takes.
struct Step {
  Step(const Folder& folder, std::string file_name, Descriptor replaced_file, std::size_t of_file)
      : name(std::move(file_name)),
        draft(folder, DraftName(name, getpid()), name),
        replaced(std::move(replaced_file)),
        file(of_file) {}

  std::string name;
  Draft draft;
  Fingerprint written;  // What the draft holds, where a journal is to vouch for it.
  Descriptor replaced;
  std::size_t file;
};

// Where a file of a save is written: the file that a link in its place leads to, unless the link
// is to be replaced.
Result<std::string> TargetOf(std::string_view path, AtLink at_link) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  return PlaceOf(at_link == AtLink::Follow ? FollowLinks(*native) : *native);
}

// The file of the folder that a save is about to replace; none when there is none, or only a
// link that is to be replaced, or that leads nowhere. `Denied` where the rename over it would be
// refused, which is known before anything is written.
Result<Descriptor> OpenReplaced(const Folder& folder, const std::string& name, int flags) {
  if (!folder.MayRenameOver(name, geteuid())) return Error::Denied;
  if (!folder.Has(name) || folder.IsLink(name)) return Descriptor();
  Result<Descriptor> file = folder.OpenPlain(name, flags);
  if (!file) return file.error();
  // The superuser may open a read-only file, but should not be let replace it either.
  const bool writing = (flags & O_ACCMODE) != O_RDONLY;
  if (writing && (StatusOf(*file).st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    return Error::Denied;
  }
  return file;
}

// Writes the drafts of one file and of its backup, which lie in the folder.
Error Prepare(const Folder& folder, const FileUpdate& update, std::size_t file, bool journaled,
              std::deque<Step>& steps) {
  const Result<std::string> target = TargetOf(update.path, update.at_link);
  if (!target) return target.error();
  if (DirectoryOf(*target) != folder.path()) return Error::Scattered;
  Result<Descriptor> old = OpenReplaced(folder, NameOf(*target), O_RDWR);
  if (!old) return old.error();
  Step& step = steps.emplace_back(folder, NameOf(*target), std::move(*old), file);
  if (const Error error = step.draft.Write(update.bytes, step.replaced, true); Failed(error)) {
    return error;
  }
  if (journaled) step.written = FingerprintOf(update.bytes);
  if (!step.replaced || update.backup_path.empty()) return Error::None;

  const Result<std::string> backup = TargetOf(update.backup_path, AtLink::Replace);
  if (!backup) return backup.error();
  if (DirectoryOf(*backup) != folder.path()) return Error::Scattered;
  const Result<std::string> bytes = ReadAt(step.replaced, 0, SizeOf(step.replaced));
  if (!bytes) return bytes.error();
  Result<Descriptor> old_backup = OpenReplaced(folder, NameOf(*backup), O_RDONLY);
  if (!old_backup) return old_backup.error();
  Step& backup_step = steps.emplace_back(folder, NameOf(*backup), std::move(*old_backup), file);
  backup_step.written = FingerprintOf(*bytes);
  return backup_step.draft.Write(*bytes, step.replaced, true);
}

// Writes the journal of a save in progress, once every draft is on the disk: the one commit point
// of the save, which names each file by its name in the folder. It takes the permissions of the
// first file that the save replaces, so that whoever may read the league may read it. Another
// save's journal is waited for while that save runs; one that it left is `Unfinished`, for the
// next program that opens the league to finish.
Error WriteJournal(const Folder& folder, std::string_view name, const std::deque<Step>& steps,
                   std::optional<Draft>& journal) {
  const Result<std::string> native = NativePath(name);
  if (!native) return native.error();
  const HiddenFile left = {JournalName(NameOf(*native))};
  if (folder.Has(left.name)) {
    const Result<Descriptor> claimed =
        ClaimWaiting(folder, left, JournalSaverRuns, Clock::now() + kPatience);
    if (claimed.error() == Error::InUse) return Error::InUse;
    if (claimed.error() != Error::NotFound) return Error::Unfinished;
  }
  Journal written = {.saver = ThisSaver()};
  const Descriptor* model = nullptr;
  for (const Step& step : steps) {
    written.entries.push_back({step.name, step.written});
    if (!model && step.replaced) model = &step.replaced;
  }
  journal.emplace(folder, left.name, "");
  const Descriptor none;
  const Error error = journal->Write(JournalText(written), model ? *model : none, false);
  if (Failed(error)) return error;
  // The names of the drafts must last through a power cut as well as the journal that vouches
  // for them.
  folder.Sync();
  return Error::None;
}

// Renames what the journal of a save whose saver has gone names into place, and removes the
// journal. A journal is not trusted, and goes without changing a file, when it is torn or longer
// than any save writes, holds more entries than there are `files`, names a file that is not among
// `names`, names one twice or not as it is spelled, or has a draft that is neither there nor
// already in place. `Unfinished` when the program may not make the renames, which it then leaves
// for one that may, or when one fails, which leaves the journal for the next program.
Error Finish(const Folder& folder, const HiddenFile& left, const Descriptor& journal,
             const std::vector<std::string>& names, std::size_t files) {
  const std::optional<Journal> read = ReadJournal(journal);
  const std::vector<JournalEntry> entries = read.value_or(Journal()).entries;
  const long owner = left.owner != 0 ? left.owner : read.value_or(Journal()).saver.number;
  bool trusted = !entries.empty() && entries.size() <= files && owner > 0;
  std::vector<std::string> named;
  std::vector<std::pair<std::string, std::string>> pending;
  for (auto entry = entries.begin(); trusted && entry != entries.end(); ++entry) {
    // A journal of an earlier version names the files by their full paths.
    const bool full = entry->place.starts_with('/');
    const std::string name = full ? NameOf(entry->place) : entry->place;
    const auto is_entry = [&](const std::string& one) { return EqualIgnoringCase(one, name); };
    trusted = (!full || PlaceOf(entry->place) == folder.path() + name) &&
              std::ranges::any_of(names, is_entry) && std::ranges::none_of(named, is_entry) &&
              (folder.Has(name) || std::ranges::none_of(folder.Names(), is_entry));
    if (!trusted) break;
    named.push_back(name);
    if (Holds(folder, DraftName(name, owner), entry->draft)) {
      pending.emplace_back(DraftName(name, owner), name);
    } else {
      trusted = Holds(folder, name, entry->draft);
    }
  }
  // In a folder with the sticky bit, a draft whose owner could not have renamed it over its file
  // there is not this program's to rename either, whoever planted it.
  const auto writer_may_rename = [&](const auto& rename) {
    const std::optional<uid_t> writer = folder.OwnerOf(rename.first);
    return writer && folder.MayRenameOver(rename.second, *writer);
  };
  if (trusted && !pending.empty()) {
    if (!folder.MayWrite() || !std::ranges::all_of(pending, writer_may_rename)) {
      return Error::Unfinished;
    }
    for (const auto& [draft, name] : pending) {
      if (Failed(folder.Rename(draft, name))) return Error::Unfinished;
    }
    folder.Sync();
  }
  folder.Remove(left.name);
  return Error::None;
}

// Finishes the save that a journal in the folder names, if its saver has gone.
Error FinishJournal(const Folder& folder, const HiddenFile& left,
                    const std::vector<std::string>& names, std::size_t files,
                    Clock::time_point deadline) {
  const Result<Descriptor> claimed = ClaimWaiting(folder, left, JournalSaverRuns, deadline);
  if (claimed.error() == Error::InUse) return Error::InUse;
  // One that this program may not read is a save that it cannot tell to be whole.
  if (claimed.error() == Error::Denied && folder.IsPlain(left.name)) return Error::Unfinished;
  if (!claimed) return Error::None;
  return Finish(folder, left, *claimed, names, files);
}

}  // namespace

Result<std::string> RealBase(std::string_view base, std::span<const std::string_view> extensions) {
  Result<std::string> given = NativePath(base);
  if (!given) return given.error();
  std::optional<std::string> real;
  for (const std::string_view extension : extensions) {
    const Result<std::string> native = NativePath(std::string(base).append(extension));
    if (!native) return native.error();
    struct stat status {};
    if (stat(native->c_str(), &status) != 0) continue;
    const std::string found = PlaceOf(FollowLinks(*native));
    const std::string name = NameOf(found);
    const std::size_t stem = name.size() - std::min(name.size(), extension.size());
    if (stem == 0 || !EqualIgnoringCase(name.substr(stem), extension)) return Error::Scattered;
    const std::string found_base = DirectoryOf(found) + name.substr(0, stem);
    if (!real) real = found_base;
    if (DirectoryOf(*real) != DirectoryOf(found_base) ||
        !EqualIgnoringCase(NameOf(*real), NameOf(found_base))) {
      return Error::Scattered;
    }
  }
  // Where the files lie in the folder as it was named, the path keeps to that name.
  if (!real) return given;
  if (DirectoryOf(*real) == DirectoryOf(PlaceOf(*given)))
    return DirectoryOf(*given) + NameOf(*real);
  return *real;
}

SaveOutcome ReplaceFiles(std::span<const FileUpdate> files, std::string_view journal) {
  if (files.empty()) return {};
  // One file without a backup is one rename, and needs no journal to vouch for its draft.
  const bool journaled =
      files.size() > 1 || std::ranges::any_of(files, [](const FileUpdate& update) {
        return !update.backup_path.empty();
      });
  const Result<std::string> first = TargetOf(files.front().path, files.front().at_link);
  if (!first) return {first.error(), 0};
  const Result<Folder> folder = Folder::Open(DirectoryOf(*first));
  if (!folder) return {folder.error(), 0};
  std::deque<Step> steps;
  for (std::size_t file = 0; file < files.size(); ++file) {
    if (const Error error = Prepare(*folder, files[file], file, journaled, steps); Failed(error)) {
      return {error, file};
    }
  }
  std::optional<Draft> record;
  if (steps.size() > 1) {
    if (const Error error = WriteJournal(*folder, journal, steps, record); Failed(error)) {
      return {error, files.size() - 1};
    }
    // From here on the save only goes forward: what this program does not rename, the next one
    // that opens the league does.
    record->Keep();
    for (Step& step : steps) step.draft.Keep();
  }
  for (Step& step : steps) {
    if (const Error error = step.draft.Commit(); Failed(error)) {
      // Another program may have taken this one for gone and finished the save.
      const auto holds = [&](const Step& one) { return Holds(*folder, one.name, one.written); };
      if (record && std::ranges::all_of(steps, holds)) break;
      return {error, step.file};
    }
  }
  folder->Sync();
  if (record) record->Remove();
  return {};
}

Error FinishSaves(std::string_view journal, std::span<const std::string> files) {
  const Result<std::string> native = NativePath(journal);
  if (!native) return Error::None;
  const Result<Folder> folder = Folder::Open(DirectoryOf(*native));
  if (!folder) return Error::None;
  std::vector<std::string> names;
  for (const std::string& file : files) {
    const Result<std::string> place = TargetOf(file, AtLink::Replace);
    if (place && DirectoryOf(*place) == folder->path()) names.push_back(NameOf(*place));
  }
  const Clock::time_point deadline = Clock::now() + kPatience;

  // The journal of a save, which every opener finds by its name, folder listed or not.
  const HiddenFile present = {JournalName(NameOf(*native))};
  if (folder->Has(present.name)) {
    const Error error = FinishJournal(*folder, present, names, files.size(), deadline);
    if (Failed(error)) return error;
  }
  // Journals of earlier versions, and drafts, are found in a listing. Most often it shows none.
  std::vector<HiddenFile> journals;
  std::vector<HiddenFile> drafts;
  for (const std::string& entry : folder->Names()) {
    if (const std::optional<long> owner = OwnerOfHidden(entry, NameOf(*native))) {
      journals.push_back({entry, *owner});
    }
    for (const std::string& name : names) {
      if (const std::optional<long> owner = OwnerOfHidden(entry, name)) {
        drafts.push_back({entry, *owner});
      }
    }
  }
  for (const HiddenFile& left : journals) {
    const Error error = FinishJournal(*folder, left, names, files.size(), deadline);
    if (Failed(error)) return error;
  }
  // A journal of an earlier version that is left now could not be finished, and wants its drafts.
  for (const HiddenFile& draft : drafts) {
    if (!folder->IsPlain(DraftName(NameOf(*native), draft.owner)) &&
        Claim(*folder, draft, DraftSaverRuns)) {
      folder->Remove(draft.name);
    }
  }
  return Error::None;
}

}  // namespace pins
