// Who holds the hidden files of a save: locks, and where the file system refuses them, the saving
// process by its number, its start and where it runs. For platform/ only.
#pragma once

#include <chrono>
#include <optional>

#include "platform/posix.h"
#include "platform/save_journal.h"

namespace pins {

enum class Locking { Taken, Held, Refused };

// Takes the lock: `how` is LOCK_EX, which waits for it, or LOCK_EX | LOCK_NB, which does not. A
// network disk without its lock service, or a file system without locks, refuses it.
Locking Lock(const Descriptor& file, int how);

// This process, as its journal names it.
Saver ThisSaver();

// Longer than any save lasts. A saver that this machine cannot see, on another one or in another
// space of process numbers, is taken as running until its journal is this old.
inline constexpr std::chrono::seconds kLongestSave{120};

// Where locks are refused: whether the saver still runs. On this machine and in this space of
// process numbers, or where the journal does not say, that is a process of its number that
// started when it did, or at any time when that is not known; the opener's own number is never
// its saver's, since it saves nothing while it opens. Elsewhere it is while `age`, the age of its
// hidden file by the disk's clock, is less than any save lasts, or not known.
bool SaverRuns(const Saver& saver, std::optional<std::chrono::seconds> age);

}  // namespace pins
