// The journal of a save of several files: where each of its drafts goes, in the order of the
// renames, and what the draft holds. For platform/ only.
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
  std::string place;  // The full native path that the draft is renamed to.
  Fingerprint draft;
};

// A line for each entry, and a last one that vouches for the others.
std::string JournalText(const std::vector<JournalEntry>& entries);

// Nothing when the text is torn, or no journal at all.
std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view text);

}  // namespace pins
