#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "tests/support/scratch.h"

namespace pins::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

// No file can grow past this size while it lives.
class FullDisk {
 public:
  explicit FullDisk(rlim_t size) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{size, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

class Files : public testing::Test {
 protected:
  std::string Path(std::string_view name) const { return scratch.Path(name); }

  Scratch scratch;
};

TEST_F(Files, AreFoundInAnySpellingTheExactOneFirstAndGetNoTwin) {
  scratch.Write("Club/tues.ctl", "old");
  EXPECT_EQ(ReplaceFile("C:" + Path("CLUB\\TUES.CTL"), "new"), Error::None);
  EXPECT_THAT(scratch.Snapshot(), ElementsAre(Pair("Club/tues.ctl", "new")));

  scratch.Write("Club/TUES.CTL", "other");
  EXPECT_EQ(*ReadFile(Path("club/tues.ctl")), "new");
}

TEST_F(Files, FailWithTheClassicNumbersAndReadingCreatesNothing) {
  scratch.Write("short", "abc");
  mkfifo(Path("pipe").c_str(), 0600);
  EXPECT_EQ(ReadFile(Path("none")).error(), Error::NotFound);
  EXPECT_EQ(ReadFile(Path("none\\file")).error(), Error::NoPath);
  EXPECT_EQ(ReadFile(Path("pipe")).error(), Error::Denied);
  EXPECT_EQ(ReadFilePart(Path("short"), 2, 2).error(), Error::PastEnd);
  EXPECT_EQ(OverwriteFilePart(Path("short"), 2, "xy"), Error::PastEnd);
  EXPECT_EQ(ReplaceFile(FilePath(Path(""), "A/B", ".SHT"), "x"), Error::BadName);
  EXPECT_THAT(scratch.Snapshot(), ElementsAre(Pair("short", "abc")));
}

TEST_F(Files, AReplacedFileBecomesTheBackupAndKeepsItsPermissionsAndLinks) {
  EXPECT_EQ(ReplaceFile(Path("real"), "one", Path("backup")), Error::None);
  EXPECT_FALSE(scratch.Has("backup"));

  const fs::perms permissions = fs::perms::owner_all | fs::perms::group_read;
  fs::permissions(Path("real"), permissions);
  fs::create_symlink("real", Path("link"));
  EXPECT_EQ(ReplaceFile(Path("link"), "two", Path("backup")), Error::None);
  EXPECT_THAT(scratch.Snapshot(),
              ElementsAre(Pair("backup", "one"), Pair("link", "two"), Pair("real", "two")));
  EXPECT_EQ(fs::status(Path("real")).permissions(), permissions);
}

TEST_F(Files, AFailedWriteChangesNothing) {
  scratch.Write("file", "123456");
  scratch.Write("backup", "old");
  const auto before = scratch.Snapshot();
  const auto on_full_disk = [](rlim_t size, auto step) { return FullDisk(size), step(); };

  const auto replace = [&] { return ReplaceFile(Path("file"), "abc", Path("backup")); };
  EXPECT_EQ(on_full_disk(2, replace), Error::DiskFull);
  EXPECT_EQ(on_full_disk(4, replace), Error::DiskFull);  // No room for the backup.
  EXPECT_EQ(on_full_disk(8, [&] { return AppendRecord(Path("file"), "abc"); }), Error::DiskFull);

  scratch.MakeReadOnly("file");
  EXPECT_EQ(replace(), Error::Denied);
  EXPECT_EQ(AppendRecord(Path("file"), "abc"), Error::Denied);
  EXPECT_EQ(scratch.Snapshot(), before);
}

TEST_F(Files, AnAppendGoesOverATornRecord) {
  scratch.Write("weeks", "aaaabbb");
  EXPECT_EQ(AppendRecord(Path("weeks"), "cccc"), Error::None);
  EXPECT_EQ(scratch.Read("weeks"), "aaaacccc");
}

TEST_F(Files, AreListedInNameOrderWithoutHiddenNamesOrLinkedDirectories) {
  for (const char* name : {"b.ctl", "A.CTL", ".hidden", "Club/x"}) scratch.Write(name, "");
  fs::create_directory_symlink("Club", Path("again"));
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : ListDirectory(Path(""))) names.push_back(entry.name);
  EXPECT_THAT(names, ElementsAre("A.CTL", "B.CTL", "Club"));
}

TEST_F(Files, ADirectoryIsNamedByTheWayToIt) {
  for (const char* name : {"Club/Tues/x", "Clubs/x"}) scratch.Write(name, "");
  const fs::path before = fs::current_path();
  fs::current_path(Path("Club"));
  EXPECT_EQ(RelativeDirectory(Path("Club/")), ".\\");
  EXPECT_EQ(RelativeDirectory(Path("club\\TUES\\")), "Tues\\");
  EXPECT_EQ(RelativeDirectory(Path("Clubs/")), "..\\Clubs\\");
  fs::current_path(before);
}

}  // namespace
}  // namespace pins::test
