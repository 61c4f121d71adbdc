#include "platform/save_journal.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace pins {
namespace {

// FNV-1a, which is short and spreads a change of any byte over the whole.
std::uint64_t Hash(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037U;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211U;
  return hash;
}

template <typename Number>
std::string Digits(Number number, int base = 10) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.begin(), digits.end(), number, base).ptr;
  return {digits.begin(), end};
}

// Takes a number and the character after it off the front of the text; false unless they are
// there.
template <typename Number>
bool Take(std::string_view& text, Number& number, char after, int base = 10) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  const std::size_t length = end - text.data();
  if (error != std::errc() || length == 0 || length >= text.size() || text[length] != after) {
    return false;
  }
  text.remove_prefix(length + 1);
  return true;
}

}  // namespace

Fingerprint FingerprintOf(std::string_view bytes) { return {bytes.size(), Hash(bytes)}; }

// Each place is preceded by its length, so that any byte a path may hold is read back as it was.
std::string JournalText(const Journal& journal) {
  const Saver& saver = journal.saver;
  std::string text = "saver " + Digits(saver.number) + " " + Digits(saver.start) + " ";
  text.append(saver.machine.empty() ? "-" : saver.machine).append(" ").append(Digits(saver.space));
  text.append("\n");
  for (const auto& [place, draft] : journal.entries) {
    text.append(Digits(draft.size)).append(" ").append(Digits(draft.hash, 16)).append(" ");
    text.append(Digits(place.size())).append(" ").append(place).append("\n");
  }
  return text.append(Digits(Hash(text), 16)).append("\n");
}

std::optional<Journal> ParseJournal(std::string_view text) {
  if (text.size() < 2 || !text.ends_with('\n')) return std::nullopt;
  const std::size_t last_line = text.rfind('\n', text.size() - 2) + 1;
  std::string_view body = text.substr(0, last_line);
  std::string_view seal = text.substr(last_line);
  std::uint64_t hash = 0;
  if (!Take(seal, hash, '\n', 16) || !seal.empty() || hash != Hash(body)) return std::nullopt;

  Journal journal;
  Saver& saver = journal.saver;
  // The saver's line begins with a word, and that of an earlier version holds a single number; an
  // entry's line begins with two numbers.
  const std::string_view first_line = body.substr(0, body.find('\n'));
  if (first_line.starts_with("saver ")) {
    // The number, the start and the machine, each with the blank after it, then the space.
    std::string_view line = body.substr(6, first_line.size() - 5);
    const std::size_t last_blank = std::min(line.rfind(' '), line.size()) + 1;
    std::string_view space = line.substr(std::min(last_blank, line.size()));
    line = line.substr(0, last_blank);
    if (!Take(line, saver.number, ' ') || !Take(line, saver.start, ' ') || line.size() < 2 ||
        !Take(space, saver.space, '\n') || !space.empty()) {
      return std::nullopt;
    }
    saver.machine = line.substr(0, line.size() - 1);
    if (saver.machine == "-") saver.machine.clear();
    body.remove_prefix(first_line.size() + 1);
  } else if (first_line.find(' ') == std::string_view::npos && !Take(body, saver.start, '\n')) {
    return std::nullopt;
  }
  while (!body.empty()) {
    JournalEntry& entry = journal.entries.emplace_back();
    std::size_t length = 0;
    if (!Take(body, entry.draft.size, ' ') || !Take(body, entry.draft.hash, ' ', 16) ||
        !Take(body, length, ' ') || length >= body.size() || body[length] != '\n') {
      return std::nullopt;
    }
    entry.place = body.substr(0, length);
    body.remove_prefix(length + 1);
  }
  return journal;
}

}  // namespace pins
