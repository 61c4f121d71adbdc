// The journal of a save of several files: who saves them, where each of its drafts goes, in the
// order of the renames, and what the draft holds. For platform/ only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pins {

// Enough to tell one content of a file from another.
struct Fingerprint {
  std::size_t size = 0;
  std::uint64_t hash = 0;

  bool operator==(const Fingerprint&) const = default;
};

Fingerprint FingerprintOf(std::string_view bytes);

struct JournalEntry {
  // The name of the file that the draft is renamed to, in the journal's directory. A journal of
  // an earlier version holds the full native path.
  std::string place;
  Fingerprint draft;
};

// The process that saves, and where it runs. A journal of an earlier version names only the start,
// and its name the number; the others are then 0 or empty.
struct Saver {
  long number = 0;
  // When it started, in clock ticks after the machine did.
  std::uint64_t start = 0;
  std::string machine;      // The boot id, which a restart changes too.
  std::uint64_t space = 0;  // The space of process numbers, by the inode that the kernel gives it.
};

struct Journal {
  Saver saver;
  std::vector<JournalEntry> entries;
};

// A line for the saver, one for each entry, and a last one that vouches for the others.
std::string JournalText(const Journal& journal);

// Nothing when the text is torn, or no journal at all.
std::optional<Journal> ParseJournal(std::string_view text);

}  // namespace pins
