// Files that belong together, saved as one step in the folder where they lie, and the save that a
// kill or a power cut cut short, finished by the next program that opens them.
//
// While a save runs, its drafts lie hidden beside the files, each named after its file and the
// number of the saving process, and once they are all on the disk, its journal, named after the
// save alone, so that every program finds it by its name. From then on the save only goes
// forward. The saver holds a lock on each of them for as long as they are wanted, and the kernel
// lets go of a lock however a process ends: so a program that takes the lock knows that the saver
// has gone, whatever number it had, and one that cannot take it knows that the save still runs.
// Where the file system refuses locks, the journal says who and where the saver is. A journal
// names the files by their names in its folder, so it is finished wherever that folder now lies
// and however it is reached. Only plain files are read or renamed into place from a journal.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace pins {

// The next contents of one file of a save.
struct FileUpdate {
  std::string path;
  std::string bytes;
  std::string backup_path;  // Unless empty, the file that is replaced becomes this one.
  AtLink at_link = AtLink::Follow;
};

// How a save went, and when it failed, the index of the file that it failed on.
struct [[nodiscard]] SaveOutcome {
  Error error = Error::None;
  std::size_t file = 0;
};

// Creates or replaces the files, and their backups, together; they must all lie in the folder of
// the first, links followed, or the save is `Scattered`. Every one is written beside its place
// and synced, and then a journal of the renames, hidden beside `journal` and named after it,
// before the first is renamed into place; the journal goes once they all are. So a failure before
// the renames leaves the files as they were; after them, and after a kill, the journal is left,
// by which `FinishSaves` makes them all new. A save that another program finished meanwhile is
// made. While another save's journal lies there, the answer is `InUse` as long as that save runs,
// and `Unfinished` after it.
SaveOutcome ReplaceFiles(std::span<const FileUpdate> files, std::string_view journal);

// Finishes each save of `files` whose journal, named after `journal`, a saver that has gone left
// behind, and removes the journal; then removes the drafts of `files` that no saver holds and no
// journal beside `journal` names. They all lie in one folder, as `RealBase` gives it. A journal
// that is torn, holds more entries than there are `files`, names a file not among them, names one
// twice or by another spelling than the file's own, or has a draft that is neither there nor
// already in place changes no file. A save that still runs is waited for, about two seconds; if it
// runs on, nothing is changed and the answer is `InUse`. One that this program may not finish is
// left as it is, and the answer is `Unfinished`, as when it may not read the journal.
Error FinishSaves(std::string_view journal, std::span<const std::string> files);

// Where the files `base` + each of `extensions` really lie, links followed: the folder and the name
// of the first of them that is there, as a native path without the extension, by the way `base`
// names the folder where it is that one; with none there, `base` itself. `Scattered` when another
// one that is there lies in another folder or under another name.
Result<std::string> RealBase(std::string_view base, std::span<const std::string_view> extensions);

}  // namespace pins
