#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>

#include "tests/support/session.h"

namespace pins::test {
namespace {

using testing::HasSubstr;

// Alt and Meta send ESC before the key while these are set.
constexpr int kMetaSendsEscape = 1036;
constexpr int kAltSendsEscape = 1039;

class Terminal : public testing::Test {
 protected:
  // On a terminal where Meta sends ESC already and Alt does not.
  Session& Start(Setting setting = {}) {
    setting.sent_before = "\x1b[?1036h\x1b[?1039l";
    return session.emplace(scratch, PROBE, std::vector<std::string>{}, setting).Expect("log:");
  }

  // The probe in a shell with job control, as the user has it, which runs this after it.
  Session& InShell(std::string_view after, Setting setting = {}) {
    setting.sent_before = "\x1b[?1036h\x1b[?1039l";
    const std::string line = "set -m; " PROBE + std::string(after);
    return session.emplace(scratch, "/bin/bash", std::vector<std::string>{"-c", line}, setting);
  }

  void ExpectEscapeBeforeAlt() {
    EXPECT_TRUE(session->terminal().ModeSet(kMetaSendsEscape));
    EXPECT_TRUE(session->terminal().ModeSet(kAltSendsEscape));
  }

  void ExpectPutBack() {
    EXPECT_TRUE(session->terminal().ModeSet(kMetaSendsEscape));
    EXPECT_FALSE(session->terminal().ModeSet(kAltSendsEscape));
    EXPECT_FALSE(session->terminal().OnFullScreen());
    EXPECT_FALSE(session->terminal().ReportsMouse());
    EXPECT_TRUE(session->terminal().CursorAt());
    EXPECT_TRUE(session->LineRestored());
  }

  Scratch scratch;
  std::optional<Session> session;
};

TEST_F(Terminal, ShowsEveryByteAsItsGlyphInItsColoursClippedToTheGrid) {
  Start().ExpectAt({1, 1}, "Probe ←•╔").ExpectAt({1, 78}, "edg").ExpectAt({2, 1}, "░░");
  session->ExpectColours({1, 1}, 0x1E).ExpectColours({1, 80}, 0x70).ExpectCursor({24, 7});
}

TEST_F(Terminal, WithoutColoursShowsLightBackgroundsInReverse) {
  Start({.environment = {{"TERM", "vt100"}}});
  EXPECT_TRUE(session->terminal().ReversedAt({1, 78}));
  EXPECT_FALSE(session->terminal().ReversedAt({1, 1}));
  EXPECT_FALSE(session->terminal().ReportsMouse());
}

TEST_F(Terminal, OfTwentyFourRowsLeavesOutABackgroundRowAndCursorAndClicksFollow) {
  Start({.rows = 24}).ExpectAt({24, 1}, "row 24").Type("f");
  session->ExpectAt({24, 1}, "footer").ExpectAt({23, 1}, "row 24").ExpectCursor({23, 7});
  session->Click({24, 2}).Click({3, 9}).Expect("click25,2 click3,9.");
}

TEST_F(Terminal, TooSmallAsksForMoreAndRepaintsWhenItHasGrown) {
  Start().Type("1").Expect("log: 49.").Resize(23, 80).ExpectGone("Probe");
  session->Expect("Please enlarge this window to 80 x 24.");
  session->Resize(30, 100).Expect("log: 49.").ExpectAt({24, 1}, "row 24");
}

TEST_F(Terminal, ControlKeysAndALoneEscAreKeys) {
  Start().Send("\x03\x1a\x13\x1b\x1b").Expect("log: 3 26 19 27 27.");
}

TEST_F(Terminal, IsPutBackHoweverTheProgramEnds) {
  Start();
  ExpectEscapeBeforeAlt();
  session->Type("q").ExpectExit(0).Expect("Goodbye");
  ExpectPutBack();
  Start().Type("a").ExpectEndedBy(SIGABRT);
  ExpectPutBack();

  // Every signal that ends a program unless it is caught.
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT,
                           SIGXCPU, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGRTMIN, SIGRTMAX}) {
    SCOPED_TRACE(signal);
    Start().Signal(signal).ExpectEndedBy(signal);
    ExpectPutBack();
  }
}

// As `nohup` or a shell's `trap ''` leaves them; SIGPROF as a profiler does. A crash is a crash all
// the same.
TEST_F(Terminal, LeavesASignalThatWasIgnoredAtTheStartAsItWas) {
  const std::vector<int> ignored = {SIGHUP, SIGINT, SIGTERM, SIGPROF, SIGRTMIN, SIGTSTP};
  Start({.ignored_signals = ignored});
  for (const int signal : ignored) session->Signal(signal);
  session->Type("1").Expect("log: 49.");
  EXPECT_EQ(session->terminal().FullScreenLeft(), 0);
  ExpectEscapeBeforeAlt();

  // A child starts with them ignored too, and with the rest at their default; the C library keeps
  // those below the real-time ones for itself.
  scratch.WriteScript("child", "sed -n 's/^SigIgn:\\t//p' /proc/$$/status >got");
  session->Type("c").Expect("spawn0.");
  std::uint64_t expected = 0;
  for (const int signal : ignored) expected |= 1ULL << (signal - 1);
  std::uint64_t libraries = 0;
  for (int signal = 32; signal < SIGRTMIN; ++signal) libraries |= 1ULL << (signal - 1);
  EXPECT_EQ(std::stoull(scratch.Read("got"), nullptr, 16) & ~libraries, expected);

  // The address sanitizer takes SEGV for itself, unless it is told to leave it as it was found.
  Start({.environment = {{"ASAN_OPTIONS", "exitcode=99:handle_segv=0"}},
         .ignored_signals = {SIGSEGV, SIGABRT}})
      .Signal(SIGSEGV)
      .Type("1")
      .Expect("log: 49.");
  session->Type("a").ExpectEndedBy(SIGABRT);
  ExpectPutBack();
}

// Stopped, the program gives the shell its prompt, and `fg` brings it back. A stop sent to a parent
// stops the child that has the terminal first, and both go on.
TEST_F(Terminal, AStopPutsItBackAndGoingOnTakesItAgainAndPaintsItWhole) {
  scratch.WriteScript("child", "exec " PROBE);
  const struct {
    int signal;
    std::string_view child;  // The key that starts one, and what it shows once it is back.
    std::string_view log;
  } cases[] = {
      {SIGTSTP, "", "log: 49."},      {SIGTTIN, "", "log: 49."},  {SIGTTOU, "", "log: 49."},
      {SIGTSTP, "c", "log: 107 49."}, {SIGTTIN, "i", "log: 49."},
  };
  for (const auto& [signal, child, log] : cases) {
    SCOPED_TRACE(signal);
    InShell("; echo stopped $?; read; fg", {.environment = {{"COMSPEC", scratch.Path("child")}}});
    session->Expect("log:").Type(child).ExpectThat(
        "the child", [&] { return child.empty() || session->terminal().FullScreenLeft() == 1; });
    session->Expect("log:").ExpectThat("the mouse",
                                       [&] { return session->terminal().ReportsMouse(); });
    kill(session->Foreground(), signal);
    session->Expect("stopped " + std::to_string(128 + signal));
    ExpectPutBack();

    session->Type("{Enter}").ExpectAt({1, 1}, "Probe").ExpectAt({24, 1}, "row 24");
    session->Type("1").Expect(log);
    EXPECT_TRUE(session->terminal().ReportsMouse());
    ExpectEscapeBeforeAlt();
    session->Type(child.empty() ? "q" : "qq").ExpectExit(0);
  }

  // Started in the background, it stops as it first takes the terminal, and has it in the front.
  InShell(" & wait; echo stopped; read; fg").Expect("stopped").Type("{Enter}");
  session->ExpectAt({1, 1}, "Probe").Type("1").Expect("log: 49.");
  ExpectEscapeBeforeAlt();
  session->Type("q").ExpectExit(0);
  ExpectPutBack();
}

// A shell with job control that the program started, whose `suspend` freezes its own group with
// the terminal in hand, gives the terminal to the user's shell; `bg` leaves it there, and `fg`
// hands it back to the shell.
TEST_F(Terminal, AShellStartedWithItsOwnJobsThatSuspendsItselfGivesTheUserHisShell) {
  scratch.WriteScript("shell", "PS1='inner$ ' exec /bin/bash --norc --noprofile -i");
  InShell("; echo stopped $?; read; bg; read line; echo outer $line; fg",
          {.environment = {{"COMSPEC", scratch.Path("shell")}}});
  session->Expect("log:").Type("i").Expect("inner$");
  session->Type("suspend{Enter}").Expect("stopped 148");
  session->Type("{Enter}").Expect("probe &").Type("x{Enter}").Expect("outer x");
  session->Type("echo back in $((6 * 7)){Enter}").Expect("back in 42");
  session->Type("exit{Enter}").Expect("log: back.").Type("q").ExpectExit(0);
  ExpectPutBack();
}

// The child is one of ours, or the command interpreter, and the parent waits for its end.
TEST_F(Terminal, AnEndThatAParentIsSentEndsItsChildFirst) {
  scratch.WriteScript("child", "exec " PROBE);
  for (const auto& [signal, child, log] :
       {std::tuple(SIGTERM, "c", "log: 107 49."), {SIGHUP, "i", "log: 49."}}) {
    SCOPED_TRACE(signal);
    Start({.environment = {{"COMSPEC", scratch.Path("child")}}}).Type(child).Type("1").Expect(log);
    session->Signal(signal).ExpectEndedBy(signal);
    ExpectPutBack();
    EXPECT_EQ(kill(-session->pid(), 0), -1) << "a process of the program's is left";
  }
}

TEST_F(Terminal, GoingAwayEndsTheProgram) {
  Start().HangUp().ExpectThat("the end", [&] { return session->Ended(); });
}

TEST_F(Terminal, IsNeeded) {
  Session shell(scratch, "/bin/sh", {"-c", PROBE " </dev/null"});
  shell.ExpectExit(1).Expect("Probe needs a terminal");
}

TEST_F(Terminal, KeepsASheetInTheScrollbackUntilTheNextDrawing) {
  Start().Type("s").Expect("raw ←[2J end");
  EXPECT_THAT(session->terminal().Scrollback(), HasSubstr("line 1\nline 2\n"));
  EXPECT_FALSE(session->terminal().ReportsMouse());
  session->Type(" ").Expect("log: error0.");
  EXPECT_TRUE(session->terminal().ReportsMouse());
}

TEST_F(Terminal, AChildGetsItsWordsAndKeysAndItsExitCodeIsNoError) {
  Start().Type("c").Expect("log: spawn2.");
  scratch.WriteScript("child", R"(printf '%s|' "$@" "$PINTALLY_KEYS" >got; exit 3)");
  session->Type("c").Expect("spawn2 spawn0.");
  EXPECT_EQ(scratch.Read("got"), "a b|$c|k|");
}

TEST_F(Terminal, AChildIsFoundOnThePath) {
  scratch.WriteScript("elsewhere/child", "");
  Start({.environment = {{"PATH", "/no/such:" + scratch.Path("elsewhere")}}});
  session->Type("c").Expect("log: spawn0.");
}

TEST_F(Terminal, KeysLeftByAParentArriveOnce) {
  scratch.WriteScript("shell", R"(echo "[$PINTALLY_KEYS]" >got)");
  Start({.environment = {{"PINTALLY_KEYS", "1i"}, {"COMSPEC", scratch.Path("shell")}}});
  session->Expect("log: 49 back.");
  EXPECT_EQ(scratch.Read("got"), "[]\n");
}

// The child dies with the modes switched as one of ours leaves them.
TEST_F(Terminal, TheParentOutlivesACtrlCTypedAtTheChildAndUndoesWhatItLeft) {
  scratch.WriteScript("shell", R"(echo waiting; read line
printf '\033[?1036;1039s\033[?1036;1039hswitched\n'; read line)");
  Start({.environment = {{"COMSPEC", ""}, {"SHELL", scratch.Path("shell")}}});
  session->Type("i").Expect("waiting");
  ExpectPutBack();
  session->Type("{Enter}")
      .Expect("switched")
      .Send("\x03")
      .Expect("log: back.")
      .Type("1")
      .Expect("back 49.");
  ExpectEscapeBeforeAlt();
  session->Type("q").ExpectExit(0);
  ExpectPutBack();
}

TEST_F(Terminal, APrinterPathGetsTheBytesUnchanged) {
  Start().Type("pp").Expect("error0 error0.");
  EXPECT_EQ(scratch.Read("printer"), "\xC9\xCD\xBB\r\n\f\xC9\xCD\xBB\r\n\f");
  Start({.environment = {{"PINTALLY_PRINTER", "/dev/full"}}}).Type("p").Expect("error61.");
  Start({.environment = {{"PINTALLY_PRINTER", "no/such"}}}).Type("p").Expect("error68.");
  Start({.environment = {{"PINTALLY_PRINTER", scratch.Path()}}}).Type("p").Expect("error70.");
}

TEST_F(Terminal, CupsGetsOneJobInUtf8WithoutItsLastFormFeedAndItsRefusalsAreErrors) {
  scratch.WriteScript("lpstat", "echo no system default destination");
  scratch.WriteScript("lp", "/bin/cat >job; echo request id is 1");
  Start({.environment = {{"PINTALLY_PRINTER", ""}, {"PATH", scratch.Path()}}});
  session->Type("p").Expect("log: error68.");

  scratch.WriteScript("lpstat", "echo system default destination: lanes");
  session->Type("p").Expect("error68 error0.").ExpectGone("request id");
  EXPECT_EQ(scratch.Read("job"), "╔═╗\r\n");

  scratch.WriteScript("lp", "exit 1");
  session->Type("p").Expect("error0 error57.");

  // Started with the ends of children ignored, the program still learns how its own ended.
  Start({.environment = {{"PINTALLY_PRINTER", ""}, {"PATH", scratch.Path()}},
         .ignored_signals = {SIGCHLD}});
  session->Type("p").Expect("log: error57.");
}

// A pipe that is full and never read, an `lp` that takes nothing, an `lpstat` that never answers.
TEST_F(Terminal, APrinterThatTakesNothingForThirtySecondsIsLetGo) {
  const std::string pipe = scratch.Path("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  while (write(writer, "full", 4) == 4) continue;
  scratch.WriteScript("lpstat", "echo system default destination: lanes");
  scratch.WriteScript("lp", "exec /bin/sleep 300");
  scratch.WriteScript("silent/lpstat", "exec /bin/sleep 300");

  const auto cups = [&](const std::string& path) {
    return Setting{.environment = {{"PINTALLY_PRINTER", ""}, {"PATH", scratch.Path(path)}},
                   .patience = std::chrono::seconds(45)};
  };
  Session device(
      scratch, PROBE, {},
      {.environment = {{"PINTALLY_PRINTER", pipe}}, .patience = std::chrono::seconds(45)});
  Session job(scratch, PROBE, {}, cups(""));
  Session destination(scratch, PROBE, {}, cups("silent"));
  for (Session* printing : {&device, &job, &destination}) printing->Answer("log:", "t");
  device.Expect("log: error57 in 3");
  job.Expect("log: error57 in 3");
  destination.Expect("log: error68 in 3");
  close(reader);
  close(writer);
}

}  // namespace
}  // namespace pins::test
