// Each program is led through everything it reads, with one of those files damaged at a time.
#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "platform/text.h"
#include "tests/package/package.h"

namespace pins::test {
namespace {

// A dialogue that saves nothing, and the files that it makes the program read.
struct Tour {
  std::string program;
  std::vector<std::string> files;
  Dialogue dialogue;
};

void PrintTo(const Tour& tour, std::ostream* out) { *out << tour.program; }

const Tour kTours[] = {
    {"pintally",
     {"SAMPLE.CTL", "SAMPLE.CFG", "SAMPLE.LDA", "SAMPLE.BDA", "SAMPLE.BSD", "ALL.FMT", "HELP1.TXT"},
     {{"'Enter' to Start", "{Enter}"},
      {"Options/Defaults", "{F1}{Esc}{F2}{End}{Esc}{F3}{Esc}{F4}{Esc}91"},
      {"Load Print Format?", "y{Enter}all{Enter}"},
      {"any other to PRINT", " "},
      {"Report Completed.", "{Enter}n{Enter}21{Esc}n{Enter} "},
      {"Load Print Format?", "n{Enter}41y{Enter}n{Enter} "},
      {"Load Print Format?", "n{Enter}51y{Enter}n{Enter} "},
      {"Load Print Format?", "{Esc}"},
      {"MAIN MENU", "11{Esc}8{Esc}{Esc}921Pin Pals{Enter}"},
      {"Lane Number:", "{Enter}{Enter} {Esc}22Pin Pals{Enter}"},
      {"Team 2 Name:", "Alley Cats{Enter}"},
      {"Other Team", "{F5}{Enter}{F6}{Enter}{Enter}{Enter}"}}},
    {"pinlore",
     {"SAMPLE.CTL", "SAMPLE.CFG", "SAMPLE.LDA", "SAMPLE.BDA", "SAMPLE.BSD", "SAMPLE.TSD",
      "TEAM4.DAT"},
     {{"'Enter' to Start", "{Enter}"},
      {"MAIN MENU", "113 {Esc}"},
      {"MAIN MENU", "212 {Esc}"},
      {"MAIN MENU", "41209-08-2026{Enter} {Esc}"},
      {"MAIN MENU", "33230{Enter}"},
      {"Starting Lane Number", "1{Enter}"},
      {"Schedule Completed.", "{Enter}"}}},
    {"pinsmith",
     {"SAMPLE.CTL", "SAMPLE.CFG", "SAMPLE.LDA", "SAMPLE.BDA", "SAMPLE.BSD", "SAMPLE.TSD",
      "pinsmith.hlp"},
     {{"Press ENTER to", "{Enter}"},
      {"Main Menu", "h"},
      {"ESC to exit", "{PgDn}{PgDn}{Esc}l"},
      {"Change League Size", "{Esc}t"},
      {"Team Information", "{PgUp}{PgDn}{F10}{Right}s"},
      {"'s Yearly Statistics", "{Tab}{Down}{PgDn}{Alt-T}"},
      {"Press ANY key", " "},
      {"'s Yearly Statistics", "{F2}{Esc}{F2}"},
      {"Save Changes", "nb"},
      {"Bowler Information", "{Alt-S}{F10}{Right}s"},
      {"'s Yearly Statistics", "{Tab}{Down}{PgDn}{F2}d"},
      {"Start Date", "01012026{Enter}"},
      {"Finish Date", "12312026{Enter}"},
      {"Select Output", "p"}}},
    {"pinporch",
     {"SAMPLE.CTL", "pinporch.cfg"},
     {{"Main Menu", "cf.{Enter}"}, {"Configuration Menu", "s"}, {"All Leagues", "{End}{Enter}m"}}},
};

using Damage = void (*)(std::string& bytes, std::mt19937& random);

void Scatter(std::string& bytes, std::mt19937& random, std::string_view text) {
  for (std::size_t count = 1 + bytes.size() / 200; count > 0; --count) {
    bytes.replace(random() % bytes.size(), text.size(), text);
  }
}

const Damage kDamages[] = {
    [](auto& bytes, auto& random) { bytes.resize(random() % bytes.size()); },
    [](auto& bytes, auto& random) { bytes.insert(random() % bytes.size(), 3000, '9'); },
    [](auto& bytes, auto& random) { std::ranges::generate(bytes, std::ref(random)); },
    [](auto& bytes, auto& random) { Scatter(bytes, random, std::string(1, random())); },
    [](auto& bytes, auto& random) { Scatter(bytes, random, random() % 2 ? "-9" : "9999"); },
    // Sent to the terminal as it is, this would ring the bell a hundred times.
    [](auto& bytes, auto& random) { Scatter(bytes, random, "\x1b[2J" + Repeat("\a", 100)); },
};

void FillWithFiles(const Scratch& scratch) {
  CopySample(scratch);
  for (const std::string name : {"HELP1.TXT", "TEAM4.DAT", "pinsmith.hlp"}) {
    std::filesystem::copy(ProgramPath("../share/pintally/" + name), scratch.Path(name));
  }
  scratch.Write("ALL.FMT", JoinLines({" 0 ", " 3 ", "Y", "Y", "Y", "*", "Y", "Y", "3", "3", "3",
                                      "3", "Y", "Y", "Y", "N"}));
  Session(scratch, "pinporch").Answer("Main Menu", "x").ExpectExit(0);
}

// Returns whether it got to the end. A program that shows something else has spoken up instead.
bool Take(const Tour& tour, const Scratch& scratch) {
  const auto league_files = [&] {
    auto files = scratch.Snapshot();
    std::erase_if(files, [](const auto& file) { return !file.first.starts_with("SAMPLE."); });
    return files;
  };
  const auto before = league_files();
  Session session(scratch, tour.program, {"/F:SAMPLE"});
  const bool finished = std::ranges::all_of(tour.dialogue, [&](const Step& step) {
    const bool expected = Contains(session.Settle().terminal().Text(), step.prompt);
    if (expected) session.Type(step.keys);
    return expected;
  });
  EXPECT_LE(session.Settle().exit_code().value_or(0), 1)
      << session.terminal().Scrollback() << session.terminal().Text();
  EXPECT_LT(session.terminal().Bells(), 100);
  EXPECT_TRUE(league_files() == before);
  return finished;
}

class DamagedFiles : public testing::TestWithParam<Tour> {};

TEST_P(DamagedFiles, CauseNoCrashNoHangAndNoChange) {
  const Scratch scratch;
  FillWithFiles(scratch);
  ASSERT_TRUE(Take(GetParam(), scratch));

  std::mt19937 random;
  for (int round = 0; round < Rounds(); ++round) {
    for (const std::string& file : GetParam().files) {
      const std::string whole = scratch.Read(file);
      for (const Damage& damage : kDamages) {
        SCOPED_TRACE(testing::Message()
                     << file << ", round " << round << ", damage " << &damage - kDamages);
        std::string bytes = whole;
        damage(bytes, random);
        scratch.Write(file, bytes);
        Take(GetParam(), scratch);
        if (HasFailure()) return;
      }
      scratch.Write(file, whole);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Package, DamagedFiles, testing::ValuesIn(kTours));

}  // namespace
}  // namespace pins::test
