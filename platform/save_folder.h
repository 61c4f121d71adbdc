// The folder where a save's files lie, held open from its first look to its last rename, so that
// whatever becomes of the folder's path meanwhile, every name is one in that folder. For
// platform/ only.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/posix.h"

namespace pins {

class Folder {
 public:
  Folder() = default;  // None, as a failure to open one leaves it.
  // The folder at this native path, which it follows to where it really lies.
  static Result<Folder> Open(const std::string& native_directory);

  // Its real path when it was opened, with the closing slash.
  const std::string& path() const { return path_; }

  // Whether the name is a plain file, never a link, a pipe or a device, or is there at all.
  bool IsPlain(const std::string& name) const;
  bool IsLink(const std::string& name) const;
  bool Has(const std::string& name) const;

  // A plain file, which alone is opened: anything else is `Denied`.
  Result<Descriptor> OpenPlain(const std::string& name, int flags) const;
  // A new plain file, which no other program is to have made: `InUse` where there is one.
  Result<Descriptor> Create(const std::string& name) const;
  // Whether the name still leads to the open file, which no other program has removed or replaced.
  bool StillNames(const std::string& name, const Descriptor& file) const;

  // Whether the user may rename a file over the name, as far as the folder decides: where it has
  // the sticky bit, only over a name of the user's own, or in a folder of the user's own.
  bool MayRenameOver(const std::string& name, uid_t user) const;
  // Who owns the name itself; none where it is not there.
  std::optional<uid_t> OwnerOf(const std::string& name) const;
  Error Rename(const std::string& from, const std::string& to) const;
  void Remove(const std::string& name) const;
  // Makes its entries last, as far as the file system can.
  void Sync() const;
  bool MayWrite() const;

  // The names in it, in byte order; none when this program may not list it.
  std::vector<std::string> Names() const;

  // How old the file is by the disk's own clock: by the time of a file that this program writes
  // there now, named after `beside`, where it may write one, else by this machine's clock.
  std::chrono::seconds AgeOf(const Descriptor& file, const std::string& beside) const;

 private:
  Folder(Descriptor folder, std::string path)
      : folder_(std::move(folder)), path_(std::move(path)) {}

  Descriptor folder_;
  std::string path_;
};

}  // namespace pins
