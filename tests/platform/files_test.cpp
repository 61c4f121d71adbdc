/*
 * Drives reading, replacing, appending and listing against real files in a scratch directory, and
 * judges a call by its error value and by a snapshot of the names and contents left behind. The
 * fixture owns the scratch directory and sends saves of several files through ReplaceFiles under
 * the base name "SET". Failing writes come from a file size limit that holds while a guard object
 * lives, or from a file made read-only. Tests of relative paths move the working directory, which
 * the whole process shares, and put it back at their end.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "platform/save_set.h"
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
    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with EFBIG instead, and the test program lives to see the error.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit keeps its value, because a process without privileges could not raise it
    // again and the destructor could not restore what was there before.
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

  // Passes on the error alone; a test that also needs to know which update failed calls
  // ReplaceFiles itself.
  Error Save(std::vector<FileUpdate> updates) const {
    return ReplaceFiles(updates, Path("SET")).error;
  }

  Scratch scratch;
};

TEST_F(Files, AreFoundInAnySpellingTheExactOneFirstAndGetNoTwin) {
  scratch.Write("Club/tues.ctl", "old");
  // The scratch path begins with a separator, so "C:" counts as a drive here and is dropped.
  EXPECT_EQ(ReplaceFile("C:" + Path("CLUB\\TUES.CTL"), "new"), Error::None);
  EXPECT_THAT(scratch.Snapshot(), ElementsAre(Pair("Club/tues.ctl", "new")));

  // Two spellings now lie side by side. The name asked for matches "tues.ctl" letter for letter,
  // so that file wins although its folder is still spelt differently.
  scratch.Write("Club/TUES.CTL", "other");
  EXPECT_EQ(*ReadFile(Path("club/tues.ctl")), "new");
}

TEST_F(Files, HaveADriveOnlyWhereASeparatorFollowsItsColon) {
  // Three files that differ in content, so that the text read back tells which way the colon was
  // taken.
  scratch.Write("c:x/f", "in c:x");
  scratch.Write("x/f", "in x");
  scratch.Write("c:/f", "in c:");
  const fs::path before = fs::current_path();
  fs::current_path(Path(""));
  EXPECT_EQ(*ReadFile("c:x/f"), "in c:x");
  EXPECT_EQ(*ReadFile("C:X\\F"), "in c:x");
  EXPECT_EQ(*ReadFile("c:" + Path("x\\f")), "in x");
  EXPECT_EQ(ReplaceFile(FilePath("c:x/", "a:b", ".SHT"), "sheet"), Error::None);
  // With no separator after it, "c:" is the folder made above and no drive; reading a folder is
  // denied.
  EXPECT_EQ(ReadFile("c:").error(), Error::Denied);

  // A separator that the program adds after a folder makes no drive of it.
  EXPECT_EQ(*ReadFile(WithSeparator("C:") + "F"), "in c:");
  EXPECT_EQ(ListDirectory("c:").front().name, "F");
  // The leading ".\" is needed: "c:\" alone would be taken for a drive when it is read back.
  EXPECT_EQ(RelativeDirectory("c:\\" + Path("c:")), ".\\c:\\");
  EXPECT_EQ(WithSeparator("c:\\"), "c:\\");
  EXPECT_EQ(WithSeparator("c:x"), "c:x\\");
  EXPECT_EQ(WithSeparator("x/c:"), "x/c:\\");
  fs::current_path(before);
  EXPECT_EQ(scratch.Read("c:x/a:b.SHT"), "sheet");
}

// The limit counts characters of the name and leaves the directory whole, however long. The cut
// comes before the trimming: "tues    x" is cut at 8 to "tues" and four blanks, and these then go
// too.
TEST(TypedPaths, KeepTheirDirectoryAndCutTheNameAfterItWithoutTheBlanksThatFollow) {
  const struct {
    std::string_view typed;
    std::size_t longest;
    std::string_view directory, name;
  } cases[] = {
      {"tues   ", 8, "", "tues"},
      {"a b ", 8, "", "a b"},
      {"subdir/TUES", 8, "subdir/", "TUES"},
      {"ABCDEFGHdir\\T", 8, "ABCDEFGHdir\\", "T"},
      {"sub\\WEDNESDAYS", 8, "sub\\", "WEDNESDA"},
      {"tues    x", 8, "", "tues"},
      {"sub /  ", 8, "sub /", ""},
      {"c:\\leagues\\a long name  ", std::string_view::npos, "c:\\leagues\\", "a long name"},
  };
  for (const auto& [typed, longest, directory, name] : cases) {
    const PathParts parts = TypedPath(typed, longest);
    EXPECT_EQ(parts.directory, directory) << typed;
    EXPECT_EQ(parts.name, name) << typed;
  }
}

TEST(FileNames, TakeEveryPrintableAsciiCharacterButTheSeparators) {
  std::string expected;
  for (char character = ' '; character <= '~'; ++character) {
    if (!IsSeparator(character)) expected += character;
  }
  std::string set(kFileNameCharacters);
  // Both strings are now in ascending order, so a character that is missing, extra or listed twice
  // makes them differ.
  std::ranges::sort(set);
  EXPECT_EQ(set, expected);
}

TEST_F(Files, FailWithTheClassicNumbersAndReadingCreatesNothing) {
  scratch.Write("short", "abc");
  // Opening a pipe that has no writer would block, so a reader that did not refuse it would hang
  // here.
  mkfifo(Path("pipe").c_str(), 0600);
  EXPECT_EQ(ReadFile(Path("none")).error(), Error::NotFound);
  EXPECT_EQ(ReadFile(Path("none\\file")).error(), Error::NoPath);
  EXPECT_EQ(ReadFile(Path("pipe")).error(), Error::Denied);
  // Two bytes from offset 2 would end at 4, but the file has 3. The overwrite below reaches just
  // as far and must not lengthen the file.
  EXPECT_EQ(ReadFilePart(Path("short"), 2, 2).error(), Error::PastEnd);
  EXPECT_EQ(OverwriteFilePart(Path("short"), 2, "xy"), Error::PastEnd);
  EXPECT_EQ(ReplaceFile(FilePath(Path(""), "A/B", ".SHT"), "x"), Error::BadName);
  EXPECT_THAT(scratch.Snapshot(), ElementsAre(Pair("short", "abc")));
}

TEST_F(Files, AReplacedFileBecomesTheBackupAndKeepsItsPermissionsAndLinks) {
  EXPECT_EQ(Save({{Path("real"), "one", Path("backup")}}), Error::None);
  EXPECT_FALSE(scratch.Has("backup"));

  // Mode 0740 has an execute bit that a newly created data file would not normally get, so finding
  // it afterwards shows that it was carried over.
  const fs::perms permissions = fs::perms::owner_all | fs::perms::group_read;
  fs::permissions(Path("real"), permissions);
  fs::create_symlink("real", Path("link"));
  EXPECT_EQ(Save({{Path("link"), "two", Path("backup")}}), Error::None);
  EXPECT_THAT(scratch.Snapshot(),
              ElementsAre(Pair("backup", "one"), Pair("link", "two"), Pair("real", "two")));
  EXPECT_EQ(fs::status(Path("real")).permissions(), permissions);
}

// Following either link would overwrite "kept", so its unchanged content shows that the link
// itself gave way.
TEST_F(Files, ALinkInThePlaceOfABackupOrAProgramsOwnFileIsReplaced) {
  for (const char* name : {"file", "kept", "own"}) scratch.Write(name, name);
  fs::create_symlink("kept", Path("backup"));
  fs::create_symlink("kept", Path("pages"));
  EXPECT_EQ(Save({{Path("file"), "new", Path("backup")}}), Error::None);
  EXPECT_EQ(ReplaceFile(Path("pages"), "pages", AtLink::Replace), Error::None);
  EXPECT_EQ(ReplaceFile(Path("own"), "mine", AtLink::Replace), Error::None);
  EXPECT_THAT(scratch.Snapshot(),
              ElementsAre(Pair("backup", "file"), Pair("file", "new"), Pair("kept", "kept"),
                          Pair("own", "mine"), Pair("pages", "pages")));
  EXPECT_FALSE(fs::is_symlink(Path("backup")));
}

TEST_F(Files, AFailedWriteChangesNothing) {
  scratch.Write("file", "123456");
  scratch.Write("backup", "old");
  const auto before = scratch.Snapshot();
  // The comma keeps the temporary FullDisk alive to the end of the full expression, so the limit
  // holds while the step runs and is lifted on return.
  const auto on_full_disk = [](rlim_t size, auto step) { return FullDisk(size), step(); };

  const auto replace = [&] { return Save({{Path("file"), "abc", Path("backup")}}); };
  // The limit of 2 is too small for the three new bytes. The limit of 4 has room for them but not
  // for the six old ones, and 8 is one short of the nine that the append would make.
  EXPECT_EQ(on_full_disk(2, replace), Error::DiskFull);
  EXPECT_EQ(on_full_disk(4, replace), Error::DiskFull);  // No room for the backup.
  EXPECT_EQ(on_full_disk(8, [&] { return AppendRecord(Path("file"), "abc"); }), Error::DiskFull);

  scratch.MakeReadOnly("file");
  EXPECT_EQ(replace(), Error::Denied);
  EXPECT_EQ(AppendRecord(Path("file"), "abc"), Error::Denied);
  EXPECT_EQ(scratch.Snapshot(), before);
}

TEST_F(Files, ASaveOfSeveralChangesNoneOfThemWhenOneFails) {
  for (const char* name : {"a", "a.bak", "b", "c"}) scratch.Write(name, name);
  const auto before = scratch.Snapshot();
  const auto save = [&](std::string_view large) {
    return ReplaceFiles(std::vector<FileUpdate>{{Path("a"), "A", Path("a.bak")},
                                                {Path("b"), std::string(large), Path("b.bak")},
                                                {Path("c"), "C"},
                                                {Path("new"), "N"}},
                        Path("SET"));
  };
  // The second field is the index of the update that failed: "too large" has nine bytes against a
  // limit of 4, and belongs to update 1. On success it is 0.
  const SaveOutcome full = (FullDisk(4), save("too large"));
  EXPECT_THAT(full, testing::FieldsAre(Error::DiskFull, 1));
  scratch.MakeReadOnly("c");
  EXPECT_THAT(save("B"), testing::FieldsAre(Error::Denied, 2));
  EXPECT_EQ(scratch.Snapshot(), before);

  fs::permissions(Path("c"), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_THAT(save("B"), testing::FieldsAre(Error::None, 0));
  EXPECT_THAT(scratch.Snapshot(),
              ElementsAre(Pair("a", "A"), Pair("a.bak", "a"), Pair("b", "B"), Pair("b.bak", "b"),
                          Pair("c", "C"), Pair("new", "N")));
}

// Records are as long as the text appended. Seven bytes hold one whole record of four, so the new
// one starts at offset 4 and covers the torn "bbb".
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
  // File names are listed in upper case, while a directory keeps its own spelling.
  EXPECT_THAT(names, ElementsAre("A.CTL", "B.CTL", "Club"));
}

TEST_F(Files, ADirectoryIsNamedByTheWayToIt) {
  for (const char* name : {"Club/Tues/x", "Clubs/x"}) scratch.Write(name, "");
  const fs::path before = fs::current_path();
  fs::current_path(Path("Club"));
  EXPECT_EQ(RelativeDirectory(Path("Club/")), ".\\");
  EXPECT_EQ(RelativeDirectory(Path("club\\TUES\\")), "Tues\\");
  // "Clubs" begins with the letters of the current folder "Club", so comparing the paths as plain
  // text would wrongly place it inside.
  EXPECT_EQ(RelativeDirectory(Path("Clubs/")), "..\\Clubs\\");
  fs::current_path(before);
}

}  // namespace
}  // namespace pins::test
