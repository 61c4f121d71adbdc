/*
 * Runs the dialogue for one kind of sheet, going round again for as long as a run answers
 * Next::OutputMenu. OfferSheets first makes sure that the weekly file opens, then OfferOneRun
 * collects a device, a job and a destination in that order. The job is built before any output
 * exists, and Print calls it only once the file has been read and the printout is open.
 */
#include "pinlore/sheet_run.h"

#include "league/kit/errors.h"
#include "league/kit/hot_keys.h"
#include "league/kit/menu.h"
#include "league/kit/messages.h"

namespace pins::pinlore {
namespace {

enum class Next { OutputMenu, MainMenu };

bool CanOpen(const League& league, const WeeklyFile& file) {
  // Asks for no bytes at offset 0, so this tests whether the file opens without loading it.
  return static_cast<bool>(ReadFilePart(league.File(file.extension), 0, 0));
}

Job AskJob(State& state, const SheetKind& kind) {
  FillBackground(3, 11);
  const Menu menu = DrawMenuBox(state, "   SELECTION MENU   ", kind.choices);
  state.screen.HelpTopic = kind.selection_topic;
  ShowMessageBox(state, "Select Sheet Type");
  const Selection selection = MenuSelect(state, menu);
  // The empty job makes OfferOneRun leave for the main menu, and the topic stays that of the
  // selection.
  if (selection.EscapeStatus) return {};
  state.screen.HelpTopic = kind.topic;
  return kind.ask_job(state, selection.SelectedRow);
}

Next Print(State& state, const SheetKind& kind, const Job& job, const Destination& destination) {
  const WeeklyFile& file = kind.weekly_file;
  // The file is read again for each run, so a failure after the check in OfferSheets still ends up
  // here.
  const Result<std::string> weekly_bytes = ReadFile(state.league.File(file.extension));
  if (StatsErrorTrap(state, weekly_bytes.error(), kind.module, ErrorMode::Show)) {
    if (file.waits_after_failed_open && !CanOpen(state.league, file)) WaitForEnter(state);
    return Next::MainMenu;
  }

  const bool on_printer = destination.device == OutputDevice::Printer;
  const Scoped keys(state.screen.hot_keys, kPrintingKeys);
  const std::unique_ptr<Printout> printout = Printout::Open(state, destination, kind.module);
  if (!printout) return on_printer ? Next::OutputMenu : Next::MainMenu;

  printout->Announce("Printing ...");
  // The job sees the bytes through a view into weekly_bytes, so it must not keep that view after
  // it returns.
  job({*printout, *weekly_bytes});
  printout->EjectPage();
  return printout->Finish(15, kind.completion_text) ? Next::OutputMenu : Next::MainMenu;
}

Next OfferOneRun(State& state, const SheetKind& kind) {
  ShowTitleBar(state, kind.title, WorkArea::Clear);
  const std::optional<OutputDevice> device = OutputDeviceMenu(state);
  if (!device) return Next::MainMenu;
  const Job job = AskJob(state, kind);
  if (!job || !ReadyToPrint(state, "'Esc' to Abort, any other to Print")) return Next::MainMenu;
  const std::optional<Destination> destination =
      AskDestination(state, *device, "Sheet Name:", kind.sheet_extension);
  return destination ? Print(state, kind, job, *destination) : Next::OutputMenu;
}

}  // namespace

void OfferSheets(State& state, const SheetKind& kind) {
  if (!CanOpen(state.league, kind.weekly_file)) {
    Acknowledge(state, state.league.LeagueName + std::string(kind.weekly_file.missing_text),
                Tone::Error);
    return;
  }
  while (OfferOneRun(state, kind) == Next::OutputMenu) continue;
}

}  // namespace pins::pinlore
