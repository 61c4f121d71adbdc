// pairing_tables DIRECTORY: writes the table that Pinlore's schedules need for each size of league.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pinlore/sheets/schedule_sheet.h"
#include "platform/files.h"
#include "tools/pairing_tables/round_robin.h"

namespace pins {
namespace {

constexpr int kWeeks = 99;

int WriteTables(std::string_view directory) {
  for (int teams = 2; teams <= kMostTeams; ++teams) {
    const std::string path = WithSeparator(directory) + pinlore::ScheduleTable(teams);
    if (Failed(ReplaceFile(path, RoundRobinTable(teams, kWeeks)))) {
      std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace pins

int main(int argc, char** argv) {
  if (argc == 2) return pins::WriteTables(argv[1]);
  std::fputs("usage: pairing_tables DIRECTORY\n", stderr);
  return EXIT_FAILURE;
}
