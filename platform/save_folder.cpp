/*
 * Carries out the work on a save's files by handing bare names to system calls that resolve them
 * against one open folder descriptor. Open finds the real path and makes that descriptor; the
 * lookups by name then judge the entry itself and do not follow links. The descriptor only marks
 * the place, so Sync and Names open "." through it to get one that can be synced or listed.
 */
#include "platform/save_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace pins {
namespace {

std::chrono::seconds SecondsOf(const struct timespec& time) {
  return std::chrono::seconds(time.tv_sec);
}

}  // namespace

Result<Folder> Folder::Open(const std::string& native_directory) {
  std::array<char, PATH_MAX> real{};
  if (realpath(native_directory.c_str(), real.data()) == nullptr) return SystemError();
  std::string path = real.data();
  // realpath leaves a closing slash only on the root.
  if (!path.ends_with('/')) path += '/';
  // A path descriptor needs no leave to read the folder, which one that may enter it lacks.
  Descriptor folder(open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder) return SystemError();
  return Folder(std::move(folder), std::move(path));
}

bool Folder::IsPlain(const std::string& name) const {
  struct stat status {};
  return fstatat(folder_.number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(status.st_mode);
}

bool Folder::IsLink(const std::string& name) const {
  struct stat status {};
  return fstatat(folder_.number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISLNK(status.st_mode);
}

bool Folder::Has(const std::string& name) const {
  struct stat status {};
  return fstatat(folder_.number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

Result<Descriptor> Folder::OpenPlain(const std::string& name, int flags) const {
  // The kind is checked before opening, since merely opening a device can have effects.
  if (!IsPlain(name)) return Has(name) ? Error::Denied : Error::NotFound;
  // Without O_NONBLOCK, opening a pipe that took the file's place would wait for ever.
  Descriptor file(
      openat(folder_.number(), name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file) return SystemError();
  // The name may have changed hands since IsPlain looked, so the file actually opened is checked
  // again.
  if (!S_ISREG(StatusOf(file).st_mode)) return Error::Denied;
  return file;
}

Result<Descriptor> Folder::Create(const std::string& name) const {
  constexpr mode_t kMode = 0666;
  // O_EXCL makes looking and creating one step: of two programs creating the same name, one gets
  // the file and the other InUse.
  Descriptor file(openat(folder_.number(), name.c_str(),
                         O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kMode));
  if (!file) return errno == EEXIST ? Error::InUse : SystemError();
  return file;
}

bool Folder::StillNames(const std::string& name, const Descriptor& file) const {
  struct stat named {};
  const struct stat opened = StatusOf(file);
  // Device and inode together identify a file. While `file` is open its inode cannot be given to a
  // new one, so a match means the same file.
  return fstatat(folder_.number(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

bool Folder::MayRenameOver(const std::string& name, uid_t user) const {
  struct stat folder {};
  const std::optional<uid_t> owner = OwnerOf(name);
  // Without the sticky bit, or with nothing at the name, ownership does not matter and the answer
  // is yes.
  if (fstat(folder_.number(), &folder) != 0 || (folder.st_mode & S_ISVTX) == 0 || !owner) {
    return true;
  }
  // In a sticky folder of user 0, a file of user 1000 may be replaced by 1000 or 0, but not by
  // 1001.
  return user == 0 || user == *owner || user == folder.st_uid;
}

std::optional<uid_t> Folder::OwnerOf(const std::string& name) const {
  struct stat status {};
  if (fstatat(folder_.number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return {};
  return status.st_uid;
}

Error Folder::Rename(const std::string& from, const std::string& to) const {
  return renameat(folder_.number(), from.c_str(), folder_.number(), to.c_str()) == 0
             ? Error::None
             : SystemError();
}

void Folder::Remove(const std::string& name) const { unlinkat(folder_.number(), name.c_str(), 0); }

void Folder::Sync() const {
  const Descriptor entries(openat(folder_.number(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (entries) fsync(entries.number());
}

// AT_EACCESS asks for the effective user, as opening a file does; by default the real user would
// be asked about.
bool Folder::MayWrite() const { return faccessat(folder_.number(), ".", W_OK, AT_EACCESS) == 0; }

std::vector<std::string> Folder::Names() const {
  std::vector<std::string> names;
  const int listing = openat(folder_.number(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return names;
  if (DIR* directory = fdopendir(listing)) {
    while (const dirent* entry = readdir(directory)) names.emplace_back(entry->d_name);
    closedir(directory);
  } else {
    // fdopendir takes the descriptor over only when it succeeds, and closedir then closes it.
    // After a failure it is still ours to close.
    close(listing);
  }
  std::ranges::sort(names);
  return names;
}

std::chrono::seconds Folder::AgeOf(const Descriptor& file, const std::string& beside) const {
  const struct stat status = StatusOf(file);
  // The disk stamps a file that is written there now with its own time, which may differ from
  // this machine's where the disk is another's.
  struct timespec now {};
  // The process number keeps programs running side by side on one machine from choosing the same
  // name. If the name is taken, Create fails and the machine's clock serves.
  const std::string clock = beside + ".clock." + std::to_string(getpid());
  if (Result<Descriptor> written = Create(clock)) {
    // Creating the file stamps it, so nothing need be written. The time comes from the open
    // descriptor.
    now = StatusOf(*written).st_mtim;
    Remove(clock);
  } else {
    clock_gettime(CLOCK_REALTIME, &now);
  }
  // Fractions are dropped before subtracting: 103.1 less 100.9 gives 3. A file stamped later than
  // `now` can give a negative age.
  return SecondsOf(now) - SecondsOf(status.st_mtim);
}

}  // namespace pins
