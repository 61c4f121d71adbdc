/*
 * Builds the league from fixed tables of squads and spares, before any game is posted. Each squad
 * yields a team record and its members' bowler records, which are tied to the team by its name.
 * The spares follow, then blank records up to the league's slot count, and sorting by name comes
 * last. After that a bowler's place in the tables no longer tells the slot, while teams keep the
 * order of their table.
 */
#include "tools/sample_league/roster.h"

#include <array>

#include "league/records/sorting.h"

namespace pins::sample {
namespace {

// The name has to be one that SplitName can part, because BowlerOf uses the result without a
// check.
struct Member {
  std::string_view name;
  std::string_view sex;
  int average;
};

// The order of squads matters: the season pairs teams by index in blocks of four, so each
// division's four squads must stand together.
struct Squad {
  std::string_view name;
  std::string_view division;
  std::string_view handicap;
  std::array<Member, 4> members;
};

// clang-format off
constexpr auto kSquads = std::to_array<Squad>({
    {"Alley Cats", "1", "+12", {{{"Ann Archer", "F", 152}, {"Rosa Molina", "F", 131},
                                 {"Ben Okafor", "M", 171}, {"Tom Weller", "M", 148}}}},
    {"Gutter Gang", "1", "+38", {{{"Dot Finch", "F", 118}, {"Priya Nair", "F", 144},
                                  {"Carl Dahl", "M", 139}, {"Omar Said", "M", 166}}}},
    {"Pin Pals", "1", "+0", {{{"Grace Kim", "F", 168}, {"Lena Voss", "F", 127},
                              {"Hugh Barry", "M", 158}, {"Ivan Petrov", "M", 163}}}},
    {"Split Ends", "1", "+25", {{{"Mae Lowell", "F", 136}, {"Nina Russo", "F", 141},
                                 {"Joe Tanner", "M", 176}, {"Sam Yoder", "M", 133}}}},
    {"Lane Rangers", "2", "+18", {{{"Eve Castle", "F", 147}, {"Tess Ibarra", "F", 122},
                                   {"Max Grant", "M", 181}, {"Wes Quill", "M", 142}}}},
    {"Night Owls", "2", "+30", {{{"Fay Hollis", "F", 129}, {"Ida Zeller", "F", 155},
                                 {"Luis Ortega", "M", 150}, {"Ray Jansen", "M", 145}}}},
    {"Spare Parts", "2", "+44", {{{"Bea Upton", "F", 113}, {"Kay Ellis", "F", 138},
                                  {"Dan Moreau", "M", 161}, {"Ned Sato", "M", 149}}}},
    {"Turkey Trot", "2", "+6", {{{"Cora Blake", "F", 160}, {"Uma Desai", "F", 134},
                                 {"Gus Novak", "M", 154}, {"Pat Rourke", "M", 157}}}},
});
// clang-format on

constexpr auto kSpares = std::to_array<Member>({{"Vera Lund", "F", 140}, {"Al Whitby", "M", 151}});

TeamRecord TeamOf(const Squad& squad) {
  TeamRecord team = BlankTeam();
  team.SetField(TeamFieldNumber::Name, squad.name);
  team.SetField(TeamFieldNumber::Division, squad.division);
  team.SetField(TeamFieldNumber::Handicap, squad.handicap);
  return team;
}

// A member without a squad is a spare.
BowlerRecord BowlerOf(const Member& member, const Squad* squad) {
  using enum BowlerFieldNumber;
  const FullName name = *SplitName(member.name);
  BowlerRecord bowler = NewLeagueBowler();
  bowler.SetField(LastName, name.last);
  bowler.SetField(FirstName, name.first);
  bowler.SetField(Sex, member.sex);
  bowler.SetNumber(Average, member.average);
  // The bowler's team is given by name, the same text that TeamOf stores. A spare gets neither
  // team nor division, only the mark by which the season finds it.
  if (squad) {
    bowler.SetField(Team, squad->name);
    bowler.SetField(Division, squad->division);
  } else {
    bowler.SetField(Spare, "Y");
  }
  return bowler;
}

// The two division counts and the names set in the loop belong with the division numbers "1" and
// "2" in the squad table. A third division would need changes in both places.
Options SampleOptions() {
  Options options;
  options.Set(Option::SaveBowlerStats, "Y");
  options.Set(Option::SaveTeamStats, "Y");
  options.Set(Option::LadiesClubMinimum, "525");
  options.Set(Option::MensClubMinimum, "575");
  options.Set(Option::BowlerDivisions, "2");
  options.Set(Option::TeamDivisions, "2");
  for (const auto name_of : {BowlerDivisionOption, TeamDivisionOption}) {
    options.Set(name_of(1), "East");
    options.Set(name_of(2), "West");
  }
  return options;
}

}  // namespace

League NewLeague() {
  League league = {.LeagueName = "SAMPLE",
                   .LeagueTitle = "Tuesday Night Mixed",
                   .TeamCount = kSquads.size(),
                   .TeamSize = 5,
                   .ConfigLines = SampleOptions()};
  for (const Squad& squad : kSquads) {
    league.TeamTable.push_back(TeamOf(squad));
    for (const Member& member : squad.members) {
      league.BowlerRecords.push_back(BowlerOf(member, &squad));
    }
  }
  for (const Member& spare : kSpares) league.BowlerRecords.push_back(BowlerOf(spare, nullptr));
  // Eight squads of four and two spares make 34 records. The rest become free slots; a slot count
  // below 34 would cut records off the end, the spares first.
  league.BowlerRecords.resize(league.SlotCount(), NewLeagueBowler());
  // Sorting has to follow the resize, so that the free slots are put in order with the others.
  SortBowlersByName(league);
  return league;
}

}  // namespace pins::sample
