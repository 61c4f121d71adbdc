/*
 * Asks for the dates of a report and where it should go, opens that output and later closes it.
 * `AskReportRange` puts the questions in order and hands over a `ReportRequest`, which owns the
 * open output. The caller writes to it and then passes the same request to `CloseReport`, which
 * tells of a failed end.
 */
#include "pinsmith/recounts/report_dialog.h"

#include "league/records/files.h"
#include "pinsmith/panels/date_dialogs.h"
#include "pinsmith/panels/screens.h"
#include "toolkit/dialogs.h"

namespace pins::pinsmith {
namespace {

constexpr int kLongestReportName = 12;

void ShowFailure(Destination destination) {
  destination == Destination::Printer ? ShowPrinterError() : ShowDiskError();
}

Destination AskDestination(const Editor& editor, const ReportMenu& menu) {
  const MenuChoice choice = MenuRun({.at = menu.at,
                                     .width = menu.width,
                                     .title = "Select Output",
                                     .colours = editor.InScheme(kCyanMenu, kMonochromeMenu),
                                     .items = ItemsOf(menu.destinations)});
  // Leaving the menu without a choice counts as choosing its last entry, so the list must not be
  // empty and its order matters.
  return (choice.Chosen() ? menu.destinations[choice.index] : menu.destinations.back()).meaning;
}

// The field starts with the league directory. Where that would leave no room for a name, the
// directory goes without saying.
std::optional<std::string> AskReportFile(const std::string& directory) {
  // Were the limit 40, a directory of 28 characters would still fit and one of 29 would not.
  const bool fits = Length(directory) + kLongestReportName <= PathBox::kMaxLength;
  const FieldAnswer answer =
      AskPath({.top_row = 10, .title = "Enter output filename"}, fits ? directory : "");
  if (answer.Escaped()) return std::nullopt;
  // A name with a backslash or colon says itself where it belongs. Where the field started empty,
  // "JAN.TXT" gets the league directory in front, but "A:JAN.TXT" is taken as typed.
  const bool bare = answer.text.find_first_of("\\:") == std::string::npos;
  return !fits && bare ? directory + answer.text : answer.text;
}

// No output and no error where no report is wanted.
OpenedOutput OpenDestination(const Editor& editor, const ReportMenu& menu, Destination where) {
  if (where == Destination::Printer) return OpenPrinter();
  if (where == Destination::UsualFile) {
    return OpenSheetFile(editor.EditorLeaguePath + std::string(menu.usual_file));
  }
  if (where != Destination::NamedFile) return Error::None;
  const std::optional<std::string> path = AskReportFile(editor.EditorLeaguePath);
  // Esc at the file name gives the same as a destination without a report, so the request goes on
  // with no output.
  return path ? OpenSheetFile(*path) : Error::None;
}

}  // namespace

std::optional<ReportRequest> AskReportRange(const Editor& editor, const ReportMenu& menu) {
  const std::optional<DateRange> range = AskDateRange();
  if (!range) return std::nullopt;

  const SavedScreen covered;
  const Destination destination = AskDestination(editor, menu);
  // Checked before anything is opened, so giving up here leaves no file behind.
  if (destination == Destination::Nowhere) return std::nullopt;
  OpenedOutput output = OpenDestination(editor, menu, destination);
  // A failure is told but does not stop the request: it goes back with its destination and a null
  // output, and the count still takes place.
  if (!output) ShowFailure(destination);
  return ReportRequest{*range, destination, std::move(*output)};
}

void CloseReport(const ReportRequest& request) {
  if (request.output && Failed(request.output->Close())) ShowFailure(request.destination);
}

}  // namespace pins::pinsmith
