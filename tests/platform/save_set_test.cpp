#include "platform/save_set.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>

#include "platform/save_journal.h"
#include "tests/support/scratch.h"

namespace pins::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Clock = std::chrono::steady_clock;

// The lock on a hidden file that its writer holds while it runs: taken here, it stands for another
// process's.
class Held {
 public:
  explicit Held(const std::string& path) : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    flock(file_, LOCK_EX);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() { Release(); }

  void Release() {
    if (file_ >= 0) close(std::exchange(file_, -1));
  }

 private:
  int file_;
};

// A user other than the one that runs the tests, which as root may give it files.
constexpr uid_t kAnother = 65534;

std::string HiddenName(std::string_view name, const std::string& owner) {
  return "." + std::string(name) + "." + owner;
}

// What a save of "a" and "b" leaves when a kill cuts it short before its renames: the old files,
// the drafts of the new ones and the journal, all named after the saver's number. A draft of "c",
// which is not among the files that are finished, lies beside them.
std::string JournalOfACutSave(const Scratch& scratch, const std::string& owner) {
  for (const std::string name : {"a", "b", "c"}) {
    scratch.Write(name, "old " + name);
    scratch.Write(HiddenName(name, owner), "new " + name);
  }
  const std::string journal = HiddenName("SET", owner);
  scratch.Write(
      journal,
      JournalText({.entries = {{"a", FingerprintOf("new a")}, {"b", FingerprintOf("new b")}}}));
  return journal;
}

Error FinishSavesOfAAndB(const Scratch& scratch) {
  return FinishSaves(scratch.Path("SET"), std::vector{scratch.Path("a"), scratch.Path("b")});
}

// The names in the directory, links and pipes too.
std::vector<std::string> Names(const Scratch& scratch) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(scratch.Path())) {
    names.push_back(entry.path().filename());
  }
  return names;
}

// The save's saver had the number that the opener has now, which is the opener's own, then spoilt
// its journal in one way at a time.
TEST(FinishSaves, FinishASaveOnlyWhenItsJournalAndDraftsAreWholeAndPlain) {
  const std::string own = std::to_string(getpid());
  const auto hidden = [&](std::string_view name) { return HiddenName(name, own); };
  // A journal that names these files, each with the draft that the save would give it.
  const auto journal_of = [](const std::vector<std::string>& names) {
    Journal journal;
    for (const std::string& name : names) {
      const bool b = name.ends_with('b');
      journal.entries.push_back({name, FingerprintOf(b ? "new b" : "new a")});
    }
    return JournalText(journal);
  };
  struct Case {
    std::string what;
    std::function<void(const Scratch&)> spoil;
    bool finished;
  };
  const Case cases[] = {
      {"whole", [](auto&) {}, true},
      {"with a draft already renamed",
       [&](const Scratch& scratch) { fs::rename(scratch.Path(hidden("b")), scratch.Path("b")); },
       true},
      {"torn",
       [&](const Scratch& scratch) {
         std::string journal = scratch.Read(hidden("SET"));
         journal.pop_back();
         scratch.Write(hidden("SET"), journal);
       },
       false},
      {"without a draft", [&](const Scratch& scratch) { scratch.Remove(hidden("b")); }, false},
      {"with a changed draft", [&](const Scratch& scratch) { scratch.Write(hidden("b"), "new B"); },
       false},
      {"of an earlier version, which names the files by their full paths",
       [&](const Scratch& scratch) {
         scratch.Write(hidden("SET"), journal_of({scratch.Path("a"), scratch.Path("b")}));
       },
       true},
      {"naming a file by a path",
       [&](const Scratch& scratch) {
         scratch.Write("d/b", "old b");
         scratch.Write("d/" + hidden("b"), "new b");
         scratch.Write(hidden("SET"), journal_of({"a", "d/../b"}));
       },
       false},
      {"naming a file of no league",
       [&](const Scratch& scratch) {
         scratch.Write(hidden("SET"), journal_of({"a", "c"}));
       },
       false},
      {"naming a file twice",
       [&](const Scratch& scratch) {
         scratch.Write(hidden("SET"), journal_of({"a", "b", "a"}));
       },
       false},
      {"naming a file by a spelling that is not its own",
       [&](const Scratch& scratch) {
         scratch.Write(hidden("A"), "new a");
         scratch.Write(hidden("SET"), journal_of({"A", "b"}));
       },
       false},
      {"with a draft that is a link",
       [&](const Scratch& scratch) {
         scratch.Write("elsewhere", "new b");
         scratch.Remove(hidden("b"));
         fs::create_symlink("elsewhere", scratch.Path(hidden("b")));
       },
       false},
      {"that is a link",
       [&](const Scratch& scratch) {
         fs::rename(scratch.Path(hidden("SET")), scratch.Path("journal"));
         fs::create_symlink("journal", scratch.Path(hidden("SET")));
       },
       false},
      {"in a folder with the sticky bit, with drafts of the files' owner",
       [&](const Scratch& scratch) {
         fs::permissions(scratch.Path(), fs::perms::sticky_bit, fs::perm_options::add);
         for (const std::string name : {"SET", "a", "b"}) {
           ASSERT_EQ(chown(scratch.Path(hidden(name)).c_str(), kAnother, kAnother), 0);
         }
         for (const std::string name : {"a", "b"}) {
           ASSERT_EQ(chown(scratch.Path(name).c_str(), kAnother, kAnother), 0);
         }
       },
       true},
      {"that is a pipe",
       [&](const Scratch& scratch) {
         scratch.Remove(hidden("SET"));
         mkfifo(scratch.Path(hidden("SET")).c_str(), 0600);
       },
       false},
  };
  for (const Case& spoilt : cases) {
    SCOPED_TRACE(spoilt.what);
    const Scratch scratch;
    JournalOfACutSave(scratch, own);
    spoilt.spoil(scratch);

    EXPECT_EQ(FinishSavesOfAAndB(scratch), Error::None);
    EXPECT_EQ(scratch.Read("a"), spoilt.finished ? "new a" : "old a");
    EXPECT_EQ(scratch.Read("b"), spoilt.finished ? "new b" : "old b");
    std::vector<std::string> plain_hidden;
    for (const std::string& name : Names(scratch)) {
      if (name.starts_with('.') && fs::is_regular_file(fs::symlink_status(scratch.Path(name)))) {
        plain_hidden.push_back(name);
      }
    }
    EXPECT_THAT(plain_hidden, ElementsAre(hidden("c")));
  }
}

// In a shared folder with the sticky bit, another user may plant a journal and drafts, but only the
// owner of a file, or of the folder, may rename one over it there. A draft whose owner could not
// have done so is renamed by no one, the superuser neither, and the save is left unfinished.
TEST(FinishSaves, LeaveADraftThatItsOwnerCouldNotHaveRenamedOverItsFile) {
  const Scratch scratch;
  const std::string own = std::to_string(getpid());
  JournalOfACutSave(scratch, own);
  fs::permissions(scratch.Path(), fs::perms::sticky_bit, fs::perm_options::add);
  for (const std::string name : {"SET", "a", "b"}) {
    ASSERT_EQ(chown(scratch.Path(HiddenName(name, own)).c_str(), kAnother, kAnother), 0);
  }
  const auto before = scratch.Snapshot();
  EXPECT_EQ(FinishSavesOfAAndB(scratch), Error::Unfinished);
  EXPECT_EQ(scratch.Snapshot(), before);
}

// A journal that its saver holds belongs to a save that still runs: it is waited for a moment and
// then reported, and once the saver lets go, it is finished.
TEST(FinishSaves, WaitForASaveThatStillRunsAndReportItIfItRunsOn) {
  const Scratch scratch;
  const std::string journal = JournalOfACutSave(scratch, "12345");
  const auto before = scratch.Snapshot();
  {
    const Held saving(scratch.Path(journal));
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(FinishSavesOfAAndB(scratch), Error::InUse);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(1900));
    EXPECT_EQ(scratch.Snapshot(), before);
  }
  Held saving(scratch.Path(journal));
  std::thread ending([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    saving.Release();
  });
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(FinishSavesOfAAndB(scratch), Error::None);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
  ending.join();
  EXPECT_EQ(scratch.Read("a"), "new a");
  EXPECT_EQ(scratch.Read("b"), "new b");
}

// A journal holds an entry for each file of its save at most. One planted with far more, or far
// longer than any that a save writes, is refused at once and changes nothing.
TEST(FinishSaves, RefuseAtOnceAJournalOfMoreEntriesThanFilesOrOfAnyGreatLength) {
  const std::string own = std::to_string(getpid());
  const std::function<void(const Scratch&, const std::string&)> plantings[] = {
      [](const Scratch& scratch, const std::string& journal) {
        Journal planted;
        for (int entry = 0; entry < 50'000; ++entry) {
          planted.entries.push_back({"a", FingerprintOf("new a")});
          planted.entries.push_back({"b", FingerprintOf("new b")});
        }
        scratch.Write(journal, JournalText(planted));
      },
      [](const Scratch& scratch, const std::string& journal) {
        fs::resize_file(scratch.Path(journal), std::uintmax_t{100} << 20);
      }};
  for (const auto& plant : plantings) {
    const Scratch scratch;
    const std::string journal = JournalOfACutSave(scratch, own);
    plant(scratch, journal);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(FinishSavesOfAAndB(scratch), Error::None);
    const auto took = Clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(500));
    EXPECT_EQ(scratch.Read("a"), "old a");
    EXPECT_EQ(scratch.Read("b"), "old b");
    EXPECT_FALSE(scratch.Has(journal));
    std::printf("refused in %lld us\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
  }
}

// Drafts are named after their file and the process that writes them, which holds them while they
// are wanted. Whatever its number, the opener's own too, a draft that no process holds goes.
TEST(FinishSaves, RemoveOnlyTheDraftsThatNoProcessHolds) {
  const Scratch scratch;
  const std::string own = std::to_string(getpid());
  scratch.Write("a", "a");
  for (const std::string& name : {std::string(".a.1"), ".A." + own, std::string(".a.2"),
                                  std::string(".a.x3"), std::string(".c.4"), std::string(".a.")}) {
    scratch.Write(name, "draft");
  }
  mkfifo(scratch.Path(".a.6").c_str(), 0600);
  const Held saving(scratch.Path(".a.2"));
  EXPECT_EQ(FinishSaves(scratch.Path("SET"), std::vector{scratch.Path("a")}), Error::None);
  EXPECT_THAT(Names(scratch), UnorderedElementsAre(".a.2", ".a.x3", ".c.4", ".a.", ".a.6", "a"));
}

// The files of a league lie in one folder, which is where a save of them goes, whichever way the
// league is named: through a folder of links, of another name too, a link to the folder, a path
// with "..". Files that lie in two folders, or under two names, are no league.
TEST(RealBase, IsTheFolderAndNameWhereTheFilesReallyLieOrScattered) {
  const std::string_view extensions[] = {".CTL", ".LDA", ".CFG"};
  struct Case {
    std::string what;
    std::function<void(const Scratch&)> lay;
    std::string base;      // The league as the programs name it.
    std::string expected;  // Where its files lie, or empty where they are scattered.
  };
  const auto links = [](const Scratch& scratch, const std::string& name) {
    fs::create_directory(scratch.Path("links"));
    for (const std::string extension : {".CTL", ".LDA"}) {
      fs::create_symlink("../files/" + name + extension, scratch.Path("links/TUES" + extension));
    }
  };
  const Case cases[] = {
      {"in its folder", [](auto&) {}, "files/TUES", "files/TUES"},
      {"in another spelling", [](auto&) {}, "FILES\\tues", "files/TUES"},
      {"through a folder of links", [&](const Scratch& scratch) { links(scratch, "TUES"); },
       "links/TUES", "files/TUES"},
      {"through links of another name",
       [&](const Scratch& scratch) {
         for (const std::string extension : {".CTL", ".LDA"}) {
           fs::rename(scratch.Path("files/TUES" + extension),
                      scratch.Path("files/ODD" + extension));
         }
         links(scratch, "ODD");
       },
       "links/TUES", "files/ODD"},
      {"through a link to its folder",
       [](const Scratch& scratch) { fs::create_directory_symlink("files", scratch.Path("to")); },
       "to/TUES", "files/TUES"},
      {"by a path with ..",
       [](const Scratch& scratch) { fs::create_directory(scratch.Path("up")); }, "up/../files/TUES",
       "files/TUES"},
      {"new", [](auto&) {}, "files/NEW", "files/NEW"},
      {"with a file in another folder",
       [&](const Scratch& scratch) {
         links(scratch, "TUES");
         scratch.Write("links/TUES.CFG", "config");
       },
       "links/TUES", ""},
      {"with a file under another name",
       [&](const Scratch& scratch) {
         links(scratch, "TUES");
         scratch.Write("files/ODD.LDA", "teams");
         fs::remove(scratch.Path("links/TUES.LDA"));
         fs::create_symlink("../files/ODD.LDA", scratch.Path("links/TUES.LDA"));
       },
       "links/TUES", ""},
      {"with a file behind a link to another kind",
       [&](const Scratch& scratch) {
         links(scratch, "TUES");
         fs::remove(scratch.Path("links/TUES.LDA"));
         fs::create_symlink("../files/TUES.CTL", scratch.Path("links/TUES.LDA"));
       },
       "links/TUES", ""},
  };
  for (const Case& league : cases) {
    SCOPED_TRACE(league.what);
    const Scratch scratch;
    scratch.Write("files/TUES.CTL", "control");
    scratch.Write("files/TUES.LDA", "teams");
    league.lay(scratch);
    const Result<std::string> base = RealBase(scratch.Path(league.base), extensions);
    if (league.expected.empty()) {
      EXPECT_EQ(base.error(), Error::Scattered);
    } else {
      EXPECT_EQ(fs::weakly_canonical(*base),
                fs::canonical(scratch.Path("files")) /
                    league.expected.substr(league.expected.find('/') + 1));
    }
  }
}

// The journal of a save bears no process's number, so a second save of the same files finds it:
// it waits while the first one runs and then reports it, and leaves one whose saver has gone to
// the next program that opens the files, which knows them all. Nothing changes meanwhile.
TEST(ReplaceFiles, WaitForTheJournalOfAnotherSaveAndChangeNothingWhileItLies) {
  const Scratch scratch;
  scratch.Write("a", "old a");
  scratch.Write("b", "old b");
  scratch.Write(".SET", JournalText({.saver = {.number = 12345}, .entries = {}}));
  const std::vector<FileUpdate> updates = {{scratch.Path("a"), "new a"},
                                           {scratch.Path("b"), "new b"}};
  const auto before = scratch.Snapshot();
  {
    const Held saving(scratch.Path(".SET"));
    EXPECT_EQ(ReplaceFiles(updates, scratch.Path("SET")).error, Error::InUse);
    EXPECT_EQ(scratch.Snapshot(), before);
  }
  EXPECT_EQ(ReplaceFiles(updates, scratch.Path("SET")).error, Error::Unfinished);
  EXPECT_EQ(scratch.Snapshot(), before);
}

// A journal's first line names its saver and where it runs.
TEST(Journals, NameTheirSaverAndWhereItRuns) {
  const Journal written = {
      .saver = {.number = 4321, .start = 99, .machine = "0f3c-a1", .space = 4026531836},
      .entries = {{"TUES.CTL", FingerprintOf("control")}}};
  const std::optional<Journal> read = ParseJournal(JournalText(written));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->saver.number, 4321);
  EXPECT_EQ(read->saver.start, 99U);
  EXPECT_EQ(read->saver.machine, "0f3c-a1");
  EXPECT_EQ(read->saver.space, 4026531836U);
  ASSERT_EQ(read->entries.size(), 1U);
  EXPECT_EQ(read->entries[0].place, "TUES.CTL");
}

}  // namespace
}  // namespace pins::test
