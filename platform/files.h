// The disk.
//
// In a path, backslash and slash both separate, and a drive (a letter and a colon before a
// separator) is ignored. Each name is matched without regard to case, the exact spelling first.
// Only regular files are read or written, and a read-only file is never changed. Whatever a call
// has written is on the disk when it returns, unless the call says otherwise.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/text.h"

namespace pins {

inline constexpr std::string_view kSeparators = "\\/";

constexpr bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// "C:\LEAGUES" begins with a drive; "c:x" and "c:" do not.
constexpr bool StartsWithDrive(std::string_view path) {
  return path.size() >= 3 && IsLetter(path[0]) && path[1] == ':' && IsSeparator(path[2]);
}

// Every printable ASCII character that a name on the disk can hold, blank and underscore too, but
// the backslash, which separates as the slash does: what a file-name field takes, and where it
// takes a path, the separators too.
inline constexpr std::string_view kFileNameCharacters =
    " !\"#$%&'()*+,-.0123456789:;<=>?@[]^_`{|}~"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// What a field for a path holds.
inline constexpr int kLongestTypedPath = 34;

// The directory with a closing backslash, unless it already ends in a separator. The folder "c:"
// becomes ".\c:\", since only a separator that the user typed makes a drive of it.
std::string WithSeparator(std::string_view directory);

// A path's directory, up to and with its last separator, and the name that follows.
struct PathParts {
  std::string_view directory;
  std::string_view name;
};
PathParts SplitPath(std::string_view path);

// A path that the user typed or gave: its directory as it stands, and the name after it cut to
// `longest` characters and without the blanks after it. Blanks inside a name stay.
PathParts TypedPath(std::string_view typed, std::size_t longest = std::string_view::npos);

// directory + name + extension. A name that holds a separator would lead elsewhere: it gives the
// empty path, which every call below refuses as `BadName`.
std::string FilePath(std::string_view directory, std::string_view name, std::string_view extension);

// The path of a help file or table: in the current directory if it is there, else as installed.
std::string ShippedFile(std::string_view name);

// The full path of the current directory, with backslashes, a closing one too.
std::string CurrentDirectory();

// The way from the current directory to this one, in the same form. It is never empty.
std::string RelativeDirectory(std::string_view directory);

bool FileExists(std::string_view path);

// The whole file. One far larger than any league's is `BadData`.
Result<std::string> ReadFile(std::string_view path);

// The `size` bytes from `offset` on; `PastEnd` when the file ends before they do.
Result<std::string> ReadFilePart(std::string_view path, std::size_t offset, std::size_t size);

// What becomes of a symbolic link that stands where a file is written: a league's file is reached
// through it, while a backup or a program's own file takes its place.
enum class AtLink { Follow, Replace };

// Creates the file or replaces it whole. Whatever goes wrong, it is the old file or the new one.
Error ReplaceFile(std::string_view path, std::string_view bytes, AtLink at_link = AtLink::Follow);

// Writes `record` after the last whole record of its size, over any fragment. A missing file is
// created. A failure leaves no part of the record behind.
Error AppendRecord(std::string_view path, std::string_view record);

// Overwrites bytes that the file already has; `PastEnd` when it is too short.
Error OverwriteFilePart(std::string_view path, std::size_t offset, std::string_view bytes);

Error RemoveFile(std::string_view path);

struct DirectoryEntry {
  std::string name;  // In upper case for a file; as spelled for a directory.
  bool is_directory = false;
  std::size_t size = 0;
};

// The regular files and the directories in `directory` (empty: the current one), in name order.
// Names that begin with a dot, links to directories and whatever cannot be read are left out.
std::vector<DirectoryEntry> ListDirectory(std::string_view directory);

}  // namespace pins
