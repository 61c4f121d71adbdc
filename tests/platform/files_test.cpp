#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "platform/save_journal.h"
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

  Error Save(std::vector<FileUpdate> updates) const {
    return ReplaceFiles(updates, Path("SET")).error;
  }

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
  EXPECT_EQ(Save({{Path("real"), "one", Path("backup")}}), Error::None);
  EXPECT_FALSE(scratch.Has("backup"));

  const fs::perms permissions = fs::perms::owner_all | fs::perms::group_read;
  fs::permissions(Path("real"), permissions);
  fs::create_symlink("real", Path("link"));
  EXPECT_EQ(Save({{Path("link"), "two", Path("backup")}}), Error::None);
  EXPECT_THAT(scratch.Snapshot(),
              ElementsAre(Pair("backup", "one"), Pair("link", "two"), Pair("real", "two")));
  EXPECT_EQ(fs::status(Path("real")).permissions(), permissions);
}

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
  const auto on_full_disk = [](rlim_t size, auto step) { return FullDisk(size), step(); };

  const auto replace = [&] { return Save({{Path("file"), "abc", Path("backup")}}); };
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

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A save of "a" and "b" that a kill cut short before its renames, as the next program finds it,
// spoilt in one way at a time.
TEST(Journals, FinishASaveOnlyWhenTheyAndItsDraftsAreWhole) {
  const std::string ended = std::to_string(EndedProcess());
  const auto hidden = [&](std::string_view name) { return "." + std::string(name) + "." + ended; };
  struct Case {
    std::string what;
    std::function<void(const Scratch&, std::string& journal)> spoil;
    bool finished;
  };
  const Case cases[] = {
      {"whole", [](auto&, auto&) {}, true},
      {"with a draft already renamed",
       [&](const Scratch& scratch, auto&) {
         fs::rename(scratch.Path(hidden("b")), scratch.Path("b"));
       },
       true},
      {"torn", [](auto&, std::string& journal) { journal.pop_back(); }, false},
      {"without a draft", [&](const Scratch& scratch, auto&) { scratch.Remove(hidden("b")); },
       false},
      {"with a changed draft",
       [&](const Scratch& scratch, auto&) { scratch.Write(hidden("b"), "new B"); }, false},
      {"naming a file of no league",
       [&](const Scratch& scratch, std::string& journal) {
         journal = JournalText({{scratch.Path("a"), FingerprintOf("new a")},
                                {scratch.Path("c"), FingerprintOf("new c")}});
       },
       false},
  };
  for (const Case& spoilt : cases) {
    SCOPED_TRACE(spoilt.what);
    const Scratch scratch;
    for (const std::string name : {"a", "b", "c"}) {
      scratch.Write(name, "old " + name);
      scratch.Write(hidden(name), "new " + name);
    }
    std::string journal = JournalText(
        {{scratch.Path("a"), FingerprintOf("new a")}, {scratch.Path("b"), FingerprintOf("new b")}});
    spoilt.spoil(scratch, journal);
    scratch.Write(hidden("SET"), journal);

    FinishSaves(scratch.Path("SET"), std::vector{scratch.Path("a"), scratch.Path("b")});
    const std::string a = spoilt.finished ? "new a" : "old a";
    const std::string b = spoilt.finished ? "new b" : "old b";
    EXPECT_THAT(scratch.Snapshot(), ElementsAre(Pair(hidden("c"), "new c"), Pair("a", a),
                                                Pair("b", b), Pair("c", "old c")));
  }
}

TEST(Journals, AreWholeOnlyAsWritten) {
  const std::vector<JournalEntry> entries = {{"/a b/\nc", {3, 0x12}}, {"/d", {0, 0}}};
  const std::string text = JournalText(entries);
  const auto parsed = ParseJournal(text);
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->size(), 2);
  EXPECT_EQ((*parsed)[0].place, "/a b/\nc");
  EXPECT_EQ((*parsed)[0].draft, (Fingerprint{3, 0x12}));
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    EXPECT_FALSE(ParseJournal(text.substr(0, cut))) << cut;
    std::string changed = text;
    changed[cut] ^= 1;
    EXPECT_FALSE(ParseJournal(changed)) << cut;
  }
}

// Drafts are named after their file and the process that writes them. One that has ended but is
// not yet reaped has ended all the same.
TEST(Journals, AreNotNeededToRemoveOnlyTheDraftsThatEndedProcessesLeft) {
  const Scratch scratch;
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getpid());
  const pid_t unreaped = fork();
  if (unreaped == 0) _exit(0);
  waitid(P_PID, unreaped, nullptr, WEXITED | WNOWAIT);
  scratch.Write("a", "a");
  for (const std::string& name :
       {".a." + ended, ".A." + ended, ".a." + std::to_string(unreaped), ".a." + running,
        std::string(".a.1"), ".a.x" + ended, ".c." + ended}) {
    scratch.Write(name, "draft");
  }
  FinishSaves(scratch.Path("SET"), std::vector{scratch.Path("a")});
  waitpid(unreaped, nullptr, 0);
  std::vector<std::string> left;
  for (const auto& [name, bytes] : scratch.Snapshot()) left.push_back(name);
  EXPECT_THAT(left, testing::UnorderedElementsAre(".a." + running, ".a.1", ".a.x" + ended,
                                                  ".c." + ended, "a"));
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
