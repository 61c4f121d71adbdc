/*
 * Prints averages and high scores as lists, with one half for each sex that the league has.
 * `BowlerLists` goes through the divisions and, for each list that is switched on, gathers the
 * halves, prints the titles and then the entries. `OrderOf` sorts the slots at the first need and
 * keeps the order, so that divisions, halves and the team rosters share one sort per key. `Listed`
 * then filters that order for a division and a sex.
 */
#include "pintally/sheets/bowler_lists.h"

#include <map>

#include "pintally/sheets/divisions.h"
#include "pintally/sheets/rosters.h"
#include "pintally/sheets/side_by_side.h"

namespace pins::pintally {
namespace {

using enum BowlerFieldNumber;

// What sets one list apart: the field it is drawn from, the option that limits its length, and its
// texts.
struct ListKind {
  BowlerFieldNumber key;
  Option length;
  std::string_view title;  // The user field has the one the league gave it.
  std::string_view sorting_message;
};

constexpr ListKind kAverages = {Average, Option::NumberOfAverages, "AVERAGE",
                                "Sorting Averages..."};

// Printed in this order. The empty title of `UserField` is filled in by `Gather` from the options.
constexpr auto kHighLists = std::to_array<ListKind>({
    {HighSeries, Option::NumberOfHighSeries, "HIGH SERIES", "Sorting High Series..."},
    {HighSingle, Option::NumberOfHighSingles, "HIGH SINGLE", "Sorting High Singles..."},
    {HighNoMark, Option::NumberOfHighNoMarks, "HIGH NO MARK", "Sorting High No Marks..."},
    {UserField, Option::NumberOfUserDefined, "", "Sorting USER DEFINED..."},
});

constexpr ListLayout kEnhancedMixed = {
    .name_width = 17, .value_edge = 35, .enhanced = true, .pinfall_edge = 25, .strings_edge = 30};
constexpr ListLayout kEnhancedOneSex = {
    .name_width = 80, .value_edge = 55, .enhanced = true, .pinfall_edge = 32, .strings_edge = 43};

// Over the name, the pinfall, the strings and the average.
using Heads = std::array<std::string_view, 4>;

class BowlerLists {
 public:
  explicit BowlerLists(const SheetJob& job) : job_(job), sexes_(FindSexesPresent(job.league)) {}

  void Print() {
    if (job_.type == SheetType::ByTeam) PrintTeamRosters(job_, OrderOf(kAverages));
    for (const Pass& pass : BowlerPasses(job_.options)) {
      if (!IsListOff(job_.options, kAverages.length)) PrintAverageList(pass);
      for (const ListKind& kind : kHighLists) {
        if (!IsListOff(job_.options, kind.length)) PrintHighList(pass, kind);
      }
    }
  }

 private:
  void PrintAverageList(const Pass& pass) {
    SideBySide list = Gather(pass, kAverages);
    PrintTitles(list);
    if (job_.options.IsYes(Option::EnhancedAverages)) {
      // Two halves need the narrow layout. It is set before the heads, since `PrintHeads` takes
      // its columns from it.
      list.layout = sexes_.LadiesPresent && sexes_.MenPresent ? kEnhancedMixed : kEnhancedOneSex;
      PrintHeads(list, {"NAME", "PINFALL", "STRNG", "AVG"});
      PrintHeads(list, {"----", "-------", "-----", "---"});
    }
    PrintListEntries(job_, list);
    job_.sheet.EndLine();
  }

  void PrintHighList(const Pass& pass, const ListKind& kind) {
    const SideBySide list = Gather(pass, kind);
    job_.sheet.EndLine(2);
    PrintTitles(list);
    PrintListEntries(job_, list);
    job_.sheet.EndLine(kind.key == UserField ? 2 : 1);
  }

  void PrintTitles(const SideBySide& list) const {
    // Without men the titles move down by one line; that holds for a league with nobody in it as
    // well.
    if (!sexes_.MenPresent) job_.sheet.EndLine();
    PrintListTitles(job_.sheet, list);
  }

  void PrintHeads(const SideBySide& list, const Heads& heads) const {
    const auto write = [&](int column) {
      job_.sheet.WriteSheetItem(column, heads[0]);
      // Heads are placed by the right edges of their columns. With `kEnhancedMixed`, PINFALL
      // starts at 25 - 7 = 18 and STRNG at 30 - 4 = 26, both counted from the start of the half.
      job_.sheet.WriteSheetItem(column + list.layout.pinfall_edge - 7, heads[1]);
      job_.sheet.WriteSheetItem(column + list.layout.strings_edge - 4, heads[2]);
      job_.sheet.WriteSheetItem(column + list.layout.value_edge - 2, heads[3]);
    };
    if (sexes_.LadiesPresent) write(LadiesColumn);
    if (sexes_.MenPresent) write(list.RightColumn());
    job_.sheet.EndLine();
  }

  // A league with nobody in it yet gets the men's titles.
  SideBySide Gather(const Pass& pass, const ListKind& kind) {
    const std::string title =
        pass.Titled(kind.key == UserField ? job_.options.Text(Option::UserFieldTitle)
                                          : std::string(kind.title));
    SideBySide list{.key = kind.key};
    if (sexes_.LadiesPresent) list.left = Half{"LADIES " + title, Listed(pass, kind, "F")};
    if (sexes_.MenPresent || !list.left) {
      list.right = Half{"MENS " + title, Listed(pass, kind, "M")};
    }
    return list;
  }

  std::vector<const BowlerRecord*> Listed(const Pass& pass, const ListKind& kind,
                                          std::string_view sex) {
    // `kEverybody` becomes the number of slots, a limit that can't cut the list short.
    const Count most = job_.options.Text(kind.length) == kEverybody
                           ? job_.league.SlotCount()
                           : job_.options.Number(kind.length);
    std::vector<const BowlerRecord*> listed;
    for (const int slot : OrderOf(kind)) {
      if (std::ssize(listed) == most) break;
      const BowlerRecord& bowler = job_.league.BowlerRecords[slot];
      // A value of zero keeps a bowler off the list, so someone without a score there doesn't take
      // up one of the places.
      if (bowler.GetField(Sex) == sex && pass.Holds(bowler) &&
          LeadingDecimal(bowler.GetField(kind.key)) != 0 &&
          !IsLeftOutAsSpare(job_.options, bowler)) {
        listed.push_back(&bowler);
      }
    }
    return listed;
  }

  // Sorts once for all divisions. The slots themselves are kept in the order of the names.
  const BowlerOrder& OrderOf(const ListKind& kind) {
    // The index creates an empty order at the first call for a key; emptiness is the sign that it
    // hasn't been sorted yet.
    BowlerOrder& order = orders_[kind.key];
    if (order.empty()) {
      const bool by_name = kind.key == Average && job_.type == SheetType::ByName;
      if (!by_name) job_.announce(kind.sorting_message);
      order = SortBowlerIndex(job_.league, by_name ? LastName : kind.key);
      job_.announce("Printing...");
    }
    return order;
  }

  const SheetJob& job_;
  Sexes sexes_;
  // The references handed out by `OrderOf` stay good while other orders are added, because a
  // `std::map` doesn't move its elements.
  std::map<BowlerFieldNumber, BowlerOrder> orders_;
};

}  // namespace

void PrintBowlerLists(const SheetJob& job) { BowlerLists(job).Print(); }

}  // namespace pins::pintally
