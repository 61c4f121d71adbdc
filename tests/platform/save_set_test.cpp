#include "platform/save_set.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/save_journal.h"
#include "tests/support/scratch.h"

namespace pins::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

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

}  // namespace
}  // namespace pins::test
