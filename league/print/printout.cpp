#include "league/print/printout.h"

#include "league/kit/errors.h"
#include "league/kit/hot_keys.h"
#include "league/kit/messages.h"
#include "league/records/files.h"

namespace pins {
namespace {

// How often the keyboard is looked at: a pause key takes effect at once, to the eye.
constexpr auto kTimeBetweenLooks = std::chrono::milliseconds(200);

OpenedOutput OpenOutput(const Destination& destination) {
  if (destination.device == OutputDevice::Printer) return OpenPrinter();
  if (destination.device == OutputDevice::Disk) return OpenSheetFile(destination.path);
  Display().Clear();
  return OpenScreenOutput();
}

}  // namespace

std::unique_ptr<Printout> Printout::Open(State& state, const Destination& destination,
                                         std::string_view module) {
  OpenedOutput output = OpenOutput(destination);
  if (StatsErrorTrap(state, output.error(), module, ErrorMode::Show)) return nullptr;
  return std::make_unique<Printout>(state, destination.device, std::move(*output), module);
}

Printout::Printout(State& state, OutputDevice device, std::unique_ptr<Output> output,
                   std::string_view module)
    : state_(state),
      on_screen_(device == OutputDevice::Screen),
      on_printer_(device == OutputDevice::Printer),
      output_(std::move(output)),
      module_(module),
      sheet_(*output_, [this] { AfterLine(); }),
      clock_(state.screen.clock_running, state.screen.clock_running && !on_screen_),
      hot_keys_(state.screen.hot_keys, on_screen_ ? HotKeys{.pause = state.screen.hot_keys.pause}
                                                  : state.screen.hot_keys) {}

void Printout::Announce(std::string_view message) {
  if (!on_screen_) ShowMessageBox(state_, message);
}

void Printout::EjectPage() {
  if (on_printer_ && state_.league.ConfigLines.IsYes(Option::EjectPageWhenDone)) sheet_.EjectPage();
}

bool Printout::Finish(int column, std::string_view completion_text) {
  if (on_screen_) {
    sheet_.EndLine();
    sheet_.WriteSheetItem(column, completion_text);
    output_->Flush();
    WaitForEnter(state_);
    sheet_.EndLine();
  }
  return Close();
}

bool Printout::Close() {
  Refresh();  // The printer may take its time.
  return !StatsErrorTrap(state_, output_->Close(), module_, ErrorMode::Show);
}

// The lines so far are passed on first, so that a pause holds back only what is still to come.
void Printout::AfterLine() {
  const auto now = std::chrono::steady_clock::now();
  if (now < next_look_) return;
  next_look_ = now + kTimeBetweenLooks;
  if (on_printer_) Refresh();  // It may keep us waiting.
  output_->Flush();
  RefreshWhileBusy();
  ServePauseKey(state_);
}

}  // namespace pins
