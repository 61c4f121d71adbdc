/*
 * Walks a directory tree and adds a catalog entry for each control file with a new title. One
 * Search object serves the whole recursion, so its flags gather what was left out anywhere in the
 * tree. A full list does not stop the walk.
 */
#include "pinporch/search.h"

#include "league/records/files.h"
#include "platform/files.h"
#include "platform/text.h"

namespace pins::pinporch {
namespace {

// Three short lines never come to this size.
constexpr std::size_t kControlSizeLimit = 100;

bool Fits(std::string_view directory) { return Length(directory) <= LeagueEntry::kDirectoryWidth; }

class Search {
 public:
  explicit Search(LeagueCatalog& catalog) : catalog_(catalog) {}

  LeftOut left_out() const { return left_out_; }

  void Walk(const std::string& directory) {
    for (const DirectoryEntry& entry : ListDirectory(directory)) {
      // In a path, a name with a backslash in it would lead somewhere else.
      if (Contains(entry.name, '\\')) continue;
      if (entry.is_directory) {
        // Names are joined directly to the path, so each level must be handed a directory that
        // ends in a separator.
        Walk(WithSeparator(directory + entry.name));
      } else if (entry.size < kControlSizeLimit) {
        // An empty stem means that this is no control file, or one without a name before the
        // ending.
        const std::string_view stem = StemOf(entry.name, LeagueControlFile);
        if (!stem.empty()) Add(directory, stem);
      }
    }
  }

 private:
  void Add(const std::string& directory, std::string_view stem) {
    const auto lines = ReadLines(FilePath(directory, stem, LeagueControlFile));
    if (!lines) return;
    // The title is cut to its field before it is compared, so two titles that differ only after 80
    // characters count as the same. An empty file gives an empty title.
    const LeagueEntry league{
        .title = lines->empty() ? "" : lines->front().substr(0, LeagueEntry::kTitleWidth),
        .directory = Fits(directory) ? directory : RelativeDirectory(directory),
        .file_stem = std::string(stem)};

    // Comes first because AddCatalogLeague needs a new title, and so that a league already listed
    // raises neither flag.
    if (catalog_.HasTitle(league.title)) return;
    // Tested again because even the relative path may exceed 79 characters.
    if (!Fits(league.directory)) {
      left_out_.path_too_long = true;
    } else if (!catalog_.AddCatalogLeague(league)) {
      left_out_.list_full = true;
    }
  }

  LeagueCatalog& catalog_;
  LeftOut left_out_;
};

}  // namespace

LeftOut SearchLeagueTree(const std::string& directory, LeagueCatalog& catalog) {
  Search search(catalog);
  search.Walk(directory);
  return search.left_out();
}

}  // namespace pins::pinporch
