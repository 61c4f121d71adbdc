// A file that the program keeps for itself while it runs and can always make again, such as its
// unpacked help. It lies under its name, where the next run may find it, but it is read only
// through the file that the program made or kept at the start: whatever later comes to lie under
// that name, or is written there, changes nothing that the program reads.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace pins {

class Descriptor;

class ScratchFile {
 public:
  // A file of these bytes under `path`. One that is there already is kept only where it holds
  // them, is a plain file of the user's own with one link, and no one else may write it; otherwise
  // the program writes its own, which its user alone may read. Where the name cannot be had, as
  // where another user's file holds it in a folder that keeps each user's files apart, the new
  // file has no name. It is written without waiting for the disk.
  //
  // When the program ends, however it ends, the name goes, where it still leads to this file and
  // no other program keeps the file too. One at a time: the name of the one made last goes.
  static Result<ScratchFile> Make(std::string_view path, std::string_view bytes);

  ScratchFile();
  ScratchFile(ScratchFile&& other) noexcept;
  ScratchFile& operator=(ScratchFile&& other) noexcept;
  ~ScratchFile();

  // None when there is no file.
  std::size_t size() const;

  // The `size` bytes from `offset` on; `PastEnd` when the file ends before they do.
  Result<std::string> Read(std::size_t offset, std::size_t size) const;

 private:
  std::unique_ptr<Descriptor> file_;
};

}  // namespace pins
