// From the paths the programs use to this machine's. For platform/ only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace pins {

// The path with each name spelled as on the disk. The last name need not exist; a directory
// before it must.
Result<std::string> NativePath(std::string_view path);

// The file a link leads to, so that replacing the file keeps the link.
std::string FollowLinks(const std::string& native_path);

// The same file by its directory's real path, whichever way a program comes to it.
std::string PlaceOf(const std::string& native_path);

// The directory part of a native path, with its closing slash; "./" when there is none.
std::string DirectoryOf(const std::string& native_path);

// The names in a native directory, in byte order; none when it cannot be read.
std::vector<std::string> NamesIn(const std::string& native_directory);

// The directory of the running program, with its closing slash.
std::string ProgramDirectory();

}  // namespace pins
