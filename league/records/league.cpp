/*
 * Looks up teams and bowlers in a league held in memory and compares their names. A search walks
 * the table in file order and gives the index of the first match, or nothing. Team names go
 * through IsSameTeamName, which trims them, and bowler names through HasName, which does not, so a
 * search and a direct comparison agree.
 */
#include "league/records/league.h"

#include "platform/files.h"

namespace pins {
namespace {

template <typename Records, typename Test>
std::optional<int> FindFirst(const Records& records, Test test) {
  const auto found = std::ranges::find_if(records, test);
  if (found == records.end()) return std::nullopt;
  return static_cast<int>(found - records.begin());
}

// Team names are told apart by their letters alone: not by case, nor by blanks around them.
bool IsSameTeamName(std::string_view a, std::string_view b) {
  return EqualIgnoringCase(Trim(a), Trim(b));
}

}  // namespace

std::string League::File(std::string_view extension) const {
  // FilesBase is set once the league is opened; until then the path is put together from the
  // folder and name.
  if (!FilesBase.empty()) return FilesBase + std::string(extension);
  return FilePath(LeaguePath, LeagueName, extension);
}

std::optional<int> FindTeam(const League& league, std::string_view name) {
  return FindFirst(league.TeamTable, [&](const TeamRecord& team) {
    return IsSameTeamName(team.Text(TeamFieldNumber::Name), name);
  });
}

std::optional<int> FindBowler(const League& league, std::string_view last, std::string_view first) {
  const FullName name = {first, last};
  return FindFirst(league.BowlerRecords,
                   [&](const BowlerRecord& bowler) { return HasName(bowler, name); });
}

bool IsDivision(std::string_view text) {
  // The length is tested first, because front() on an empty view is undefined.
  return Length(text) == 1 && IsDigit(text.front()) && text != "0";
}

std::optional<FullName> SplitName(std::string_view typed) {
  const std::size_t blank = typed.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  // Only the first blank splits: "Mary Ann Smith" gives "Mary" and "Ann Smith". Both parts are
  // views into the typed text, which must outlive them.
  return FullName{typed.substr(0, blank), typed.substr(blank + 1)};
}

NameOrder NameOrderOf(const Options& options) {
  return options.IsYes(Option::PrintLastNameFirst) ? NameOrder::LastFirst : NameOrder::FirstLast;
}

bool HasName(const BowlerRecord& bowler, const FullName& name) {
  return EqualIgnoringCase(bowler.Text(BowlerFieldNumber::LastName), name.last) &&
         EqualIgnoringCase(bowler.Text(BowlerFieldNumber::FirstName), name.first);
}

bool PlaysFor(const BowlerRecord& bowler, const TeamRecord& team) {
  return IsSameTeamName(bowler.Text(BowlerFieldNumber::Team), team.Text(TeamFieldNumber::Name));
}

}  // namespace pins
