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

struct Journal {
  // When the saving process started, in clock ticks after the machine did; 0 when unknown, as in
  // a journal of an earlier version.
  std::uint64_t saver_start = 0;
  std::vector<JournalEntry> entries;
};

// A line with the saver's start, one for each entry, and a last one that vouches for the others.
std::string JournalText(const Journal& journal);

// Nothing when the text is torn, or no journal at all.
std::optional<Journal> ParseJournal(std::string_view text);

}  // namespace pins
