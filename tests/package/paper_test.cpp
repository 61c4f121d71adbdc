#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "tests/package/package.h"
#include "tests/support/leagues.h"

namespace pins::test {
namespace {

// Without a printer description the text filter ignores the paper size.
constexpr std::string_view kPdfPrinter = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

struct Paper {
  std::string_view media;
  std::string_view size;  // As pdfinfo tells it.
};
constexpr std::array kPapers = {Paper{"Letter", "612 x 792 pts (letter)"},
                                Paper{"A4", "595 x 842 pts (A4)"}};

// A page as the programs print it: 66 lines of 80 columns.
std::string FullPage() {
  std::string page;
  for (int line = 0; line < 66; ++line) page += std::string(80, 'x') + "\r\n";
  return page;
}

// Print jobs for CUPS, laid out on paper by its own text filter, with the options they were sent
// with.
class PrintJobs : public testing::Test {
 protected:
  PrintJobs() {
    scratch.WriteScript("bin/lpstat", "echo system default destination: lanes");
    scratch.WriteScript("bin/lp", R"(printf '%s\n' "$@" >options; /bin/cat >job)");
  }

  Session& Start(const std::string& program, const std::string& league) {
    const Setting cups{.environment = {{"PINTALLY_PRINTER", ""}, {"PATH", scratch.Path("bin")}}};
    return session.emplace(scratch, program, std::vector<std::string>{"/F:" + league}, cups)
        .Answer("'Enter' to Start", "{Enter}");
  }

  // Expects the job to take this many pages on either paper.
  void ExpectPages(int count, std::string_view job = "job") const {
    for (const Paper& paper : kPapers) {
      EXPECT_EQ(Laid(job, paper.media),
                "Pages: " + std::to_string(count) + ", " + std::string(paper.size))
          << job << " on " << paper.media;
    }
  }

  Scratch scratch;
  std::optional<Session> session;

 private:
  // What pdfinfo says of the job's pages and their size.
  std::string Laid(std::string_view job, std::string_view media) const {
    std::string command = "cupsfilter -p " + std::string(kPdfPrinter) +
                          " -m application/pdf -i text/plain -o media=" + std::string(media);
    std::istringstream options(scratch.Read("options"));
    for (std::string word; std::getline(options, word);) {
      if (word == "-o" && std::getline(options, word)) command += " -o '" + word + "'";
    }
    command += " '" + scratch.Path(job) + "' >'" + scratch.Path("laid.pdf") + "' 2>/dev/null";
    command += " && pdfinfo '" + scratch.Path("laid.pdf") + "' >'" + scratch.Path("info") + "'";
    if (std::system(command.c_str()) != 0) return "failed: " + command;

    std::string pages;
    std::string size;
    std::istringstream info(scratch.Read("info"));
    for (std::string line; std::getline(info, line);) {
      if (line.starts_with("Pages:")) pages = "Pages: " + line.substr(line.find_last_of(' ') + 1);
      if (line.starts_with("Page size:")) size = line.substr(line.find_first_not_of(' ', 10));
    }
    return pages + ", " + size;
  }
};

// Two teams of this size, each with a bowler in every place.
League FullTeams(int size) {
  std::vector<BowlerRecord> bowlers;
  for (const std::string_view team : {"Eagles", "Owls"}) {
    for (int place = 1; place <= size; ++place) {
      const std::string last_name = std::string(team) + std::to_string(place);
      bowlers.push_back(Bowler({last_name, "Jo", "F", "1", team, "N"}));
    }
  }
  return MakeLeague({Team({"Eagles", "1"}), Team({"Owls", "1"})}, size, std::move(bowlers));
}

TEST_F(PrintJobs, ACaptainSheetOfTwoFullTeamsTakesOnePage) {
  for (const int size : {5, 6}) {
    WriteLeague(scratch, FullTeams(size));
    Start("pintally", "TEST").Answer("MAIN MENU", "921").Answer("Team 1 Name:", "eagles{Enter}");
    session->Answer("Lane Number:", "7{Enter}").Answer("Team 2 Name:", "owls{Enter}");
    session->Answer("'Esc' to ABORT, any Other to Print", " ").Expect("Select Output Device");
    ExpectPages(1);
  }
  scratch.Write("full", FullPage());
  ExpectPages(1, "full");
}

TEST_F(PrintJobs, BowlerSeasonSheetsTakeAPageEach) {
  CopySample(scratch);
  Start("pinlore", "SAMPLE")
      .Answer("MAIN MENU", "111")
      .Answer("Bowler Name:", "Rosa Molina{Enter}");
  session->Answer("'Esc' to Abort, any other to Print", " ").Expect("Select Output Device");
  ExpectPages(1);
  session->Type("12").Answer("Team Name:", "Alley Cats{Enter}");
  session->Answer("'Esc' to Abort, any other to Print", " ").Expect("Select Output Device");
  ExpectPages(4);
}

}  // namespace
}  // namespace pins::test
