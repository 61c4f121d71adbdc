/*
 * Plays out the season by chance and posts it match by match. Each week the spares are gathered,
 * each division bowls two matches, and every match leaves its week records before it is posted to
 * the league. Two leagues are kept: `entry_` stays as it was at the start and tells how good each
 * bowler is, while the one in `season_` changes with the posting. Slots are used across both, so
 * their bowlers must stay in the same order.
 */
#include "tools/sample_league/season.h"

#include <array>
#include <chrono>
#include <random>

#include "pintally/rules/match_posting.h"
#include "tools/sample_league/roster.h"

namespace pins::sample {
namespace {

using namespace std::chrono_literals;

constexpr int kWeeks = 10;
constexpr int kDivisionSize = 4;
constexpr std::chrono::sys_days kFirstNight = 2026y / 9 / 8;

// The three ways in which the four teams of a division can pair off.
constexpr std::array<std::array<int, kDivisionSize>, 3> kRounds = {
    {{0, 1, 2, 3}, {2, 0, 3, 1}, {0, 3, 1, 2}}};

// Weeks are added to a count of days, which carries over the end of a month: four weeks after day
// 8 of month 9 is day 6 of month 10.
DateTime NightOf(int week) {
  const std::chrono::year_month_day date = kFirstNight + std::chrono::weeks(week);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day()))};
}

class Alley {
 public:
  Season Bowl() {
    for (int week = 0; week < kWeeks; ++week) {
      for (int slot = 0; slot < entry_.SlotCount(); ++slot) {
        if (entry_.BowlerRecords[slot].Text(BowlerFieldNumber::Spare) == "Y") {
          spares_.push_back(slot);
        }
      }
      for (int first = 0; first < entry_.TeamCount; first += kDivisionSize) {
        // The rounds repeat every three weeks. In week 1 the second division, with `first` at 4,
        // has team 6 against 4 and team 7 against 5.
        const auto& teams = kRounds[week % kRounds.size()];
        BowlMatch({first + teams[0], first + teams[1]}, NightOf(week));
        BowlMatch({first + teams[2], first + teams[3]}, NightOf(week));
      }
      spares_.clear();
    }
    return season_;
  }

 private:
  // The standard distributions differ between libraries; the engine does not.
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  std::string BowlString(int slot) {
    // Three draws of 0 to 40 add about 60 on average, which the subtraction takes off again. An
    // average of 152 gives games from 92 to 212. It is read from `entry_` because posting does not
    // touch that copy.
    Count pins = entry_.BowlerRecords[slot].Number(BowlerFieldNumber::Average) - 60;
    for (int i = 0; i < 3; ++i) pins += Below(41);
    return std::to_string(pins).append(pins < 96 ? kNoMarkCode : "");
  }

  // Now and then a bowler stays away. A spare may step in; otherwise the average does.
  void BowlSeries(pintally::ScoreRow& row) {
    const League& league = season_.league;
    bool absent = Below(16) == 0;
    if (absent && !spares_.empty()) {
      // The row takes the spare's slot, so the games count for the spare. Leaving the list keeps a
      // spare from bowling twice in a night; once it is empty, absent bowlers get their average.
      row.slot = spares_.back();
      spares_.pop_back();
      absent = false;
    }
    for (std::string& game : row.games) {
      // An absent bowler's entry is worked out from the league as posted so far, not from
      // `entry_`.
      game = absent ? pintally::ExpandEntry("", league.BowlerRecords[row.slot], league.ConfigLines)
                    : BowlString(row.slot);
    }
  }

  void BowlMatch(const pintally::Pairing& pairing, const DateTime& date) {
    League& league = season_.league;
    pintally::Match match = pintally::StartMatch(league, pairing);
    for (pintally::Side& side : match) {
      for (pintally::ScoreRow& row : side.ScoreGrid) BowlSeries(row);
    }
    // Both kinds of week record are taken before PostMatch, while the league still stands as it
    // did when the match began.
    std::ranges::copy(pintally::BowlerWeeksOf(league, match, date),
                      std::back_inserter(season_.bowler_weeks));
    std::ranges::copy(pintally::TeamWeeksOf(league, match, date),
                      std::back_inserter(season_.team_weeks));
    pintally::PostMatch(league, match);
  }

  // Must be declared before `season_`, which is initialized as a copy of it.
  const League entry_ = NewLeague();
  Season season_ = {entry_};
  std::vector<int> spares_;  // Those who have not bowled tonight.
  // Keeps its default seed, so the draws repeat on every run. Adding or reordering a draw changes
  // all the scores after it.
  std::mt19937 random_;
};

}  // namespace

Season BowlSeason() { return Alley().Bowl(); }

}  // namespace pins::sample
