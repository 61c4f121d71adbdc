/*
 * Resolves paths to the names the disk really uses and takes native paths apart. NativePath first
 * tries the path whole, and only when that finds nothing walks it name by name through Spelling,
 * which searches the listing from NamesIn. Directory strings keep their closing slash throughout,
 * so that a name can be appended as it is.
 */
#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/files.h"
#include "platform/text.h"

namespace pins {
namespace {

bool IsMissing(const std::string& native_path) {
  // lstat looks at the name itself, so a link that leads nowhere is present. A failure other than
  // ENOENT does not count as missing.
  struct stat status {};
  return lstat(native_path.c_str(), &status) != 0 && errno == ENOENT;
}

// The name as `directory` spells it; as given when it holds no such name.
std::string Spelling(const std::string& directory, std::string_view name) {
  std::string given(name);
  if (!IsMissing(directory + given)) return given;
  // For the first name of a relative path `directory` is empty, which DirectoryOf turns into "./".
  // The listing is sorted, so of "Team" and "TEAM" a search for "team" gives "TEAM".
  for (const std::string& present : NamesIn(DirectoryOf(directory))) {
    if (EqualIgnoringCase(present, name)) return present;
  }
  return given;
}

}  // namespace

Result<std::string> NativePath(std::string_view path) {
  // "C:\LEAGUES\" has a drive, which is left out; "c:x" is a name.
  if (StartsWithDrive(path)) path.remove_prefix(2);
  if (path.empty() || Contains(path, '\0')) return Error::BadName;
  // Most often every name is spelled as on the disk, which one look tells.
  std::string as_given(path);
  std::ranges::replace(as_given, '\\', '/');
  struct stat status {};
  if (lstat(as_given.c_str(), &status) == 0) return as_given;

  std::string native;
  while (true) {
    const std::size_t separator = path.find_first_of(kSeparators);
    const std::string_view name = path.substr(0, separator);
    if (!name.empty()) native += Spelling(native, name);
    if (separator == std::string_view::npos) return native;

    native += '/';
    // The closing slash makes lstat follow a link, so here one that leads nowhere is missing.
    if (IsMissing(native)) return Error::NoPath;
    path.remove_prefix(separator + 1);
  }
}

std::string FollowLinks(const std::string& native_path) {
  std::array<char, PATH_MAX> target{};
  return realpath(native_path.c_str(), target.data()) ? target.data() : native_path;
}

std::string PlaceOf(const std::string& native_path) {
  std::array<char, PATH_MAX> directory{};
  if (realpath(DirectoryOf(native_path).c_str(), directory.data()) == nullptr) return native_path;
  // Only the root's real path ends in a slash already: "/" gets none added, "/a" becomes "/a/".
  const std::string_view separator = directory[1] == '\0' ? "" : "/";
  return directory.data() + std::string(separator) + native_path.substr(native_path.rfind('/') + 1);
}

std::string DirectoryOf(const std::string& native_path) {
  const std::size_t slash = native_path.rfind('/');
  return slash == std::string::npos ? "./" : native_path.substr(0, slash + 1);
}

std::vector<std::string> NamesIn(const std::string& native_directory) {
  std::vector<std::string> names;
  if (DIR* directory = opendir(native_directory.c_str())) {
    while (const dirent* entry = readdir(directory)) names.emplace_back(entry->d_name);
    closedir(directory);
  }
  std::ranges::sort(names);
  return names;
}

std::string ProgramDirectory() {
  std::array<char, PATH_MAX> program{};
  // readlink writes no terminating null; the zeroed array and the byte held back supply it.
  const ssize_t size = readlink("/proc/self/exe", program.data(), program.size() - 1);
  return DirectoryOf(size > 0 ? program.data() : "");
}

}  // namespace pins
