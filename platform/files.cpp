#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <tuple>

#include "platform/paths.h"
#include "platform/posix.h"
#include "platform/save_set.h"
#include "platform/text.h"

namespace pins {
namespace {

Result<Descriptor> Open(std::string_view path, int flags) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  return OpenRegularFile(*native, flags);
}

std::string FullDirectory(const std::string& native_path) {
  std::string directory = FollowLinks(native_path);
  std::ranges::replace(directory, '/', '\\');
  return WithSeparator(directory);
}

}  // namespace

std::string WithSeparator(std::string_view directory) {
  if (directory.ends_with('\\') || directory.ends_with('/')) return std::string(directory);
  const std::string closed = std::string(directory) + '\\';
  return StartsWithDrive(closed) && !StartsWithDrive(directory) ? ".\\" + closed : closed;
}

PathParts SplitPath(std::string_view path) {
  const std::size_t name = path.find_last_of(kSeparators) + 1;
  return {path.substr(0, name), path.substr(name)};
}

PathParts TypedPath(std::string_view typed, std::size_t longest) {
  const PathParts parts = SplitPath(typed);
  return {parts.directory, TrimRight(parts.name.substr(0, longest))};
}

std::string FilePath(std::string_view directory, std::string_view name,
                     std::string_view extension) {
  if (name.find_first_of(kSeparators) != std::string_view::npos) return {};
  return std::string(directory).append(name).append(extension);
}

std::string ShippedFile(std::string_view name) {
  if (FileExists(name)) return std::string(name);
  return ProgramDirectory().append("../share/pintally/").append(name);
}

std::string CurrentDirectory() { return FullDirectory("."); }

std::string RelativeDirectory(std::string_view directory) {
  const Result<std::string> native = NativePath(directory);
  if (!native) return std::string(directory);
  const std::string target = FullDirectory(*native);

  std::string way_up;
  std::string shared = CurrentDirectory();
  for (; !target.starts_with(shared); way_up += "..\\") {
    shared.pop_back();
    shared.erase(shared.rfind('\\') + 1);
  }
  const std::string way = way_up + target.substr(shared.size());
  return way.empty() || StartsWithDrive(way) ? ".\\" + way : way;
}

bool FileExists(std::string_view path) {
  const Result<std::string> native = NativePath(path);
  struct stat status {};
  return native && stat(native->c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

Result<std::string> ReadFile(std::string_view path) {
  const Result<Descriptor> file = Open(path, O_RDONLY);
  if (!file) return file.error();
  return ReadAt(*file, 0, SizeOf(*file));
}

Result<std::string> ReadFilePart(std::string_view path, std::size_t offset, std::size_t size) {
  const Result<Descriptor> file = Open(path, O_RDONLY);
  if (!file) return file.error();
  return ReadAt(*file, offset, size);
}

// A single file is renamed in one step and needs no journal.
Error ReplaceFile(std::string_view path, std::string_view bytes, AtLink at_link) {
  const FileUpdate update{
      .path = std::string(path), .bytes = std::string(bytes), .at_link = at_link};
  return ReplaceFiles({&update, 1}, {}).error;
}

Error AppendRecord(std::string_view path, std::string_view record) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  Result<Descriptor> file = OpenRegularFile(*native, O_WRONLY | O_CREAT);
  if (!file) return file.error();

  const std::size_t end = SizeOf(*file) / record.size() * record.size();
  Error error = WriteAt(*file, end, record);
  if (!Failed(error)) error = file->SyncAndClose();
  if (Failed(error)) std::ignore = truncate(native->c_str(), static_cast<off_t>(end));
  if (end == 0) SyncDirectoryOf(*native);
  return error;
}

Error OverwriteFilePart(std::string_view path, std::size_t offset, std::string_view bytes) {
  Result<Descriptor> file = Open(path, O_WRONLY);
  if (!file) return file.error();
  if (offset + bytes.size() > SizeOf(*file)) return Error::PastEnd;
  if (const Error error = WriteAt(*file, offset, bytes); Failed(error)) return error;
  return file->SyncAndClose();
}

Error RemoveFile(std::string_view path) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  return unlink(native->c_str()) == 0 ? Error::None : SystemError();
}

std::vector<DirectoryEntry> ListDirectory(std::string_view directory) {
  const Result<std::string> native =
      NativePath(directory.empty() ? "./" : WithSeparator(directory));
  if (!native) return {};

  std::vector<DirectoryEntry> entries;
  for (const std::string& name : NamesIn(*native)) {
    const std::string path = *native + name;
    struct stat status {};
    if (name.starts_with('.') || lstat(path.c_str(), &status) != 0) continue;
    if (S_ISDIR(status.st_mode)) {
      entries.push_back({.name = name, .is_directory = true});
    } else if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
      entries.push_back(
          {.name = UpperCase(name), .size = static_cast<std::size_t>(status.st_size)});
    }
  }
  std::ranges::stable_sort(entries, {}, [](const auto& entry) { return UpperCase(entry.name); });
  return entries;
}

}  // namespace pins
