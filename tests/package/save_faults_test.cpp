// Every save is killed, and made to fail, at each of its system calls in turn, and Save & Exit is
// killed at random moments besides. The next program to open the league finds each file old or new.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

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
  bool new_league = false;                 // SAMPLE is not there before: the save makes it.
};

void PrintTo(const Save& save, std::ostream* out) { *out << save.name; }

const Save kSaves[] = {
    {"PintallyLeague",
     "pintally",
     {{"'Enter' to Start", "{Enter}8y{Enter}Renamed{Enter}Alley{Enter}y{Enter}{Enter}"},
      {"Team Name", "Zebras{Enter}{Esc}{Enter}{Esc}0"},
      {"EXIT MENU", "4"}},
     "Pintally Version 3.2\n",
     {"SAMPLE.CTL", "SAMPLE.LDA", "SAMPLE.LOL", "SAMPLE.BDA", "SAMPLE.BOL"}},
    {"PintallySetup",
     "pintally",
     {{"'Enter' to Start", "{Enter}"},
      {"New League. Select 'SETUP' to begin.", "{Enter}"},
      {"League Name: ", "{Enter}1{Enter}1{Enter}y{Enter}"},
      {"Enter Team Name # 1", "{Esc}y{Enter}{Enter}"},
      {"Is Bowler Data Correct? (Y/N):", "y{Enter}"}},
     " 1) Options/Defaults",
     {"SAMPLE.CTL", "SAMPLE.LDA", "SAMPLE.BDA"},
     true},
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

// Without the hidden drafts that a kill leaves behind, and the editor's help pages.
Files LeagueFiles(const Scratch& scratch) {
  Files files = scratch.Snapshot();
  std::erase_if(files, [](const auto& file) {
    const std::string name = file.first.substr(file.first.rfind('/') + 1);
    return !IsLetter(name.front());
  });
  // Pinporch's list names the directory, which differs from run to run.
  std::string& list = files["pinporch.cfg"];
  list = std::regex_replace(list, std::regex(R"(pins\w{6}\\)"), "");
  return files;
}

// The hidden files, drafts and journals, that a save of the league keeps beside its files while it
// runs.
std::vector<std::string> Drafts(const Scratch& scratch) {
  std::vector<std::string> drafts;
  for (const auto& [name, bytes] : scratch.Snapshot()) {
    if (UpperCase(name).starts_with(".SAMPLE.")) drafts.push_back(name);
  }
  return drafts;
}

// The letter of the kernel's account that tells what a process does: 'S' asleep, 'T' stopped, 'Z'
// ended; none once it is gone.
char StateOf(const std::string& process) {
  std::ifstream status("/proc/" + process + "/stat");
  const std::string text{std::istreambuf_iterator<char>(status), {}};
  // The state follows the program's name, which is in brackets and may hold any character.
  const std::size_t name_end = text.rfind(") ");
  return name_end != std::string::npos && name_end + 2 < text.size() ? text[name_end + 2] : '\0';
}

// A program that strace ran is killed along with strace, and may go on for a moment after it.
void AwaitTheEndOfTheirOwners(const std::vector<std::string>& drafts) {
  const auto runs = [](const std::string& process) {
    const char state = StateOf(process);
    return state != '\0' && state != 'Z';
  };
  for (const std::string& draft : drafts) {
    for (int wait = 0; wait < 1000 && runs(draft.substr(draft.rfind('.') + 1)); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

// A program that opens the league after a fault, the prompt that it passes to get to its first
// reading of the league, what it shows once it has read it, and what it says while another program
// saves it.
struct Opening {
  std::string program;
  std::string prompt;
  std::string opened;
  std::string being_saved;
};

constexpr std::string_view kBeingSaved = "LEAGUE IS BEING SAVED BY ANOTHER PROGRAM! Press 'Enter'";

const Opening kOpenings[] = {
    {"pintally", "'Enter' to Start", "MAIN MENU", std::string(kBeingSaved)},
    {"pinlore", "'Enter' to Start", "MAIN MENU", std::string(kBeingSaved)},
    {"pinsmith", "", "Press ENTER", "SAMPLE is being saved by another program."}};

// Opens the league, then expects each file of the save old or new, those that it saves together
// all old or all new, no draft left, and a league that loads. What the files are then.
Files ExpectOldOrNewOnceOpened(const Save& save, const Scratch& scratch, Files old, Files after,
                               const Opening& opening) {
  const auto& [program, prompt, opened, being_saved] = opening;
  {
    Session session(scratch, program, {"/F:SAMPLE"});
    if (!prompt.empty()) session.Answer(prompt, "{Enter}");
    session.Settle();
  }
  Files found = LeagueFiles(scratch);
  for (const auto& [name, bytes] : after) {
    EXPECT_TRUE(found[name] == bytes || found[name] == old[name]) << name << " after " << program;
  }
  const auto together_as = [&](Files& side) {
    return std::ranges::all_of(save.together,
                               [&](const std::string& name) { return found[name] == side[name]; });
  };
  EXPECT_TRUE(together_as(old) || together_as(after)) << "after " << program;
  EXPECT_THAT(Drafts(scratch), testing::IsEmpty()) << "after " << program;
  if (!save.new_league || found == after) ExpectSampleLoads(scratch);
  return found;
}

// Types the save's dialogue, each step's keys once the program waits for them.
void Lead(Session& session, const Dialogue& dialogue, const std::function<bool()>& waits) {
  for (const auto& [prompt, keys] : dialogue) {
    session.Expect(prompt).Settle().ExpectThat("a wait", waits).Type(keys);
  }
}

// The setting of a program under strace, which the leak checker cannot work under: a leak check
// that fails ends the program with 99.
Setting Traced() { return {.environment = {{"ASAN_OPTIONS", "detect_leaks=0:exitcode=99"}}}; }

// A save under strace, which can put a fault in the place of a call.
class TracedSave {
 public:
  TracedSave(const Save& save, const std::vector<std::string>& options) {
    if (!save.new_league) CopySample(scratch_);
    before_ = LeagueFiles(scratch_);
    std::vector<std::string> words = {
        "-o", log_.Path("calls"), "-e",
        "trace=openat,flock,fcntl,pwrite64,fchown,fchmod,fsync,close,/^rename,/^unlink,ppoll"};
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), {ProgramPath(save.program), "/F:SAMPLE"});
    {
      Session session(scratch_, "/usr/bin/strace", words, Traced());
      Lead(session, save.dialogue, [&] { return IsWaiting(); });
      session.ExpectThat("the save to be over", [&] { return session.Ended() || IsOver(); })
          .Settle();
      EXPECT_NE(session.exit_code(), 99);
      claims_success_ = session.exit_code().value_or(0) == 0 && !save.success.empty() &&
                        Contains(session.terminal().Text(), save.success);
    }
    AwaitTheEndOfTheirOwners(Drafts(scratch_));
  }

  const Scratch& scratch() const { return scratch_; }
  const Files& before() const { return before_; }
  bool claims_success() const { return claims_success_; }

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

// A failure leaves the files of a save all old or all new, and so does a kill, once the next
// program has opened the league.
TEST_P(SaveFaults, LeaveTheFilesAllOldOrAllNewAndAreNeverTakenForSuccess) {
  const TracedSave good(GetParam(), {});
  const Files after = LeagueFiles(good.scratch());
  ASSERT_NE(after, good.before());
  ASSERT_EQ(good.claims_success(), !GetParam().success.empty());
  EXPECT_THAT(Drafts(good.scratch()), testing::IsEmpty());

  const std::vector<Call> calls = good.CallsOfTheSave();
  std::size_t turn = 0;
  for (const Call& call : calls) {
    for (const std::string fault : {"signal=KILL", "error=ENOSPC"}) {
      const std::string injection = call.name + ":" + fault + ":when=" + std::to_string(call.nth);
      SCOPED_TRACE(injection);
      const TracedSave faulty(GetParam(), {"-e", "inject=" + injection});
      const Files found = ExpectOldOrNewOnceOpened(GetParam(), faulty.scratch(), faulty.before(),
                                                   after, kOpenings[turn++ % std::size(kOpenings)]);
      EXPECT_TRUE(found == after || !faulty.claims_success());
      if (HasFailure()) return;
    }
  }
  std::printf("%zu calls, each killed and failed\n", calls.size());
}

INSTANTIATE_TEST_SUITE_P(Package, SaveFaults, testing::ValuesIn(kSaves));

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.program; }

class SaveKills : public testing::TestWithParam<Opening> {};

// Save & Exit, killed at a random moment of the save in each of a hundred runs, and the league then
// opened by one program.
TEST_P(SaveKills, AtRandomMomentsLeaveTheLeagueAllOldOrAllNew) {
  constexpr int kKillsPerRound = 100;
  const Save& save = kSaves[0];
  const auto save_in = [&](const Scratch& scratch, const std::function<void(Session&)>& meanwhile) {
    Session session(scratch, save.program, {"/F:SAMPLE"});
    Lead(session, save.dialogue, [] { return true; });
    meanwhile(session);
    session.ExpectThat("the end", [&] { return session.Ended(); });
  };

  const Scratch good;
  CopySample(good);
  const Files before = LeagueFiles(good);
  std::chrono::microseconds span{};
  save_in(good, [&](Session& session) {
    const auto start = std::chrono::steady_clock::now();
    session.ExpectExit(0);
    span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
  });
  const Files after = LeagueFiles(good);
  ASSERT_NE(after, before);

  int cut_short = 0;
  int journals = 0;
  for (int round = 1; round <= Rounds() && !HasFailure(); ++round) {
    std::vector<int> seeds(GetParam().program.begin(), GetParam().program.end());
    seeds.push_back(round);
    std::seed_seq seed(seeds.begin(), seeds.end());
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> moment(0, span.count());
    for (int kill = 0; kill < kKillsPerRound && !HasFailure(); ++kill) {
      SCOPED_TRACE("round " + std::to_string(round) + ", kill " + std::to_string(kill));
      const Scratch scratch;
      CopySample(scratch);
      const std::chrono::microseconds wait(moment(random));
      save_in(scratch, [&](Session& session) {
        std::this_thread::sleep_for(wait);
        session.Signal(SIGKILL);
      });
      const std::vector<std::string> drafts = Drafts(scratch);
      cut_short += !drafts.empty();
      journals += std::ranges::any_of(
          drafts, [](const auto& name) { return Contains(UpperCase(name), ".SAV"); });
      ExpectOldOrNewOnceOpened(save, scratch, before, after, GetParam());
    }
  }
  std::printf("%d kills within %lld us of the keys: %d left drafts, %d of them a journal\n",
              kKillsPerRound * Rounds(), static_cast<long long>(span.count()), cut_short, journals);
}

// The names of the files that differ between the two.
std::vector<std::string> Differing(const Files& one, const Files& other) {
  std::set<std::string> names;
  for (const Files* files : {&one, &other}) {
    for (const auto& [name, bytes] : *files) {
      if (!one.contains(name) || !other.contains(name) || one.at(name) != other.at(name)) {
        names.insert(name);
      }
    }
  }
  return {names.begin(), names.end()};
}

// The sample league's files once the save has run without a fault.
Files SavedSample(const Save& save) {
  const Scratch good;
  if (!save.new_league) CopySample(good);
  Session session(good, save.program, {"/F:SAMPLE"});
  Lead(session, save.dialogue, [] { return true; });
  session.ExpectExit(0);
  return LeagueFiles(good);
}

// The number of the process whose journal is among these hidden files of the directory, while
// there is one: the journal's first line holds it, and the name of one of an earlier form.
std::optional<pid_t> JournalOwnerAmong(const Scratch& scratch, const std::string& directory,
                                       const std::vector<std::string>& hidden) {
  for (const std::string& name : hidden) {
    if (UpperCase(name) == ".SAMPLE.SAV") {
      std::istringstream text(scratch.Read(directory + name));
      std::string word;
      pid_t saver = 0;
      if (text >> word >> saver && word == "saver") return saver;
    }
    if (Contains(UpperCase(name), ".SAV.")) return std::stoi(name.substr(name.rfind('.') + 1));
  }
  return std::nullopt;
}

// The number of the process whose journal lies beside the league, while there is one.
std::optional<pid_t> JournalOwner(const Scratch& scratch) {
  return JournalOwnerAmong(scratch, "", Drafts(scratch));
}

// The words for `unshare` that start the opener in a fresh space of process numbers, in which
// `number` is the opener's own, or that of a program that sleeps meanwhile. Numbers are handed out
// in turn from 1, the shell's.
std::vector<std::string> InFreshSpace(const Opening& opening, pid_t number, bool own) {
  const std::string spend =
      "i=2; while [ $i -lt " + std::to_string(number) + " ]; do /bin/true; i=$((i + 1)); done; ";
  const std::string run = own ? "\"$0\" /F:SAMPLE; exit" : "/bin/sleep 600 & exec \"$0\" /F:SAMPLE";
  return {"--pid",
          "--fork",
          "--mount-proc",
          "/bin/sh",
          "-c",
          spend + run,
          ProgramPath(opening.program)};
}

// Save & Exit, killed at a rename in a process-number space of its own, so that its saver's number
// is handed out again after it, as after a restart. Whichever program has that number when the
// league is opened, the save is finished.
TEST_P(SaveKills, AtARenameAreFinishedWhoeverHasTheSaversNumberNow) {
  if (std::system("unshare --pid --fork --mount-proc true >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "unshare cannot start a space of process numbers here; that takes root";
  }
  const Save& save = kSaves[0];
  const Files after = SavedSample(save);

  for (const bool own : {false, true}) {
    SCOPED_TRACE(own ? "the opener's own number" : "a live program's number");
    const Scratch scratch;
    CopySample(scratch);
    const Files before = LeagueFiles(scratch);
    {
      Session saver(scratch, "/usr/bin/unshare",
                    {"--pid", "--fork", "--mount-proc", "/usr/bin/strace", "-o", "/dev/null", "-e",
                     "trace=/^rename", "-e", "inject=/^rename:signal=KILL:when=3",
                     ProgramPath(save.program), "/F:SAMPLE"},
                    Traced());
      Lead(saver, save.dialogue, [] { return true; });
      saver.ExpectThat("the end", [&] { return saver.Ended(); });
    }
    const std::optional<pid_t> saver = JournalOwner(scratch);
    ASSERT_TRUE(saver) << "The kill left no journal.";
    ASSERT_THAT(Differing(LeagueFiles(scratch), before), testing::Not(testing::IsEmpty()));
    ASSERT_THAT(Differing(LeagueFiles(scratch), after), testing::Not(testing::IsEmpty()));

    const Opening& opening = GetParam();
    {
      Session session(scratch, "/usr/bin/unshare", InFreshSpace(opening, *saver, own));
      if (!opening.prompt.empty()) session.Answer(opening.prompt, "{Enter}");
      session.Expect(opening.opened);
    }
    EXPECT_THAT(Differing(LeagueFiles(scratch), after), testing::IsEmpty());
    EXPECT_THAT(Drafts(scratch), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Package, SaveKills, testing::ValuesIn(kOpenings),
                         [](const auto& opening) { return opening.param.program; });

// The sample league's files in a directory below the scratch one, read through any links, and the
// hidden files of its saves there.
struct Folder {
  Files files;
  std::vector<std::string> hidden;
};

Folder SampleIn(const Scratch& scratch, const std::string& directory) {
  Folder folder;
  for (auto& [name, bytes] : scratch.Snapshot()) {
    const std::string file = name.substr(directory.size());
    if (!name.starts_with(directory) || Contains(file, '/')) continue;
    if (UpperCase(file).starts_with("SAMPLE.")) folder.files[file] = bytes;
    if (UpperCase(file).starts_with(".SAMPLE.")) folder.hidden.push_back(file);
  }
  return folder;
}

// The number of the process whose journal lies in the directory, while there is one.
std::optional<pid_t> JournalOwnerIn(const Scratch& scratch, const std::string& directory) {
  return JournalOwnerAmong(scratch, directory, SampleIn(scratch, directory).hidden);
}

// The sample league in a directory below the scratch one: its files, or links to them in `files`.
void PutSample(const Scratch& scratch, const std::string& directory,
               const std::string& files = "") {
  CopySample(scratch, files.empty() ? directory : files);
  if (files.empty()) return;
  std::filesystem::create_directories(scratch.Path(directory));
  for (const auto& entry : std::filesystem::directory_iterator(scratch.Path(files))) {
    std::filesystem::create_symlink("../" + files + entry.path().filename().string(),
                                    scratch.Path(directory) + entry.path().filename().string());
  }
}

// Whether a save of the sample league in the directory has renamed its control file, which goes
// last, and removed its journal.
bool SaveIsOver(const Scratch& scratch, const std::string& directory,
                const std::string& control_before) {
  const std::filesystem::path control =
      std::filesystem::canonical(scratch.Path(directory + "SAMPLE.CTL"));
  for (const auto& entry : std::filesystem::directory_iterator(control.parent_path())) {
    if (Contains(UpperCase(entry.path().filename().string()), ".SAV")) return false;
  }
  return scratch.Read(directory + "SAMPLE.CTL") != control_before;
}

// Leads the saver through its dialogue and waits until strace, which writes its calls to `log`,
// has stopped it at a rename. strace writes this once the saver has stopped, so once the renames
// before the stop are made; the letter of its state cannot tell, since a traced process shows a
// stop at every call it makes.
void LeadToTheStop(Session& saver, const Scratch& log, const Dialogue& dialogue) {
  Lead(saver, dialogue, [] { return true; });
  saver.ExpectThat("the save to stop at a rename",
                   [&] { return Contains(log.Read("calls"), "--- stopped by SIGSTOP ---"); });
}

// A save of the sample league in the directory, Save & Exit unless `save` says otherwise, killed at
// its third rename unless `cut` says otherwise; `traced` are more options for strace, and `log`
// where it writes. The program starts under `wrapper` if any. How it ended: 0 for one that goes on
// once it has saved.
std::optional<int> SaveSample(const Scratch& scratch, const std::string& directory,
                              const std::vector<std::string>& traced = {},
                              const std::string& cut = "inject=/^rename:signal=KILL:when=3",
                              const std::vector<std::string>& wrapper = {},
                              const std::string& log = "/dev/null", const Save& save = kSaves[0]) {
  std::vector<std::string> words = wrapper;
  words.insert(words.end(), {"/usr/bin/strace", "-o", log, "-e",
                             "trace=pwrite64,fsync,/^rename,/^unlink,flock"});
  if (!cut.empty()) words.insert(words.end(), {"-e", cut});
  words.insert(words.end(), traced.begin(), traced.end());
  words.insert(words.end(), {ProgramPath(save.program), "/F:SAMPLE"});
  Setting setting = Traced();
  setting.directory = directory;
  const std::string control = scratch.Read(directory + "SAMPLE.CTL");
  Session saver(scratch, words.front(), {words.begin() + 1, words.end()}, setting);
  Lead(saver, save.dialogue, [] { return true; });
  const bool goes_on = save.program != "pintally";
  saver.ExpectThat("the end", [&] {
    return saver.Ended() || (goes_on && SaveIsOver(scratch, directory, control));
  });
  return saver.Ended() ? saver.exit_code() : 0;
}

// Opens the sample league in the directory and waits for `shown`. The program starts under
// `wrapper` if any, which is given the program and its arguments.
void OpenSample(const Scratch& scratch, const Opening& opening, const std::string& directory,
                std::string_view shown, std::vector<std::string> wrapper = {},
                const std::string& league = "SAMPLE") {
  wrapper.insert(wrapper.end(), {ProgramPath(opening.program), "/F:" + league});
  Setting setting = Traced();
  setting.directory = directory;
  Session session(scratch, wrapper.front(), {wrapper.begin() + 1, wrapper.end()}, setting);
  if (!opening.prompt.empty()) session.Answer(opening.prompt, "{Enter}");
  session.Expect(shown);
}

// What each program says when the league's last save was cut short and it may not finish it.
std::string Unfinished(const Opening& opening) {
  return opening.program == "pinsmith" ? "SAMPLE's last save could not be finished."
                                       : "LEAGUE'S LAST SAVE COULD NOT BE FINISHED! Press 'Enter'";
}

bool MayUnshare(const std::string& space) {
  return std::system(("unshare " + space + " true >/dev/null 2>&1").c_str()) == 0;
}

// The folders as the save leaves them when it has run without a fault.
std::map<std::string, Folder> SampleSavedIn(const std::string& directory,
                                            const std::string& files = "",
                                            const Save& save = kSaves[0]) {
  const Scratch good;
  PutSample(good, directory, files);
  EXPECT_EQ(SaveSample(good, directory, {}, "", {}, "/dev/null", save), 0);
  return {{directory, SampleIn(good, directory)}, {files, SampleIn(good, files)}};
}

class SavesCutShort : public testing::TestWithParam<Opening> {};

// Save & Exit, killed at a rename, and its folder then copied whole, moved, or reached by another
// path: whatever opens the league there finds it all new.
TEST_P(SavesCutShort, AreFinishedWhereverTheirFolderNowLies) {
  namespace fs = std::filesystem;
  const Folder after = SampleSavedIn("league/").at("league/");
  struct Carrying {
    std::string how;
    std::function<void(const Scratch&)> carry;
    std::string opened;              // Where the league is opened.
    std::vector<std::string> under;  // What the opener is started under.
    std::string seen;                // Where the league's files are seen afterwards.
  };
  // A bind mount of the league on an empty directory, in a space of mounts of the opener's own.
  const std::vector<std::string> bound = {
      "/usr/bin/unshare", "--mount", "/bin/sh", "-c",
      "mount --bind ../league . && cd \"$PWD\" && exec \"$0\" \"$@\""};
  const Carrying carryings[] = {
      {"copied whole",
       [](const Scratch& scratch) {
         fs::copy(scratch.Path("league"), scratch.Path("copy"),
                  fs::copy_options::recursive | fs::copy_options::copy_symlinks);
       },
       "copy/",
       {},
       "copy/"},
      {"moved",
       [](const Scratch& scratch) { fs::rename(scratch.Path("league"), scratch.Path("moved")); },
       "moved/",
       {},
       "moved/"},
      {"through a bind mount",
       [](const Scratch& scratch) { fs::create_directory(scratch.Path("mount")); }, "mount/", bound,
       "league/"},
  };
  for (const Carrying& carrying : carryings) {
    SCOPED_TRACE(carrying.how);
    if (!carrying.under.empty() && !MayUnshare("--mount")) {
      std::printf("unshare cannot start a space of mounts here, which takes root: not %s\n",
                  carrying.how.c_str());
      continue;
    }
    const Scratch scratch;
    PutSample(scratch, "league/");
    SaveSample(scratch, "league/");
    ASSERT_THAT(SampleIn(scratch, "league/").hidden, testing::Contains(testing::HasSubstr(".SAV")));
    ASSERT_THAT(Differing(SampleIn(scratch, "league/").files, after.files),
                testing::Not(testing::IsEmpty()));
    carrying.carry(scratch);
    OpenSample(scratch, GetParam(), carrying.opened, GetParam().opened, carrying.under);
    const Folder found = SampleIn(scratch, carrying.seen);
    EXPECT_THAT(Differing(found.files, after.files), testing::IsEmpty());
    EXPECT_THAT(found.hidden, testing::IsEmpty());
  }
}

// Save & Exit through a folder of links to the league's files, killed at a rename. Whichever of
// the two folders is opened first, each is all new once it is opened.
TEST_P(SavesCutShort, AreFinishedThroughAFolderOfLinksWhicheverFolderIsOpenedFirst) {
  const std::map<std::string, Folder> after = SampleSavedIn("league/", "files/");
  for (const bool files_first : {true, false}) {
    SCOPED_TRACE(files_first ? "the folder of the files first" : "the folder of links first");
    const Scratch scratch;
    PutSample(scratch, "league/", "files/");
    SaveSample(scratch, "league/");
    ASSERT_THAT(Differing(SampleIn(scratch, "files/").files, after.at("files/").files),
                testing::Not(testing::IsEmpty()));
    for (const std::string directory :
         {files_first ? "files/" : "league/", files_first ? "league/" : "files/"}) {
      SCOPED_TRACE("opened " + directory);
      OpenSample(scratch, GetParam(), directory, GetParam().opened);
      const Folder found = SampleIn(scratch, directory);
      EXPECT_THAT(Differing(found.files, after.at(directory).files), testing::IsEmpty());
      EXPECT_THAT(found.hidden, testing::IsEmpty());
    }
  }
}

// Save & Exit, killed at a rename. A program that may not write the folder says that the league's
// last save could not be finished, opens nothing and changes nothing; one that may write then
// finishes the save.
TEST_P(SavesCutShort, AreLeftAsTheyAreByAProgramThatMayNotWriteAndThenFinished) {
  struct Barring {
    std::string how;
    std::string check;               // A command that succeeds where it can be had.
    std::vector<std::string> under;  // What the opener is started under.
  };
  const Barring barrings[] = {
      // The folder mounted again on itself, read-only, in a space of mounts of the opener's own.
      {"a read-only mount",
       "unshare --mount true",
       {"/usr/bin/unshare", "--mount", "/bin/sh", "-c",
        "mount --bind -o ro . . && cd \"$PWD\" && exec \"$0\" \"$@\""}},
      {"another user",
       "setpriv --reuid=nobody --regid=nogroup --clear-groups true",
       {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"}},
  };
  const Folder after = SampleSavedIn("league/").at("league/");
  for (const Barring& barring : barrings) {
    SCOPED_TRACE(barring.how);
    if (std::system((barring.check + " >/dev/null 2>&1").c_str()) != 0) {
      std::printf("'%s' fails here, which takes root: not %s\n", barring.check.c_str(),
                  barring.how.c_str());
      continue;
    }
    const Scratch scratch;
    std::filesystem::permissions(
        scratch.Path(), std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::add);
    PutSample(scratch, "league/");
    std::ignore = SaveSample(scratch, "league/");
    const auto cut = scratch.Snapshot();
    ASSERT_THAT(Differing(SampleIn(scratch, "league/").files, after.files),
                testing::Not(testing::IsEmpty()));
    OpenSample(scratch, GetParam(), "league/", Unfinished(GetParam()), barring.under);
    EXPECT_EQ(scratch.Snapshot(), cut);

    OpenSample(scratch, GetParam(), "league/", GetParam().opened);
    const Folder found = SampleIn(scratch, "league/");
    EXPECT_THAT(Differing(found.files, after.files), testing::IsEmpty());
    EXPECT_THAT(found.hidden, testing::IsEmpty());
  }
}

// Makes the journals of the directory older than any save lasts.
void MakeJournalsOlder(const Scratch& scratch, const std::string& directory) {
  for (const std::string& name : SampleIn(scratch, directory).hidden) {
    const std::string journal = scratch.Path(directory + name);
    if (Contains(UpperCase(name), ".SAV")) {
      std::filesystem::last_write_time(
          journal, std::filesystem::last_write_time(journal) - std::chrono::hours(1));
    }
  }
}

// Where the file system refuses locks, as a network disk without its lock service does, Save & Exit
// saves the league whole. One cut short at a rename in a space of process numbers of its own is
// finished by the next program that opens the league there once its journal is older than any save
// lasts, though another program has the saver's number by then.
TEST(SavesWithoutLocks, AreMadeWholeAndFinishedWhoeverHasTheSaversNumberNow) {
  const std::vector<std::string> no_locks = {"-e", "inject=flock:error=ENOLCK"};
  const Folder after = SampleSavedIn("league/").at("league/");
  {
    const Scratch scratch;
    PutSample(scratch, "league/");
    EXPECT_EQ(SaveSample(scratch, "league/", no_locks, ""), 0);
    const Folder found = SampleIn(scratch, "league/");
    EXPECT_THAT(Differing(found.files, after.files), testing::IsEmpty());
    EXPECT_THAT(found.hidden, testing::IsEmpty());
  }
  const std::string fresh_space = "--pid --fork --mount-proc";
  if (!MayUnshare(fresh_space)) {
    GTEST_SKIP() << "unshare cannot start a space of process numbers here; that takes root";
  }
  const Scratch scratch;
  PutSample(scratch, "league/");
  std::ignore = SaveSample(scratch, "league/", no_locks, "inject=/^rename:signal=KILL:when=3",
                           {"/usr/bin/unshare", "--pid", "--fork", "--mount-proc"});
  const std::optional<pid_t> saver = JournalOwnerIn(scratch, "league/");
  ASSERT_TRUE(saver) << "The kill left no journal.";
  ASSERT_THAT(Differing(SampleIn(scratch, "league/").files, after.files),
              testing::Not(testing::IsEmpty()));
  MakeJournalsOlder(scratch, "league/");

  // Numbers are handed out in turn from 1, the shell's: a program that sleeps gets the saver's.
  const std::string spend =
      "i=2; while [ $i -lt " + std::to_string(*saver) + " ]; do /bin/true; i=$((i + 1)); done; ";
  OpenSample(scratch, kOpenings[0], "league/", kOpenings[0].opened,
             {"/usr/bin/unshare", "--pid", "--fork", "--mount-proc", "/bin/sh", "-c",
              spend + "/bin/sleep 600 & exec /usr/bin/strace -o /dev/null -e trace=flock " +
                  "-e inject=flock:error=ENOLCK \"$0\" \"$@\""});
  const Folder found = SampleIn(scratch, "league/");
  EXPECT_THAT(Differing(found.files, after.files), testing::IsEmpty());
  EXPECT_THAT(found.hidden, testing::IsEmpty());
}

// Where the file system refuses locks, Save & Exit stopped just after a rename is a save that
// still runs: a program that opens the league meanwhile waits, says so and changes nothing; once
// the save goes on, the league is whole.
TEST(SavesWithoutLocks, ThatStillRunAreWaitedForAndReported) {
  const Folder after = SampleSavedIn("league/").at("league/");
  const Scratch scratch;
  const Scratch log;
  PutSample(scratch, "league/");
  Setting setting = Traced();
  setting.directory = "league/";
  Session saver(
      scratch, "/usr/bin/strace",
      {"-o", log.Path("calls"), "-e", "trace=/^rename,flock", "-e", "inject=flock:error=ENOLCK",
       "-e", "inject=/^rename:signal=STOP:when=3", ProgramPath("pintally"), "/F:SAMPLE"},
      setting);
  LeadToTheStop(saver, log, kSaves[0].dialogue);
  const std::optional<pid_t> held = JournalOwnerIn(scratch, "league/");
  ASSERT_TRUE(held) << "The save left no journal.";
  const auto stopped = scratch.Snapshot();

  OpenSample(scratch, kOpenings[0], "league/", kOpenings[0].being_saved,
             {"/usr/bin/strace", "-o", "/dev/null", "-e", "trace=flock", "-e",
              "inject=flock:error=ENOLCK"});
  EXPECT_EQ(scratch.Snapshot(), stopped);

  kill(*held, SIGCONT);
  saver.ExpectExit(0);
  const Folder found = SampleIn(scratch, "league/");
  EXPECT_THAT(Differing(found.files, after.files), testing::IsEmpty());
  EXPECT_THAT(found.hidden, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Package, SavesCutShort, testing::ValuesIn(kOpenings),
                         [](const auto& opening) { return opening.param.program; });

// Save & Exit, stopped just after one of its renames. Each program that opens the league meanwhile
// waits a moment, says that another program saves it and reads none of it; once the save goes on,
// the league opens whole.
TEST(SaveHolds, AreWaitedForAndReportedAndOnceTheyGoOnTheLeagueOpensWhole) {
  const Save& save = kSaves[0];
  const Files after = SavedSample(save);

  const Scratch scratch;
  CopySample(scratch);
  const Files before = LeagueFiles(scratch);
  const Scratch log;
  Session saver(scratch, "/usr/bin/strace",
                {"-o", log.Path("calls"), "-e", "trace=/^rename", "-e",
                 "inject=/^rename:signal=STOP:when=3", ProgramPath(save.program), "/F:SAMPLE"},
                Traced());
  LeadToTheStop(saver, log, save.dialogue);
  const std::optional<pid_t> held = JournalOwner(scratch);
  ASSERT_TRUE(held) << "The save stopped with no journal.";
  const Files mixed = LeagueFiles(scratch);
  const std::vector<std::string> drafts = Drafts(scratch);
  ASSERT_THAT(Differing(mixed, before), testing::Not(testing::IsEmpty()));
  ASSERT_THAT(Differing(mixed, after), testing::Not(testing::IsEmpty()));

  for (const Opening& opening : kOpenings) {
    SCOPED_TRACE(opening.program);
    Session session(scratch, opening.program, {"/F:SAMPLE"});
    if (!opening.prompt.empty()) session.Answer(opening.prompt, "{Enter}");
    const auto asked = std::chrono::steady_clock::now();
    session.Expect(opening.being_saved);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - asked);
    EXPECT_GE(waited, std::chrono::milliseconds(1500));
    EXPECT_FALSE(Contains(session.terminal().Text(), opening.opened));
    EXPECT_THAT(Differing(LeagueFiles(scratch), mixed), testing::IsEmpty());
    EXPECT_EQ(Drafts(scratch), drafts);
    std::printf("%s waited %lld ms for the save\n", opening.program.c_str(),
                static_cast<long long>(waited.count()));
  }

  kill(*held, SIGCONT);
  saver.ExpectExit(0);
  EXPECT_THAT(Differing(LeagueFiles(scratch), after), testing::IsEmpty());
  EXPECT_THAT(Drafts(scratch), testing::IsEmpty());
  for (const Opening& opening : kOpenings) {
    Session session(scratch, opening.program, {"/F:SAMPLE"});
    if (!opening.prompt.empty()) session.Answer(opening.prompt, "{Enter}");
    session.Expect(opening.opened);
  }
}

namespace fs = std::filesystem;

// The names of the hidden files in a directory below the scratch one.
std::vector<std::string> HiddenIn(const Scratch& scratch, const std::string& directory) {
  std::vector<std::string> hidden;
  for (const auto& entry : fs::directory_iterator(scratch.Path(directory))) {
    if (entry.path().filename().string().starts_with('.'))
      hidden.push_back(entry.path().filename());
  }
  return hidden;
}

// The sample league's files in `files`, under the league name `name`, and in `links` a link
// named after SAMPLE to each of them.
void PutLinkedSample(const Scratch& scratch, const std::string& links, const std::string& files,
                     const std::string& name) {
  CopySample(scratch, files);
  fs::create_directories(scratch.Path(links));
  for (const auto& entry : fs::directory_iterator(scratch.Path(files))) {
    const std::string extension = entry.path().extension();
    fs::rename(entry.path(), scratch.Path(files + name + extension));
    fs::create_symlink("../" + files + name + extension,
                       scratch.Path(links + "SAMPLE" + extension));
  }
}

// The saves of several files that a test cuts short, each with a kill at one of its renames, before
// the control file's.
const Save& SaveNamed(std::string_view name) {
  return *std::ranges::find(kSaves, name, &Save::name);
}
const std::pair<Save, std::string> kCutSaves[] = {
    {SaveNamed("PintallyLeague"), "inject=/^rename:signal=KILL:when=3"},
    {SaveNamed("PinsmithSize"), "inject=/^rename:signal=KILL:when=2"}};

// Save & Exit and Pinsmith's growth, cut short at a rename, in the folder of the league's files or
// through a folder of links to them, under the league's name or another; the league then opened
// first by the other name. The save is found and finished where the files lie, and both folders
// show it all new.
TEST_P(SavesCutShort, AreFinishedWhereTheFilesLieWhicheverNameTheyAreOpenedBy) {
  struct Way {
    std::string how;
    std::string name;    // The league's name in the folder of its files.
    bool through_links;  // The save was made through the links.
    std::string opened;  // Where the league is opened first.
  };
  const Way ways[] = {
      {"saved in the files' folder, opened through links", "SAMPLE", false, "league/"},
      {"saved through links of another name, opened in the files' folder", "OTHER", true, "files/"},
      {"saved through links of another name, opened through them", "OTHER", true, "league/"},
  };
  for (const auto& [save, cut] : kCutSaves) {
    SCOPED_TRACE(save.name);
    const Files after = SampleSavedIn("league/", "files/", save).at("league/").files;
    for (const Way& way : ways) {
      SCOPED_TRACE(way.how);
      const Scratch scratch;
      if (way.through_links) {
        PutLinkedSample(scratch, "league/", "files/", way.name);
        SaveSample(scratch, "league/", {}, cut, {}, "/dev/null", save);
      } else {
        CopySample(scratch, "files/");
        SaveSample(scratch, "files/", {}, cut, {}, "/dev/null", save);
        fs::create_directories(scratch.Path("league"));
        for (const auto& entry : fs::directory_iterator(scratch.Path("files"))) {
          const std::string file = entry.path().filename();
          if (!file.starts_with('.')) {
            fs::create_symlink("../files/" + file, scratch.Path("league/" + file));
          }
        }
      }
      ASSERT_THAT(Differing(SampleIn(scratch, "league/").files, after),
                  testing::Not(testing::IsEmpty()));
      OpenSample(scratch, GetParam(), way.opened, GetParam().opened, {},
                 way.opened == "files/" ? way.name : "SAMPLE");
      Files found = SampleIn(scratch, "league/").files;
      for (const auto& [name, bytes] : after) EXPECT_EQ(found[name], bytes) << name;
      EXPECT_THAT(HiddenIn(scratch, "files/"), testing::IsEmpty());
      EXPECT_THAT(HiddenIn(scratch, "league/"), testing::IsEmpty());
    }
  }
}

// Save & Exit cut short at a rename, by a saver whose umask keeps new files to itself, or in a
// folder that others may enter but not list. Another user, who may read the league, is told that
// its last save could not be finished and changes nothing; then its owner finishes it.
TEST_P(SavesCutShort, AreNeverShownHalfDoneToAnotherUserWhoMayReadTheLeague) {
  if (std::system("setpriv --reuid=nobody --regid=nogroup --clear-groups true") != 0) {
    GTEST_SKIP() << "setpriv cannot act as another user here; that takes root";
  }
  struct Barring {
    std::string how;
    std::vector<std::string> saver_under;
    fs::perms folder;
  };
  const Barring barrings[] = {
      {"a private umask", {"/bin/sh", "-c", "umask 077; exec \"$0\" \"$@\""}, fs::perms(0755)},
      {"a folder that may not be listed", {}, fs::perms(0711)},
  };
  for (const auto& [save, cut] : kCutSaves) {
    SCOPED_TRACE(save.name);
    const Folder after = SampleSavedIn("league/", "", save).at("league/");
    for (const Barring& barring : barrings) {
      SCOPED_TRACE(barring.how);
      const Scratch scratch;
      fs::permissions(scratch.Path(), fs::perms::others_read | fs::perms::others_exec,
                      fs::perm_options::add);
      PutSample(scratch, "league/");
      fs::permissions(scratch.Path("league"), barring.folder);
      std::ignore = SaveSample(scratch, "league/", {}, cut, barring.saver_under, "/dev/null", save);
      const auto left = scratch.Snapshot();
      ASSERT_THAT(Differing(SampleIn(scratch, "league/").files, after.files),
                  testing::Not(testing::IsEmpty()));
      OpenSample(scratch, GetParam(), "league/", Unfinished(GetParam()),
                 {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"});
      EXPECT_EQ(scratch.Snapshot(), left);

      OpenSample(scratch, GetParam(), "league/", GetParam().opened);
      const Folder found = SampleIn(scratch, "league/");
      EXPECT_THAT(Differing(found.files, after.files), testing::IsEmpty());
      EXPECT_THAT(found.hidden, testing::IsEmpty());
    }
  }
}

// In a shared folder with the sticky bit, another user who may write the league's files may still
// not rename a file over them. His Save & Exit or growth says that it failed and leaves nothing
// behind, so that the league still opens, for him as for everyone.
TEST(SavesOfAnotherUsersFiles, InAFolderWithTheStickyBitFailAndLeaveNothingBehind) {
  const std::vector<std::string> other = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup",
                                          "--clear-groups"};
  if (std::system("setpriv --reuid=nobody --regid=nogroup --clear-groups true") != 0) {
    GTEST_SKIP() << "setpriv cannot act as another user here; that takes root";
  }
  const std::pair<std::string, std::string> failures[] = {{"PintallyLeague", "ERROR 70"},
                                                          {"PinsmithSize", "Disk Error"}};
  for (const auto& [name, failure] : failures) {
    SCOPED_TRACE(name);
    const Save& save = SaveNamed(name);
    const Scratch scratch;
    fs::permissions(scratch.Path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    PutSample(scratch, "league/");
    fs::permissions(scratch.Path("league"), fs::perms(01777));
    for (const auto& entry : fs::directory_iterator(scratch.Path("league"))) {
      fs::permissions(entry.path(), fs::perms(0666));
    }
    const Files before = SampleIn(scratch, "league/").files;
    {
      std::vector<std::string> words = other;
      words.insert(words.end(), {ProgramPath(save.program), "/F:SAMPLE"});
      Setting setting = Traced();
      setting.directory = "league/";
      Session saver(scratch, words.front(), {words.begin() + 1, words.end()}, setting);
      Lead(saver, save.dialogue, [] { return true; });
      saver.Expect(failure);
    }
    const Folder found = SampleIn(scratch, "league/");
    EXPECT_EQ(found.files, before);
    EXPECT_THAT(found.hidden, testing::IsEmpty());
    OpenSample(scratch, kOpenings[0], "league/", kOpenings[0].opened, other);
  }
}

// Pinsmith's bowler form, open when Save & Exit was cut short, saved afterwards: the save that came
// first is finished first, and the form's save, which came later, stands once the league is opened
// again.
TEST(SavesCutShort, AreFinishedBeforeALaterSaveOfOneFileByAProgramThatHadTheLeagueOpen) {
  const Save& bowlers = SaveNamed("PinsmithBowlers");
  const Dialogue opening(bowlers.dialogue.begin(), bowlers.dialogue.begin() + 2);
  const Dialogue editing(bowlers.dialogue.begin() + 2, bowlers.dialogue.end());
  const auto start_pinsmith = [](const Scratch& scratch) {
    Setting setting = Traced();
    setting.directory = "league/";
    return std::make_unique<Session>(scratch, ProgramPath("pinsmith"),
                                     std::vector<std::string>{"/F:SAMPLE"}, setting);
  };
  std::string edited;  // The bowler file as the form saves it over the sample's.
  {
    const Scratch scratch;
    PutSample(scratch, "league/");
    const auto editor = start_pinsmith(scratch);
    Lead(*editor, bowlers.dialogue, [] { return true; });
    editor->Expect(bowlers.success);
    edited = scratch.Read("league/SAMPLE.BDA");
  }
  const Folder after = SampleSavedIn("league/").at("league/");
  ASSERT_NE(edited, after.files.at("SAMPLE.BDA"));

  const Scratch scratch;
  PutSample(scratch, "league/");
  {
    const auto editor = start_pinsmith(scratch);
    Lead(*editor, opening, [] { return true; });
    editor->Expect("Bowler Information");
    std::ignore = SaveSample(scratch, "league/", {}, "inject=/^rename:signal=KILL:when=1");
    ASSERT_THAT(SampleIn(scratch, "league/").hidden, testing::Contains(".SAMPLE.SAV"));
    Lead(*editor, editing, [] { return true; });
    editor->Expect(bowlers.success);
  }
  OpenSample(scratch, kOpenings[0], "league/", kOpenings[0].opened);
  const Folder found = SampleIn(scratch, "league/");
  EXPECT_TRUE(found.files.at("SAMPLE.BDA") == edited) << "the form's save was undone";
  EXPECT_EQ(found.files.at("SAMPLE.CTL"), after.files.at("SAMPLE.CTL"));
  EXPECT_EQ(found.files.at("SAMPLE.LDA"), after.files.at("SAMPLE.LDA"));
  EXPECT_THAT(found.hidden, testing::IsEmpty());
}

// Pinsmith's growth, chosen from the main menu of a Pinsmith that had the league open when Save &
// Exit was cut short: it reads the league once that save is finished, and grows it whole.
TEST(SavesCutShort, AreFinishedBeforePinsmithReadsTheLeagueAgain) {
  const Save& growth = SaveNamed("PinsmithSize");
  const Folder after = SampleSavedIn("league/").at("league/");
  const Scratch scratch;
  PutSample(scratch, "league/");
  {
    Setting setting = Traced();
    setting.directory = "league/";
    Session editor(scratch, ProgramPath("pinsmith"), {"/F:SAMPLE"}, setting);
    Lead(editor, {growth.dialogue.front()}, [] { return true; });
    editor.Expect("Main Menu");
    std::ignore = SaveSample(scratch, "league/");
    ASSERT_THAT(SampleIn(scratch, "league/").hidden, testing::Contains(".SAMPLE.SAV"));
    Lead(editor, {growth.dialogue.begin() + 1, growth.dialogue.end()}, [] { return true; });
    editor.Expect(growth.success);
  }
  const Folder found = SampleIn(scratch, "league/");
  EXPECT_EQ(SplitLines(found.files.at("SAMPLE.CTL")).front(),
            SplitLines(after.files.at("SAMPLE.CTL")).front());
  for (const std::string name : {"SAMPLE.LDA", "SAMPLE.BDA"}) {
    EXPECT_TRUE(found.files.at(name).starts_with(after.files.at(name))) << name << " is not grown";
  }
  EXPECT_THAT(found.hidden, testing::IsEmpty());
}

// What each program says of a league whose files lie in more than one place.
std::string Scattered(const Opening& opening) {
  return opening.program == "pinsmith"
             ? "SAMPLE's files lie in more than one folder or under more than one name."
             : "LEAGUE'S FILES LIE IN MORE THAN ONE PLACE! Press 'Enter'";
}

class ScatteredLeagues : public testing::TestWithParam<Opening> {};

// A league whose files lie in more than one folder, or behind links under more than one name, is
// refused before anything can be typed, and nothing changes. A backup, which no program reads, may
// lie beside the links, as earlier versions left one there.
TEST_P(ScatteredLeagues, AreRefusedAndLeftAsTheyAre) {
  struct Layout {
    std::string how;
    std::function<void(const Scratch&)> spread;
    bool refused;
  };
  const Layout layouts[] = {
      {"a team file behind a link to another name",
       [](const Scratch& scratch) {
         fs::rename(scratch.Path("files/SAMPLE.LDA"), scratch.Path("files/OTHER.LDA"));
         fs::remove(scratch.Path("league/SAMPLE.LDA"));
         fs::create_symlink("../files/OTHER.LDA", scratch.Path("league/SAMPLE.LDA"));
       },
       true},
      {"a configuration file beside the links",
       [](const Scratch& scratch) {
         fs::remove(scratch.Path("league/SAMPLE.CFG"));
         fs::copy_file(scratch.Path("files/SAMPLE.CFG"), scratch.Path("league/SAMPLE.CFG"));
       },
       true},
      {"a backup beside the links",
       [](const Scratch& scratch) {
         fs::copy_file(scratch.Path("files/SAMPLE.LDA"), scratch.Path("league/SAMPLE.LOL"));
       },
       false},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.how);
    const Scratch scratch;
    PutSample(scratch, "league/", "files/");
    layout.spread(scratch);
    const Files before = LeagueFiles(scratch);
    OpenSample(scratch, GetParam(), "league/",
               layout.refused ? Scattered(GetParam()) : GetParam().opened);
    EXPECT_EQ(LeagueFiles(scratch), before);
  }
}

// A folder of links that lacks one of the league's files: the file is read and saved where the
// others lie, and no plain file beside the links splits the league.
TEST_P(ScatteredLeagues, AreNotMadeByAFileThatIsMissingBesideTheLinks) {
  const Scratch scratch;
  PutSample(scratch, "league/", "files/");
  fs::remove(scratch.Path("league/SAMPLE.CFG"));
  const std::string options = scratch.Read("files/SAMPLE.CFG");
  const Save& save = SaveNamed("PintallyOptions");
  {
    Setting setting;
    setting.directory = "league/";
    Session pintally(scratch, save.program, {"/F:SAMPLE"}, setting);
    Lead(pintally, save.dialogue, [] { return true; });
    pintally.Expect(save.success);
  }
  EXPECT_FALSE(scratch.Has("league/SAMPLE.CFG"));
  EXPECT_NE(scratch.Read("files/SAMPLE.CFG"), options);
  OpenSample(scratch, GetParam(), "league/", GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(Package, ScatteredLeagues, testing::ValuesIn(kOpenings),
                         [](const auto& opening) { return opening.param.program; });

// The save, gone on from its stop, reports itself made and leaves the league in `directory` as
// `after`, and no hidden file, once its control file is no longer `control`.
void ExpectMadeAfterAll(Session& saver, const Scratch& scratch, const std::string& directory,
                        const Save& save, const std::string& control, const Folder& after) {
  saver.Expect(save.success);
  if (save.program == "pintally") saver.ExpectExit(0);
  saver.ExpectThat("the save to be over", [&] { return SaveIsOver(scratch, directory, control); });
  const Folder found = SampleIn(scratch, directory);
  EXPECT_THAT(Differing(found.files, after.files), testing::IsEmpty());
  EXPECT_THAT(found.hidden, testing::IsEmpty());
}

// The sample league in league/, and a save of it held at the rename where `cut` would kill it:
// under `wrapper`, if any, and strace, which also takes `traced`, its calls and faults.
struct HeldSave {
  HeldSave(const Save& save, const std::string& cut, std::vector<std::string> wrapper,
           const std::vector<std::string>& traced) {
    PutSample(scratch, "league/");
    control = scratch.Read("league/SAMPLE.CTL");
    wrapper.insert(wrapper.end(), {"/usr/bin/strace", "-o", log.Path("calls")});
    for (const std::string& option : traced) wrapper.insert(wrapper.end(), {"-e", option});
    wrapper.insert(wrapper.end(), {"-e", std::regex_replace(cut, std::regex("KILL"), "STOP"),
                                   ProgramPath(save.program), "/F:SAMPLE"});
    Setting setting = Traced();
    setting.directory = "league/";
    const std::string program = wrapper.front();
    wrapper.erase(wrapper.begin());
    saver.emplace(scratch, program, wrapper, setting);
    LeadToTheStop(*saver, log, save.dialogue);
  }

  Scratch scratch;
  Scratch log;
  std::string control;  // What the control file held before the save.
  std::optional<Session> saver;
};

// Save & Exit stopped at a rename while its folder is moved: it goes on in the folder where it
// began, wherever that now lies, and reports a save that leaves the league there whole and new.
TEST(SaveHolds, GoOnInTheirFolderWhereverItIsMoved) {
  for (const auto& [save, cut] : kCutSaves) {
    SCOPED_TRACE(save.name);
    const Folder after = SampleSavedIn("league/", "", save).at("league/");
    HeldSave holding(save, cut, {}, {"trace=/^rename"});
    const Scratch& scratch = holding.scratch;
    const std::string& control = holding.control;
    Session& saver = *holding.saver;
    const std::optional<pid_t> held = JournalOwnerIn(scratch, "league/");
    ASSERT_TRUE(held) << "The save left no journal.";
    fs::rename(scratch.Path("league"), scratch.Path("moved"));
    kill(*held, SIGCONT);
    ExpectMadeAfterAll(saver, scratch, "moved/", save, control, after);
  }
}

// Where locks are refused, Save & Exit in a space of process numbers of its own, stopped at a
// rename. A program here cannot see the saver, and takes it as running while its journal is
// younger than any save lasts: it says that the league is being saved and changes nothing. Once
// the journal is older than that, it finishes the save; the saver, going on, finds its files as it
// wrote them and reports the save made.
TEST(SavesWithoutLocks, InAnotherSpaceOfProcessNumbersAreJudgedByTheAgeOfTheirJournal) {
  if (!MayUnshare("--pid --fork --mount-proc")) {
    GTEST_SKIP() << "unshare cannot start a space of process numbers here; that takes root";
  }
  const std::vector<std::string> no_locks = {
      "/usr/bin/strace", "-o", "/dev/null", "-e", "trace=flock", "-e", "inject=flock:error=ENOLCK"};
  std::size_t turn = 0;
  for (const auto& [save, cut] : kCutSaves) {
    SCOPED_TRACE(save.name);
    const Folder after = SampleSavedIn("league/", "", save).at("league/");
    HeldSave holding(save, cut, {"/usr/bin/unshare", "--pid", "--fork", "--mount-proc"},
                     {"trace=/^rename,flock", "inject=flock:error=ENOLCK"});
    const Scratch& scratch = holding.scratch;
    const std::string& control = holding.control;
    Session& saver = *holding.saver;
    const auto stopped = scratch.Snapshot();
    for (const Opening& opening : kOpenings) {
      SCOPED_TRACE(opening.program);
      OpenSample(scratch, opening, "league/", opening.being_saved, no_locks);
      EXPECT_EQ(scratch.Snapshot(), stopped);
    }

    MakeJournalsOlder(scratch, "league/");
    const Opening& opening = kOpenings[turn++ % std::size(kOpenings)];
    OpenSample(scratch, opening, "league/", opening.opened, no_locks);
    EXPECT_THAT(Differing(SampleIn(scratch, "league/").files, after.files), testing::IsEmpty());

    kill(-saver.pid(), SIGCONT);
    ExpectMadeAfterAll(saver, scratch, "league/", save, control, after);
  }
}

// The calls of a save through a folder of links, in the order it makes them, each as strace names
// it with how many of its name came before: its writes, syncs, renames and removals.
std::vector<Call> CallsThroughLinks() {
  const Scratch scratch;
  const Scratch log;
  PutSample(scratch, "league/", "files/");
  EXPECT_EQ(SaveSample(scratch, "league/", {}, "", {}, log.Path("calls")), 0);
  std::vector<Call> calls;
  std::map<std::string, int> counts;
  for (const std::string& line : SplitLines(log.Read("calls"))) {
    const std::string name = line.substr(0, line.find('('));
    if (name == line || name == "flock") continue;
    calls.push_back({name, ++counts[name]});
  }
  return calls;
}

// The league saved again through the links: named "Second".
void SaveSecond(const Scratch& scratch) {
  Dialogue dialogue = kSaves[0].dialogue;
  dialogue[0].keys = std::regex_replace(dialogue[0].keys, std::regex("Renamed"), "Second");
  Setting setting;
  setting.directory = "league/";
  Session pintally(scratch, "pintally", {"/F:SAMPLE"}, setting);
  Lead(pintally, dialogue, [] { return true; });
  pintally.Expect(kSaves[0].success).ExpectExit(0);
}

// Save & Exit through a folder of links, killed at each of its writes, syncs, renames and removals
// in turn, and after a failed rename at the first call after it; the league then opened from one
// folder or the other, saved again through the links, and opened again. Each time the league is
// whole and the later save stands.
TEST(SavesThroughLinks, KilledAtAnyStepLeaveAWholeLeagueAndTheLaterSaveStands) {
  const std::vector<Call> calls = CallsThroughLinks();
  ASSERT_THAT(calls, testing::Not(testing::IsEmpty()));
  Files second;
  {
    const Scratch scratch;
    PutSample(scratch, "league/", "files/");
    ASSERT_EQ(SaveSample(scratch, "league/", {}, ""), 0);
    SaveSecond(scratch);
    second = SampleIn(scratch, "league/").files;
  }
  std::vector<std::vector<std::string>> cuts;
  for (const Call& call : calls) {
    cuts.push_back({"-e", "inject=" + call.name + ":signal=KILL:when=" + std::to_string(call.nth)});
  }
  // Every draft and the journal are written before the first rename; a write after a failed one
  // puts a file back.
  const auto writes = std::ranges::count(calls, std::string("pwrite64"), &Call::name);
  cuts.push_back({"-e", "inject=/^rename:error=ENOSPC:when=3", "-e",
                  "inject=pwrite64:signal=KILL:when=" + std::to_string(writes + 1)});
  std::size_t turn = 0;
  for (const std::vector<std::string>& cut : cuts) {
    SCOPED_TRACE(cut.back());
    const Scratch scratch;
    PutSample(scratch, "league/", "files/");
    {
      std::vector<std::string> words = {"-o", "/dev/null", "-e",
                                        "trace=pwrite64,fsync,/^rename,/^unlink"};
      words.insert(words.end(), cut.begin(), cut.end());
      words.insert(words.end(), {ProgramPath("pintally"), "/F:SAMPLE"});
      Setting setting = Traced();
      setting.directory = "league/";
      Session saver(scratch, "/usr/bin/strace", words, setting);
      Lead(saver, kSaves[0].dialogue, [] { return true; });
      // A save that fails says so, and the program is then ended as it waits.
      saver.ExpectThat("the end or a failure",
                       [&] { return saver.Ended() || Contains(saver.terminal().Text(), "ERROR"); });
    }
    const Opening& opening = kOpenings[turn % std::size(kOpenings)];
    const std::string first = turn++ % 2 == 0 ? "files/" : "league/";
    OpenSample(scratch, opening, first, opening.opened);
    SaveSecond(scratch);
    OpenSample(scratch, opening, first == "files/" ? "league/" : "files/", opening.opened);
    const Files found = SampleIn(scratch, "league/").files;
    for (const std::string name : {"SAMPLE.CTL", "SAMPLE.LDA", "SAMPLE.BDA"}) {
      EXPECT_EQ(found.at(name), second.at(name)) << name;
    }
    EXPECT_THAT(HiddenIn(scratch, "files/"), testing::IsEmpty());
    EXPECT_THAT(HiddenIn(scratch, "league/"), testing::IsEmpty());
    if (HasFailure()) return;
  }
  std::printf("%zu cuts, each opened, saved again and opened again\n", cuts.size());
}

}  // namespace
}  // namespace pins::test
