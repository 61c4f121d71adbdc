#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "league/kit/state.h"
#include "league/print/output_dialogue.h"
#include "league/print/sheet_writer.h"
#include "platform/output.h"
#include "platform/scoped.h"

namespace pins {

// One run of sheets on its way to the printer, a file or the screen.
//
// Where the caller has switched on `kPrintingKeys`, F9 holds it between two lines. A failure is
// shown in the error box, in the name of `module`, when the printout is opened or finished.
class Printout {
 public:
  // Null when the destination cannot be opened.
  static std::unique_ptr<Printout> Open(State& state, const Destination& destination,
                                        std::string_view module);

  Printout(State& state, OutputDevice device, std::unique_ptr<Output> output,
           std::string_view module);

  SheetWriter& sheet() { return sheet_; }

  // Shows a progress message, unless the sheet itself is on the screen.
  void Announce(std::string_view message);

  // The form feed, on the printer and where the league wants one.
  void EjectPage();

  // Closes the destination and returns whether everything arrived. On the screen, the completion
  // text follows an empty line, at this column, and waits for Enter.
  [[nodiscard]] bool Finish(int column, std::string_view completion_text);
  // The same without the completion text, for a run that breaks off.
  [[nodiscard]] bool Close();

 private:
  void AfterLine();

  State& state_;
  bool on_screen_;
  bool on_printer_;
  std::unique_ptr<Output> output_;
  std::string_view module_;
  SheetWriter sheet_;
  std::chrono::steady_clock::time_point next_look_;  // At the first line already.

  // Nothing may draw while the sheet is on the screen: that would bring the full screen back.
  Scoped<bool> clock_;
  Scoped<HotKeys> hot_keys_;
};

}  // namespace pins
