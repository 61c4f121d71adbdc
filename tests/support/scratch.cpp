/*
 * Keeps files in a temporary directory that the constructor creates and the destructor deletes
 * with all it holds. Methods that take a name append it to root_ as plain text, which is why root_
 * must end in a slash.
 */
#include "tests/support/scratch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pins::test {

namespace fs = std::filesystem;

Scratch::Scratch() : root_(fs::temp_directory_path() / "pinsXXXXXX") {
  // Replaces the X's inside root_ itself, so the string then holds the real name.
  if (mkdtemp(root_.data()) == nullptr) std::abort();
  // Resolves symbolic links, which needs the directory to exist already.
  root_ = fs::canonical(root_).string() + "/";
}

Scratch::~Scratch() {
  // The overload with an error code reports failure without throwing from the destructor.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void Scratch::Write(std::string_view name, std::string_view bytes) const {
  fs::create_directories(fs::path(Path(name)).parent_path());
  std::ofstream(Path(name), std::ios::binary) << bytes;
}

void Scratch::WriteScript(std::string_view name, std::string_view body) const {
  Write(name, "#!/bin/sh\n" + std::string(body) + "\n");
  fs::permissions(Path(name), fs::perms::owner_all);
}

void Scratch::MakeReadOnly(std::string_view name) const {
  fs::permissions(Path(name), fs::perms::owner_read);
}

void Scratch::Remove(std::string_view name) const { fs::remove_all(Path(name)); }

bool Scratch::Has(std::string_view name) const { return fs::exists(Path(name)); }

std::string Scratch::Read(std::string_view name) const {
  std::ifstream file(Path(name), std::ios::binary);
  if (!file) return "<missing>";
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::map<std::string, std::string> Scratch::Snapshot() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    // The closing slash of root_ goes too, leaving "a/b" rather than "/a/b".
    const std::string name = entry.path().string().substr(root_.size());
    if (entry.is_regular_file()) files[name] = Read(name);
  }
  return files;
}

}  // namespace pins::test
