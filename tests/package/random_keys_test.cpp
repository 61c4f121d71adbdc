// Random keys and clicks, among enough real answers to get deep into every screen.
#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "platform/text.h"
#include "tests/package/package.h"

namespace pins::test {
namespace {

constexpr int kStrokesPerRound = 1500;

// Nothing here can spell a path that leads out of the scratch directory.
const std::vector<std::string> kAnyProgram = {"{Enter}",
                                              "{Enter}",
                                              "{Enter}",
                                              "{Enter}",
                                              "{Esc}",
                                              "{Down}",
                                              "{Down}",
                                              "{Down}",
                                              "{Up}",
                                              "{Left}",
                                              "{Right}",
                                              "{Home}",
                                              "{End}",
                                              "{PgUp}",
                                              "{PgDn}",
                                              "{Tab}",
                                              "{F1}",
                                              "{F2}",
                                              "{F3}",
                                              "{F4}",
                                              "{F5}",
                                              "{F6}",
                                              "{F7}",
                                              "{F8}",
                                              "{F9}",
                                              "{F10}",
                                              "{F10}",
                                              "~",
                                              "$",
                                              "*",
                                              "{Backspace}",
                                              "-",
                                              "y{Enter}",
                                              "y{Enter}",
                                              "187{Enter}",
                                              "99999999999999",
                                              "Alley Cats{Enter}",
                                              "Pin Pals{Enter}"};

const std::map<std::string, std::vector<std::string>> kOwnStrokes = {
    {"pintally",
     {"90.{Enter}", "200/{Enter}", "p{Enter}", "Ann Archer{Enter}",
      "22Alley Cats{Enter}Pin Pals{Enter}"}},
    {"pinlore", {"Ann Archer{Enter}", "09-08-2026{Enter}", "2{Enter}"}},
    {"pinsmith",
     {"{Alt-C}", "{Alt-D}", "{Alt-N}", "{Alt-R}", "{Alt-S}", "{Alt-T}", "{Alt-U}", "{Alt-F1}",
      "{Ins}", "{Del}", "{Ctrl-End}", "{Ctrl-PgDn}", "{Ctrl-Left}", "{Shift-Tab}",
      "09082026{Enter}", "{F10}{Right}s", "y", "n"}},
    {"pinporch", {"c", "f", "d", "SUB{Enter}"}},
};

class Monkey {
 public:
  Monkey(const std::string& program, int seed) : strokes_(kOwnStrokes.at(program)), random_(seed) {
    strokes_.insert(strokes_.end(), kAnyProgram.begin(), kAnyProgram.end());
  }

  void Strike(Session& session) {
    const Position at{1 + Below(kScreenRows), 1 + Below(kScreenColumns)};
    switch (Below(16)) {
      case 0: session.MovePointer(at).Click(at); break;
      case 1: Below(4) == 0 ? session.RightClick(at) : session.Resize(24 + Below(2), 80); break;
      case 2:
      case 3: session.Type(std::to_string(Below(10))); break;
      case 4:
      case 5: session.Type(std::string(1, static_cast<char>('a' + Below(26)))); break;
      default: session.Type(strokes_[Below(static_cast<int>(strokes_.size()))]);
    }
  }

 private:
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  std::vector<std::string> strokes_;
  std::mt19937 random_;
};

class RandomKeys : public testing::TestWithParam<std::string> {};

TEST_P(RandomKeys, NeitherCrashNorHangAndLeaveALeagueThatLoads) {
  for (int seed = 1; seed <= Rounds() && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Scratch scratch;
    CopySample(scratch);
    // A copy, so that its children are these harmless ones.
    const std::string program = scratch.Path("SUB/monkey");
    for (const char* child : {"SUB/pintally", "SUB/pinsmith"}) scratch.WriteScript(child, "");
    std::filesystem::copy(ProgramPath(GetParam()), program);
    std::filesystem::create_directory_symlink(ProgramPath("../share"), scratch.Path("share"));

    Monkey monkey(GetParam(), seed);
    for (int strokes = 0; strokes < kStrokesPerRound && !HasFailure();) {
      Session session(scratch, program, {"/F:SAMPLE"});
      for (; strokes < kStrokesPerRound && !session.Settle().Ended(); ++strokes) {
        monkey.Strike(session);
      }
      // Pinsmith ends with a failure when the league that it is asked for does not exist.
      const std::string screen = session.terminal().Text();
      EXPECT_EQ(session.exit_code().value_or(0), Contains(screen, "was not found.") ? 1 : 0)
          << session.terminal().Scrollback() << screen;
    }
    ExpectSampleLoads(scratch);
  }
}

INSTANTIATE_TEST_SUITE_P(Package, RandomKeys,
                         testing::Values("pintally", "pinlore", "pinsmith", "pinporch"));

}  // namespace
}  // namespace pins::test
