// Every save is killed, and made to fail, at each of its system calls in turn.
#include <gmock/gmock.h>

#include <cstdio>
#include <regex>

#include "platform/text.h"
#include "tests/package/package.h"

namespace pins::test {
namespace {

using Files = std::map<std::string, std::string>;

struct Save {
  std::string name;
  std::string program;
  Dialogue dialogue;    // Its last keys start the save.
  std::string success;  // On the screen after a save that the program takes for a good one.
  std::vector<std::string> together = {};  // The files that it saves together.
};

void PrintTo(const Save& save, std::ostream* out) { *out << save.name; }

const Save kSaves[] = {
    {"PintallyLeague",
     "pintally",
     {{"'Enter' to Start", "{Enter}8y{Enter}Renamed{Enter}Alley{Enter}y{Enter}{Enter}"},
      {"Team Name", "Zebras{Enter}{Esc}{Enter}{Esc}04"}},
     "Pintally Version 3.2\n",
     {"SAMPLE.CTL", "SAMPLE.LDA", "SAMPLE.LOL", "SAMPLE.BDA", "SAMPLE.BOL"}},
    {"PintallyOptions",
     "pintally",
     {{"'Enter' to Start", "{Enter}11{Enter}450{Enter}{Esc}"}, {"SAVE CHANGES?", "y{Enter}"}},
     "OPTIONS/DEFAULTS MENU"},
    {"PintallyWeek",
     "pintally",
     {{"'Enter' to Start", "{Enter}211Archer{Enter}y{Enter}150{Enter}160{Enter}170{Enter}"},
      {"Bowler Total: 480", "y{Enter}"}},
     "NO MORE MATCHES!"},
    {"PinsmithWeek",
     "pinsmith",
     {{"Press ENTER", "{Enter}b{F10}{Right}s"},
      {"'s Yearly Statistics", "{Ctrl-End}299{F2}"},
      {"Save Changes", "y"}},
     "Recalculate Average"},
    {"PinsmithBowlers",
     "pinsmith",
     {{"Press ENTER", "{Enter}"},
      {"Main Menu", "b"},
      {"Bowler Information", "{Ctrl-PgDn}{Ctrl-End}77{F2}"},
      {"Save Changes", "y"}},
     "Edit League Size"},
    {"PinsmithDates",
     "pinsmith",
     {{"Press ENTER", "{Enter}"},
      {"Main Menu", "t"},
      {"Team Information", "{F10}{Right}g"},
      {"Old Date", "09082026{Enter}"},
      {"09-08-2026", "09092026{Enter}"}},
     ""},
    {"PinsmithSize",
     "pinsmith",
     {{"Press ENTER", "{Enter}"},
      {"Main Menu", "l"},
      {"Change League Size", "{Home}9{Enter}{Home}6{Enter}"}},
     "Edit League Size",
     {"SAMPLE.CTL", "SAMPLE.LDA", "SAMPLE.BDA"}},
    {"PinporchList", "pinporch", {{"Main Menu", "x"}}, ""},
};

// One system call of a run: the nth of that name.
struct Call {
  std::string name;
  int nth;
};

// A save under strace, which can put a fault in the place of a call.
class TracedSave {
 public:
  TracedSave(const Save& save, const std::vector<std::string>& options) {
    CopySample(scratch_);
    before_ = LeagueFiles();
    std::vector<std::string> words = {
        "-o", log_.Path("calls"), "-e",
        "trace=openat,pwrite64,fchown,fchmod,fsync,close,/^rename,/^unlink,ppoll"};
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), {ProgramPath(save.program), "/F:SAMPLE"});
    // The leak checker cannot work under a tracer.
    Session session(scratch_, "/usr/bin/strace", words,
                    {.environment = {{"ASAN_OPTIONS", "detect_leaks=0:exitcode=99"}}});
    for (const auto& [prompt, keys] : save.dialogue) {
      session.Expect(prompt).Settle().ExpectThat("a wait", [&] { return IsWaiting(); }).Type(keys);
    }
    session.ExpectThat("the save to be over", [&] { return session.Ended() || IsOver(); }).Settle();
    EXPECT_NE(session.exit_code(), 99);
    claims_success_ = session.exit_code().value_or(0) == 0 && !save.success.empty() &&
                      Contains(session.terminal().Text(), save.success);
  }

  const Scratch& scratch() const { return scratch_; }
  const Files& before() const { return before_; }
  bool claims_success() const { return claims_success_; }

  // Without the hidden drafts that a kill leaves behind, and the editor's help pages.
  Files LeagueFiles() const {
    Files files = scratch_.Snapshot();
    std::erase_if(files, [](const auto& file) { return !IsLetter(file.first.front()); });
    // Pinporch's list names the directory, which differs from run to run.
    std::string& list = files["pinporch.cfg"];
    list = std::regex_replace(list, std::regex(R"(pins\w{6}\\)"), "");
    return files;
  }

  std::vector<Call> CallsOfTheSave() const {
    std::vector<Call> calls;
    std::map<std::string, int> counts;
    bool saving = false;
    for (const std::string& line : SplitLines(log_.Read("calls"))) {
      const std::string name = line.substr(0, line.find('('));
      saving = saving || StartsSave(line);
      const int nth = ++counts[name];
      if (saving && name != line && name != "ppoll") calls.push_back({name, nth});
    }
    return calls;
  }

 private:
  static bool StartsSave(const std::string& line) {
    return (Contains(line, "O_RDWR") || Contains(line, "O_WRONLY")) &&
           !Contains(line, "$$$help$$$");
  }

  bool IsWaiting() const {
    const std::vector<std::string> lines = SplitLines(log_.Read("calls"));
    const std::string last = lines.empty() ? "" : lines.back();
    return last.starts_with("ppoll") && !Contains(last, "tv_nsec=0}") && !Contains(last, ") = ");
  }

  bool IsOver() const {
    return std::ranges::any_of(SplitLines(log_.Read("calls")), StartsSave) && IsWaiting();
  }

  Scratch scratch_;
  Scratch log_;
  Files before_;
  bool claims_success_ = false;
};

class SaveFaults : public testing::TestWithParam<Save> {};

// A failure leaves the files of a save all old or all new, and so does a kill, but for a kill
// between two renames, which may leave some of them new and the others old.
TEST_P(SaveFaults, LeaveEachFileOldOrNewAndAreNeverTakenForSuccess) {
  const TracedSave good(GetParam(), {});
  const Files after = good.LeagueFiles();
  ASSERT_NE(after, good.before());
  ASSERT_EQ(good.claims_success(), !GetParam().success.empty());

  const std::vector<Call> calls = good.CallsOfTheSave();
  for (const Call& call : calls) {
    for (const std::string fault : {"signal=KILL", "error=ENOSPC"}) {
      const std::string injection = call.name + ":" + fault + ":when=" + std::to_string(call.nth);
      SCOPED_TRACE(injection);
      const TracedSave faulty(GetParam(), {"-e", "inject=" + injection});
      Files old = faulty.before();
      Files found = faulty.LeagueFiles();
      EXPECT_TRUE(found == after || !faulty.claims_success());
      for (const auto& [name, bytes] : after) {
        EXPECT_TRUE(found[name] == bytes || found[name] == old[name]) << name;
      }
      const auto together_as = [&](Files side) {
        return std::ranges::all_of(GetParam().together, [&](const std::string& name) {
          return found[name] == side[name];
        });
      };
      if (fault.starts_with("error")) {
        EXPECT_TRUE(together_as(old) || together_as(after));
      }
      ExpectSampleLoads(faulty.scratch());
      if (HasFailure()) return;
    }
  }
  std::printf("%zu calls, each killed and failed\n", calls.size());
}

INSTANTIATE_TEST_SUITE_P(Package, SaveFaults, testing::ValuesIn(kSaves));

}  // namespace
}  // namespace pins::test
