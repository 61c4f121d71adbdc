#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pins::test {

// A directory that lives as long as a test. Names are relative to it and exactly as on the disk.
class Scratch {
 public:
  Scratch();
  ~Scratch();

  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  // The full path of the name; with no name, of the directory, with a closing slash.
  std::string Path(std::string_view name = "") const { return root_ + std::string(name); }

  // Creates the directories on the way.
  void Write(std::string_view name, std::string_view bytes) const;
  // An executable shell script with this body.
  void WriteScript(std::string_view name, std::string_view body) const;
  void MakeReadOnly(std::string_view name) const;
  void Remove(std::string_view name) const;

  bool Has(std::string_view name) const;
  // The file's bytes, or "<missing>".
  std::string Read(std::string_view name) const;
  // Every file below the directory with its bytes: compare two to show that nothing changed.
  std::map<std::string, std::string> Snapshot() const;

 private:
  std::string root_;
};

}  // namespace pins::test
