#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <tuple>

#include "platform/paths.h"
#include "platform/posix.h"
#include "platform/text.h"

namespace pins {
namespace {

constexpr std::size_t kLargestFile = 128 << 20;

Result<Descriptor> Open(std::string_view path, int flags) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  return OpenRegularFile(*native, flags);
}

struct stat StatusOf(const Descriptor& file) {
  struct stat status {};
  fstat(file.number(), &status);
  return status;
}

std::size_t SizeOf(const Descriptor& file) { return StatusOf(file).st_size; }

Result<std::string> ReadAt(const Descriptor& file, std::size_t offset, std::size_t size) {
  if (size > kLargestFile) return Error::BadData;
  std::string bytes(size, '\0');
  for (std::size_t done = 0; done < size;) {
    const ssize_t count =
        pread(file.number(), &bytes[done], size - done, static_cast<off_t>(offset + done));
    if (count < 0) return SystemError();
    if (count == 0) return Error::PastEnd;
    done += count;
  }
  return bytes;
}

Error WriteAt(const Descriptor& file, std::size_t offset, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count =
        pwrite(file.number(), &bytes[done], bytes.size() - done, static_cast<off_t>(offset + done));
    if (count < 0) return SystemError();
    done += count;
  }
  return Error::None;
}

// Makes a new or renamed entry last. Not every file system can, so a failure is none of ours.
void SyncDirectoryOf(const std::string& native_path) {
  const Descriptor directory(open(DirectoryOf(native_path).c_str(), O_RDONLY | O_CLOEXEC));
  if (directory) fsync(directory.number());
}

// The file a link leads to, so that replacing the file keeps the link.
std::string FollowLinks(const std::string& native_path) {
  std::array<char, PATH_MAX> target{};
  return realpath(native_path.c_str(), target.data()) ? target.data() : native_path;
}

std::string FullDirectory(const std::string& native_path) {
  std::string directory = FollowLinks(native_path);
  std::ranges::replace(directory, '/', '\\');
  return WithSeparator(directory);
}

// What a file is worth: a scratch file can be made again, and so is not worth a wait for the disk.
enum class Worth { Kept, Scratch };

// The next contents of a file, written beside it under a hidden name until `Commit`.
class Draft {
 public:
  explicit Draft(const std::string& native_path, Worth worth = Worth::Kept)
      : target_(FollowLinks(native_path)),
        path_(DirectoryOf(target_) + "." + target_.substr(target_.rfind('/') + 1) + "." +
              std::to_string(getpid())),
        synced_(worth == Worth::Kept) {}
  ~Draft() {
    if (!committed_) unlink(path_.c_str());
  }

  // The draft gets the permissions and owner of `model`, as far as the file system has any.
  Error Write(std::string_view bytes, const Descriptor& model) {
    unlink(path_.c_str());
    Result<Descriptor> file = OpenRegularFile(path_, O_WRONLY | O_CREAT | O_EXCL);
    if (!file) return file.error();
    if (model) {
      const struct stat status = StatusOf(model);
      std::ignore = fchown(file->number(), status.st_uid, status.st_gid);
      fchmod(file->number(), status.st_mode & ACCESSPERMS);
    }
    if (const Error error = WriteAt(*file, 0, bytes); Failed(error)) return error;
    return synced_ ? file->SyncAndClose() : file->Close();
  }

  Error Commit() {
    committed_ = std::rename(path_.c_str(), target_.c_str()) == 0;
    if (!committed_) return SystemError();
    if (synced_) SyncDirectoryOf(target_);
    return Error::None;
  }

 private:
  std::string target_;
  std::string path_;
  bool synced_;
  bool committed_ = false;
};

Error CopyTo(const Descriptor& file, std::string_view path) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  const Result<std::string> bytes = ReadAt(file, 0, SizeOf(file));
  if (!bytes) return bytes.error();

  Draft copy(*native);
  if (const Error error = copy.Write(*bytes, file); Failed(error)) return error;
  return copy.Commit();
}

Error Replace(std::string_view path, std::string_view bytes,
              std::optional<std::string_view> backup_path, Worth worth = Worth::Kept) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  const Result<Descriptor> old = OpenRegularFile(*native, O_RDWR);
  if (!old && old.error() != Error::NotFound) return old.error();

  Draft draft(*native, worth);
  if (const Error error = draft.Write(bytes, *old); Failed(error)) return error;
  if (old && backup_path) {
    if (const Error error = CopyTo(*old, *backup_path); Failed(error)) return error;
  }
  return draft.Commit();
}

}  // namespace

std::string WithSeparator(std::string_view directory) {
  const bool closed = directory.ends_with('\\') || directory.ends_with('/');
  return std::string(directory).append(closed ? "" : "\\");
}

std::string FilePath(std::string_view directory, std::string_view name,
                     std::string_view extension) {
  if (name.find_first_of("/\\:") != std::string_view::npos) return {};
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
  return way.empty() ? ".\\" : way;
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

Error ReplaceFile(std::string_view path, std::string_view bytes) {
  return Replace(path, bytes, std::nullopt);
}

Error ReplaceScratchFile(std::string_view path, std::string_view bytes) {
  return Replace(path, bytes, std::nullopt, Worth::Scratch);
}

Error ReplaceFile(std::string_view path, std::string_view bytes, std::string_view backup_path) {
  return Replace(path, bytes, backup_path);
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
