/*
 * Makes a file of given bytes where something already lies under its name, and judges the outcome
 * from two sides: through Read on the file that Make returns, and by looking at the folder itself.
 * An unchanged inode number shows that the old file was kept, a new one that it was replaced. Read
 * must go on giving the bytes asked for, whatever becomes of the name.
 */
#include "platform/scratch_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/scratch.h"

namespace pins::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

class ScratchFiles : public testing::Test {
 protected:
  std::string Path(std::string_view name) const { return scratch.Path(name); }

  // lstat does not follow a symlink, so a link under this name would give its own number and not
  // its target's.
  ino_t Inode(std::string_view name) const {
    struct stat status {};
    lstat(Path(name).c_str(), &status);
    return status.st_ino;
  }

  Scratch scratch;
};

TEST_F(ScratchFiles, OneThatHoldsTheBytesAlreadyIsLeftAsItWas) {
  for (const char* name : {"same", "kept"}) scratch.Write(name, "pages");
  fs::create_symlink("kept", Path("link"));
  // Its first five bytes match, so only a comparison that minds the length tells it apart; "other"
  // has the right length and the wrong bytes.
  scratch.Write("longer", "pages!");
  scratch.Write("other", "PAGES");
  const ino_t same = Inode("same");
  for (const char* name : {"same", "link", "longer", "other"}) {
    const Result<ScratchFile> file = ScratchFile::Make(Path(name), "pages");
    EXPECT_EQ(*file->Read(0, 5), "pages") << name;
  }
  EXPECT_EQ(Inode("same"), same);
  EXPECT_FALSE(fs::is_symlink(Path("link")));
  // The exact list also shows that no further file stays behind in the folder.
  EXPECT_THAT(scratch.Snapshot(),
              ElementsAre(Pair("kept", "pages"), Pair("link", "pages"), Pair("longer", "pages"),
                          Pair("other", "pages"), Pair("same", "pages")));
}

// Where others may write the folder, one of them may put a copy there, and change it later.
TEST_F(ScratchFiles, OneThereIsKeptOnlyWhereItIsTheUsersAloneAndItsRightsAreNeverTaken) {
  const uid_t user = geteuid();
  const uid_t other = user + 1;
  const struct {
    std::string_view what, bytes;
    mode_t mode;
    uid_t owner;
    bool linked, kept;
  } cases[] = {
      {"the user's alone", "pages", 0644, user, false, true},
      {"writable by all", "pages", 0666, user, false, false},
      {"writable by its group", "pages", 0664, user, false, false},
      {"with a second link", "pages", 0644, user, true, false},
      {"another user's", "pages", 0644, other, false, false},
      {"writable by all, of other bytes", "PAGES", 0666, user, false, false},
      {"another user's, of other bytes", "PAGES", 0666, other, false, false},
  };
  for (const auto& planted : cases) {
    SCOPED_TRACE(planted.what);
    if (planted.owner != user && user != 0) continue;  // Only root can give one away.
    scratch.Remove("pages");
    scratch.Remove("link");
    scratch.Write("pages", planted.bytes);
    // Held open, its number cannot pass to the new file.
    const int held = open(Path("pages").c_str(), O_RDONLY);
    // The | runs both calls and gives 0 only if both succeed. fchmod sets the mode whatever the
    // umask took off at creation, and a group of -1 leaves the group alone.
    ASSERT_EQ(fchmod(held, planted.mode) | fchown(held, planted.owner, -1), 0);
    if (planted.linked) fs::create_hard_link(Path("pages"), Path("link"));
    struct stat before {};
    fstat(held, &before);

    const Result<ScratchFile> file = ScratchFile::Make(Path("pages"), "pages");
    EXPECT_EQ(*file->Read(0, 5), "pages");
    struct stat after {};
    lstat(Path("pages").c_str(), &after);
    EXPECT_EQ(after.st_ino == before.st_ino, planted.kept);
    EXPECT_EQ(after.st_uid, geteuid());
    EXPECT_EQ(after.st_nlink, 1U);
    // 0664 & 0022 is 0020, so such a file must have been replaced; 0644 & 0022 is 0.
    EXPECT_EQ(after.st_mode & (S_IWGRP | S_IWOTH), 0U);
    EXPECT_EQ(scratch.Read("pages"), "pages");
    char first = 0;
    // Read through the old descriptor, the planted file must still begin with its own byte, 'P'
    // for "PAGES": it is replaced, not written over.
    EXPECT_EQ(pread(held, &first, 1, 0), 1);
    EXPECT_EQ(first, planted.bytes.front());
    close(held);
  }
}

TEST_F(ScratchFiles, AreReadFromTheFileMadeWhatLaterLiesUnderTheirNameOrWithoutOne) {
  Result<ScratchFile> file = ScratchFile::Make(Path("pages"), "pages");
  scratch.Write("other", "PAGES");
  // The rename takes the name from the made file, which now lives on only through what the
  // ScratchFile holds.
  fs::rename(Path("other"), Path("pages"));
  EXPECT_EQ(*file->Read(1, 4), "ages");
  // 1 + 5 is one past the five bytes, and gives an error, not a shorter read; 1 + 4 just fits.
  EXPECT_EQ(file->Read(1, 5).error(), Error::PastEnd);

  // A folder in the name's place cannot be replaced: the file has none, and leaves none behind.
  scratch.Remove("pages");
  scratch.Write("pages/in", "");
  file = ScratchFile::Make(Path("pages"), "pages");
  EXPECT_EQ(file->size(), 5U);
  EXPECT_EQ(*file->Read(0, 5), "pages");
  EXPECT_THAT(scratch.Snapshot(), ElementsAre(Pair("pages/in", "")));
}

}  // namespace
}  // namespace pins::test
