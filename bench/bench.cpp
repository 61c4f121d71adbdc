// Measures the real programs through a pseudo-terminal. Times are medians, from the key or the
// start to the screen that follows.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/large_league.h"
#include "league/records/league.h"
#include "tests/support/session.h"

namespace pins::bench {
namespace {

using test::Scratch;
using test::Session;

constexpr int kRuns = 21;
constexpr auto kIdleTime = std::chrono::seconds(5);

const std::vector<std::string> kOnLeague = {"/F:TEST"};

double MillisecondsToScreen(Session::Time start, const Session& session) {
  return std::chrono::duration<double, std::milli>(session.last_output() - start).count();
}

struct Cost {
  double milliseconds = 0;
  double peak_megabytes = 0;
  double own_megabytes = 0;
  std::size_t bytes = 0;  // Sent to the terminal.
};

// The most that the program has held in RAM, counting the pages it shares with others in full.
double PeakMegabytes(const Session& session) {
  return LeadingDecimal(session.Status("VmHWM")) / 1024;
}

// What the program holds in RAM now, of which a page shared by n processes counts as 1/n of one:
// a shared library is paid for by everyone who uses it.
double OwnMegabytes(const Session& session) {
  std::ifstream rollup("/proc/" + std::to_string(session.pid()) + "/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    if (line.starts_with("Pss:")) return LeadingDecimal(line.substr(4)) / 1024;
  }
  return 0;
}

// Each round measures every case once, so that whatever else the machine does falls on them
// alike. Gives each case's median round, by time.
template <typename Case, typename Run>
std::vector<Cost> MediansOf(const std::vector<Case>& cases, Run run) {
  std::vector<std::vector<Cost>> rounds(cases.size());
  for (int round = 0; round < kRuns; ++round) {
    for (std::size_t i = 0; i < cases.size(); ++i) rounds[i].push_back(run(cases[i]));
  }
  std::vector<Cost> medians;
  for (std::vector<Cost>& costs : rounds) {
    std::ranges::sort(costs, {}, &Cost::milliseconds);
    medians.push_back(costs[kRuns / 2]);
  }
  return medians;
}

// A program with a menu: a text at a place on its first screen, and the keys from there to the
// menu.
struct MenuProgram {
  const char* name;
  std::string path;
  std::vector<std::string> arguments;
  Position at;
  std::string text;
  std::string keys;
  std::string down_key;
};

Cost MeasureMenu(const Scratch& scratch, const MenuProgram& program) {
  const test::Setting setting = {.environment = {{"LC_ALL", "C.UTF-8"}}};
  Session session(scratch, program.path, program.arguments, setting);
  const double time =
      MillisecondsToScreen(session.started(), session.ExpectAt(program.at, program.text));
  const std::size_t before = session.Type(program.keys).Settle().terminal().BytesReceived();
  const std::size_t bar_bytes =
      session.Send(program.down_key).Settle().terminal().BytesReceived() - before;
  return {time, PeakMegabytes(session), OwnMegabytes(session), bar_bytes};
}

std::vector<MenuProgram> MenuPrograms() {
  std::vector<std::string> menu = {"--begin", "3", "28", "--menu", "MAIN MENU", "17", "32", "10"};
  for (const char key : std::string_view("1234567890")) {
    menu.insert(menu.end(), {{key}, "BOWLER - Scores"});
  }
  return {
      {"pintally", "pintally", kOnLeague, {23, 24}, "Press F1", "{Enter}", "\x1b[B"},
      {"pinlore", "pinlore", kOnLeague, {23, 24}, "Press F1", "{Enter}", "\x1b[B"},
      {"pinsmith", "pinsmith", kOnLeague, {9, 61}, "Press ENTER to", "{Enter}", "\x1b[B"},
      {"pinporch", "pinporch", {}, {7, 60}, "Main Menu", "", "\x1b[B"},
      {"dialog --menu", "/usr/bin/dialog", menu, {19, 38}, "OK", "", "\x1bOB"},
  };
}

void MeasureMenus(const Scratch& scratch) {
  std::puts("Beside dialog --menu, with the largest league there; memory in the menu");
  const std::vector<MenuProgram> programs = MenuPrograms();
  const std::vector<Cost> costs = MediansOf(
      programs, [&](const MenuProgram& program) { return MeasureMenu(scratch, program); });
  for (std::size_t i = 0; i < programs.size(); ++i) {
    std::printf(
        "  %-16s first screen %5.1f ms   most %4.1f MB   own %4.1f MB   bar move %3zu bytes\n",
        programs[i].name, costs[i].milliseconds, costs[i].peak_megabytes, costs[i].own_megabytes,
        costs[i].bytes);
  }
}

void MeasureIdling(const Scratch& scratch) {
  std::printf("Wake-ups in %ld idle seconds (a clock may cause one)\n", kIdleTime.count());
  for (const char* program : {"pintally", "pinlore", "pinsmith", "pinporch"}) {
    Session session(scratch, program, kOnLeague);
    session.Settle().Type(program == std::string("pinporch") ? "" : "{Enter}").Settle();
    const auto wake_ups = [&] { return LeadingNumber(session.Status("voluntary_ctxt_switches")); };
    const Count before = wake_ups();
    std::this_thread::sleep_for(kIdleTime);
    std::printf("  %-16s %ld\n", program, wake_ups() - before);
  }
}

// A piece of work: the keys that lead up to it, the one that starts it, and the file it writes.
struct Job {
  const char* name;
  std::string program;
  std::vector<std::string> approach;
  std::string start;
  std::string text_when_done;
  std::string file;
};

const std::vector<Job> kJobs = {
    {"open the league", "pintally", {}, "{Enter}", "MAIN MENU"},
    {"averages, highs, clubs",
     "pintally",
     {"{Enter}91n{Enter}12{Esc}n{Enter} OUT"},
     "{Enter}",
     "Load Print Format?",
     "OUT.SHT"},
    {"every bowler's sheet", "pinlore", {"{Enter}123 OUT"}, "{Enter}", "OUTPUT MENU", "OUT.BSM"},
    {"ranged report",
     "pinsmith",
     {"{Enter}", "b", "{F10}{Right}d", "01012026{Enter}", "12312026{Enter}"},
     "b",
     "Calculated information",
     "BOWLER.PS"},
};

Cost Measure(const Scratch& scratch, const Job& job) {
  Session session(scratch, job.program, kOnLeague);
  for (const std::string& keys : job.approach) session.Settle().Type(keys);
  session.Settle();
  const Session::Time start = std::chrono::steady_clock::now();
  session.Type(job.start).Expect(job.text_when_done).Settle();
  const double time = MillisecondsToScreen(start, session);
  if (!job.file.empty()) scratch.Remove(job.file);
  return {time, PeakMegabytes(session)};
}

void MeasureJobs(const Scratch& largest, const Scratch& half) {
  std::puts("36 weeks of                  891 bowlers           450 bowlers");
  for (const Job& job : kJobs) {
    const std::vector<const Scratch*> leagues = {&largest, &half};
    const std::vector<Cost> costs =
        MediansOf(leagues, [&](const Scratch* league) { return Measure(*league, job); });
    std::printf("  %-24s %5.1f ms %4.1f MB      %5.1f ms %4.1f MB\n", job.name,
                costs[0].milliseconds, costs[0].peak_megabytes, costs[1].milliseconds,
                costs[1].peak_megabytes);
  }
}

}  // namespace
}  // namespace pins::bench

int main() {
  using namespace pins::bench;
  const Scratch largest;
  const Scratch half;
  WriteLargeLeague(largest, pins::kMostTeams);
  WriteLargeLeague(half, (pins::kMostTeams + 1) / 2);
  MeasureMenus(largest);
  MeasureJobs(largest, half);
  MeasureIdling(largest);
}
