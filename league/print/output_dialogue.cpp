/*
 * Asks for an output device and, for the disk, a file to write to. The caller passes the chosen
 * device to AskDestination, which has a question only for the disk. Nothing is opened or written
 * here: the answer goes back as a Destination.
 */
#include "league/print/output_dialogue.h"

#include "league/kit/drawing.h"
#include "league/kit/hot_keys.h"
#include "league/kit/menu.h"
#include "league/kit/messages.h"
#include "platform/files.h"

namespace pins {

std::optional<OutputDevice> OutputDeviceMenu(State& state) {
  const Menu menu =
      DrawMenuBox(state, "    OUTPUT MENU     ",
                  {" 1) Printer         ", " 2) Disk Drive      ", " 3) Screen          "});
  FillBackground(10, 12);
  state.screen.HelpTopic = Topic::OutputMenu;
  ShowMessageBox(state, "Select Output Device");
  const Selection selection = MenuSelect(state, menu);
  // Reset before Esc is looked at, so that both ways out leave the general topic behind.
  state.screen.HelpTopic = Topic::General;
  if (selection.EscapeStatus) return std::nullopt;
  // Rows count from 0 and devices from 1, so the menu's lines must keep the order of OutputDevice:
  // row 1 is Disk, 2.
  return static_cast<OutputDevice>(selection.SelectedRow + 1);
}

bool ReadyToPrint(State& state, std::string_view message) {
  ShowMessageBox(state, message);
  return WaitForKey(state) != Key::Escape;
}

std::optional<Destination> AskDestination(State& state, OutputDevice device,
                                          std::string_view prompt, std::string_view extension) {
  if (device != OutputDevice::Disk) return Destination{device};
  while (true) {
    const Answer name = Ask(state, prompt, kLongestFileName, InputMode::FileName);
    if (name.IsWithheld()) return std::nullopt;
    const std::string path =
        FilePath(state.league.LeaguePath, UpperCase(name.InputText), extension);
    // A new file needs no confirmation. Any answer but yes for an existing one leads back to the
    // question for a name, not out of the dialogue.
    if (!FileExists(path) ||
        Confirm(state, "SHEET EXISTS! OK to APPEND it? (Y/N):", Tone::Error).IsYes()) {
      return Destination{device, path};
    }
  }
}

}  // namespace pins
