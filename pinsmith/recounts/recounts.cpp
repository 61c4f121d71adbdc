/*
 * Counts the totals of teams or bowlers again from their weekly records, for a single owner over
 * all weeks or for many within a range of dates. Both ways first read a `Season`, and when that
 * fails they return before any record is changed. `RangedStatistics` gets the dates and the output
 * from the report dialog, lets `CountRange` do the counting and then shows the results. The `Side`
 * parameter supplies the record types, the weekly file and the form, so teams and bowlers share
 * this code.
 */
#include "pinsmith/recounts/recounts.h"

#include "league/records/groups.h"
#include "pinsmith/form/form_view.h"
#include "pinsmith/panels/screens.h"
#include "pinsmith/recounts/report_dialog.h"
#include "pinsmith/rules/reports.h"
#include "toolkit/dialogs.h"

namespace pins::pinsmith {
namespace {

// What a count is made from.
template <typename Side>
struct Season {
  // The start of each count, with no weeks added yet. For a side that has point values it carries
  // them.
  typename Side::Totals empty_totals;
  std::vector<typename Side::Week> weeks;
};

template <typename Side>
std::optional<Season<Side>> ReadSeason(const Editor& editor) {
  typename Side::Totals totals;
  // Decided at compile time: only a side whose totals have `values` needs the config file, and the
  // other can be counted without it.
  if constexpr (requires { totals.values; }) {
    const Result<std::vector<std::string>> lines = ReadLines(editor.File(LeagueConfigFile));
    if (!lines) {
      ShowMissingFile("Config file not found", 27);
      return std::nullopt;
    }
    totals.values = PointValuesOf(*lines);
  }
  auto weeks = ReadRecords<typename Side::Week>(editor.File(Side::kWeekFile));
  if (!weeks) {
    ShowMissingFile(kWeeksNotFound);
    return std::nullopt;
  }
  return Season<Side>{totals, std::move(*weeks)};
}

// Writes the report, and gives the owners it covers with their totals of the range.
template <typename Side, typename Owner = typename Side::Owner>
std::vector<Owner> CountRange(const Editor& editor, const Season<Side>& season,
                              const ReportRequest& request, std::span<Owner> owners) {
  ProcessingBox processing(editor, "Updating");
  std::optional<ReportWriter> report;
  if (request.output) report.emplace(*request.output, request.range);

  // The weeks are grouped once, before the loop, so that the whole file need not be searched again
  // for each owner.
  const Groups<typename Side::Week> by_owner(season.weeks, IdentityOf);
  std::vector<Owner> results;
  for (Owner& owner : owners) {
    // The first owner is counted even when its slot is empty, because `results` is still empty
    // then. For an empty slot, a filled one and another empty one, the first two are counted and
    // the third is skipped.
    if (!results.empty() && owner.IsEmptySlot()) continue;
    const auto weeks = WeeksWithin(request.range, by_owner.Of(IdentityOf(owner)));
    if (report) report->Write(owner, weeks, season.empty_totals);
    results.push_back(Recounted(owner, weeks, season.empty_totals));
    // Comes after the report and the count, which both need the owner as it was. With other
    // destinations the owners stay unchanged.
    if (request.destination == Destination::ActualRecord) owner = results.back();
    processing.AdvanceProgress();
  }
  CloseReport(request);
  return results;
}

}  // namespace

template <typename Side>
void RecalculateTotals(const Editor& editor, typename Side::Owner& owner) {
  const std::optional<Season<Side>> season = ReadSeason<Side>(editor);
  if (!season) return;
  const ProcessingBox processing(editor, "Updating");
  owner = Recounted(owner, WeeksOf(owner, season->weeks), season->empty_totals);
}

template <typename Side>
bool RangedStatistics(const Editor& editor, std::span<typename Side::Owner> owners) {
  const SavedScreen covered;
  const std::optional<ReportRequest> request = AskReportRange(editor, Side::kReports);
  if (!request) return false;
  const std::optional<Season<Side>> season = ReadSeason<Side>(editor);
  if (!season) return false;

  auto results = CountRange(editor, *season, *request, owners);
  // `owners` must not be empty, or `resize` would make up a blank record to show. If a report was
  // wanted but its output could not be opened, `output` is null and the results are all shown, one
  // box after another.
  const bool stored = request->destination == Destination::ActualRecord;
  // Where the results have gone somewhere else, the first stands for all.
  if (stored || request->output) results.resize(1);
  for (const auto& result : results) ShowRangedTotals<Side>(result, Side::kReports.totals_title);
  return stored;
}

template <typename Side>
void ShowRangedTotals(const typename Side::Owner& owner, std::string_view title) {
  const SavedScreen covered;
  DrawFormBox(Side::kForm, title, kBlackOnCyan);
  DrawFormFields(Side::kForm, owner, kBlackOnCyan);
  WaitAnyKey(kReversed);
}

// The template bodies are in this file alone, so other files can link only to the versions named
// here. A further side needs its own three lines.
template void RecalculateTotals<TeamSide>(const Editor&, TeamRecord&);
template void RecalculateTotals<BowlerSide>(const Editor&, BowlerRecord&);
template bool RangedStatistics<TeamSide>(const Editor&, std::span<TeamRecord>);
template bool RangedStatistics<BowlerSide>(const Editor&, std::span<BowlerRecord>);
template void ShowRangedTotals<TeamSide>(const TeamRecord&, std::string_view);
template void ShowRangedTotals<BowlerSide>(const BowlerRecord&, std::string_view);

}  // namespace pins::pinsmith
