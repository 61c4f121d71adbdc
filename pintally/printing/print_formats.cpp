/*
 * Loads and saves print formats as files in the league's directory, with names asked from the
 * user. Both ways build the path with FormatPath, so a saved format is found again under the same
 * name.
 */
#include "pintally/printing/print_formats.h"

#include "league/kit/file_picker.h"
#include "league/kit/messages.h"
#include "league/records/files.h"

namespace pins::pintally {
namespace {

Answer AskFormatName(State& state) {
  return Ask(state, "Format Name:", kLongestFileName, InputMode::FileName);
}

std::string FormatPath(const State& state, std::string_view name) {
  return FilePath(state.league.LeaguePath, name, PrintFormatFile);
}

}  // namespace

Result<bool> LoadPrintFormat(State& state, PrintFormat& format) {
  const Answer answer = AskFormatName(state);
  if (answer.EscapeStatus) return false;
  // An empty answer opens the list of saved formats instead. If that gives no name either, the
  // load ends as false, which is not an error.
  const std::string name =
      answer.InputText.empty() ? DiskDir(state, PrintFormatFile) : answer.InputText;
  if (name.empty()) return false;

  const Result<std::vector<std::string>> items = ReadItems(FormatPath(state, name));
  if (!items) return items.error();
  ShowMessageBox(state, ("LOADING: " + name).append(PrintFormatFile));
  if (const Error error = ParsePrintFormat(*items, format); Failed(error)) return error;
  return true;
}

Error SavePrintFormat(State& state, const PrintFormat& format) {
  while (true) {
    const Answer name = AskFormatName(state);
    // Giving no name counts as success, so the caller goes on without a saved file.
    if (name.IsWithheld()) return Error::None;
    const std::string path = FormatPath(state, name.InputText);
    // A name in use is refused and asked again, so saving does not replace an earlier format.
    if (!FileExists(path)) {
      ShowMessageBox(state, ("Saving: " + name.InputText).append(PrintFormatFile));
      return ReplaceFile(path, PrintFormatText(format));
    }
    Acknowledge(state, "DUPLICATE FORMAT NAME! Press 'Enter'.", Tone::Error);
  }
}

}  // namespace pins::pintally
