/*
 * Turns the catalog into the bytes of the configuration file and back. The store functions and the
 * load functions mirror each other field by field, so a change to one side needs the same change
 * on the other. Loading goes through one Reader, which carries on after a fault and is asked only
 * at the end whether the whole was sound.
 */
#include "pinporch/config.h"

#include "platform/files.h"
#include "platform/text.h"

namespace pins::pinporch {
namespace {

constexpr int kNoRecord = 0;
constexpr int kEntryRecord = 200;
constexpr int kListRecord = 201;

// Only the low 16 bits are kept: 200 becomes the bytes 200 and 0, and 300 becomes 44 and 1.
std::string Word(int number) { return {static_cast<char>(number), static_cast<char>(number >> 8)}; }

// Gives width + 1 bytes: "ab" in a width of 10 is the byte 2, the two letters and eight zeros. The
// length is taken before the resize pads the text, so the text must already fit the width.
std::string Text(std::string text, int width) {
  const auto length = static_cast<char>(text.size());
  text.resize(width, '\0');
  return length + text;
}

std::string LeagueEntryStore(const LeagueEntry& entry) {
  return Word(kEntryRecord) + Text(entry.title, LeagueEntry::kTitleWidth) +
         Text(entry.directory, LeagueEntry::kDirectoryWidth) +
         Text(entry.file_stem, LeagueEntry::kFileStemWidth);
}

std::string LeagueListStore(const LeagueList& list) {
  std::string bytes = Word(kListRecord) + Word(static_cast<int>(list.entries.size())) +
                      Word(list.limit) + Word(list.delta);
  for (const LeagueEntry& entry : list.entries) bytes += LeagueEntryStore(entry);
  return bytes + '\0';
}

// Reads on whatever it meets, and remembers whether all of it was as it should be.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  bool sound() const { return sound_; }
  void Require(bool condition) { sound_ = sound_ && condition; }

  int Byte() { return static_cast<unsigned char>(Take(1).front()); }

  int Word() {
    // The low byte is read in a statement of its own because C++ does not fix which operand of |
    // is evaluated first.
    const int low = Byte();
    return low | Byte() << 8;
  }

  std::string Text(int width) {
    const int length = Byte();
    Require(length <= width);
    // The whole field is consumed whatever the length says, so the next read starts at the right
    // place.
    return Take(width).substr(0, length);
  }

 private:
  std::string Take(int count) {
    const std::string_view bytes = rest_.substr(0, count);
    Require(Length(bytes) == count);
    rest_.remove_prefix(bytes.size());
    // Short input is filled up to the count, so Byte has a character to take even at the end.
    return LeftAligned(bytes, count);
  }

  std::string_view rest_;
  bool sound_ = true;
};

std::optional<LeagueEntry> LeagueEntryLoad(Reader& reader) {
  const int type = reader.Word();
  // Here the word 0 is the entire record, with no fields behind it.
  if (type == kNoRecord) return std::nullopt;
  reader.Require(type == kEntryRecord);
  // Values in braces are evaluated from left to right, so these reads follow the order of the
  // file.
  return LeagueEntry{.title = reader.Text(LeagueEntry::kTitleWidth),
                     .directory = reader.Text(LeagueEntry::kDirectoryWidth),
                     .file_stem = reader.Text(LeagueEntry::kFileStemWidth)};
}

LeagueList LeagueListLoad(Reader& reader) {
  reader.Require(reader.Word() == kListRecord);
  const int count = reader.Word();
  LeagueList list{.limit = reader.Word(), .delta = reader.Word()};
  reader.Require(count <= list.limit);
  // Stopping at the first fault keeps a damaged count from filling the list with made-up entries.
  for (int i = 0; i < count && reader.sound(); ++i) {
    const std::optional<LeagueEntry> entry = LeagueEntryLoad(reader);
    // A missing league is allowed as the current one, but not inside the list.
    reader.Require(entry.has_value());
    if (entry) list.entries.push_back(*entry);
  }
  reader.Require(reader.Byte() == 0);
  return list;
}

}  // namespace

std::string ConfigBytes(const LeagueCatalog& catalog) {
  const std::optional<LeagueEntry>& current = catalog.current();
  return (current ? LeagueEntryStore(*current) : Word(kNoRecord)) + LeagueListStore(catalog.list());
}

Result<LeagueCatalog> ParseConfig(std::string_view bytes) {
  Reader reader(bytes);
  const std::optional<LeagueEntry> current = LeagueEntryLoad(reader);
  const LeagueList list = LeagueListLoad(reader);
  if (!reader.sound()) return Error::BadData;
  // A current league that comes from the file counts as unlisted, so deleting its twin leaves it
  // current until another is selected.
  return LeagueCatalog(current, list);
}

Result<LeagueCatalog> LoadShellConfig() {
  const Result<std::string> bytes = ReadFile(ShellConfigFile);
  if (!bytes) return bytes.error();
  return ParseConfig(*bytes);
}

Error SaveShellConfig(const LeagueCatalog& catalog) {
  return ReplaceFile(ShellConfigFile, ConfigBytes(catalog), AtLink::Replace);
}

}  // namespace pins::pinporch
