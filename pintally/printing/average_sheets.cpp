/*
 * Leads the user through the questions for an average sheet or a database and prints the result.
 * SheetDialogue is a small state machine: Run keeps taking steps, each of which returns its
 * successor, until one returns Leave. The answers gather in format_, which goes from step to step
 * and finally fills the SheetJob that PrintSheet works from. A loaded format skips the questions
 * on type, device and options, while a database skips the options menu and has two questions of
 * its own.
 */
#include "pintally/printing/average_sheets.h"

#include "league/kit/errors.h"
#include "league/kit/hot_keys.h"
#include "league/kit/menu.h"
#include "league/kit/messages.h"
#include "league/print/printout.h"
#include "league/records/files.h"
#include "pintally/printing/print_formats.h"
#include "pintally/printing/print_options_menu.h"
#include "pintally/sheets/sheet.h"

namespace pins::pintally {
namespace {

constexpr std::string_view kModule = "PINSHEET";
constexpr std::string_view SheetFile = ".SHT";

// The questions that lead to a sheet. Each step returns the one that follows it.
class SheetDialogue {
 public:
  explicit SheetDialogue(State& state) : state_(state) {}

  void Run() {
    for (Step step = Step::StartOver; step != Step::Leave;) step = Take(step);
  }

 private:
  // Esc leads from the first two questions to Leave and from most later ones to StartOver. Leave
  // is never taken as a step, because Run stops on it.
  enum class Step { StartOver, OfferFormat, ChooseType, ChooseDevice, SetOptions, Print, Leave };

  Step Take(Step step) {
    switch (step) {
      case Step::StartOver: return StartOver();
      case Step::OfferFormat: return OfferFormat();
      case Step::ChooseType: return ChooseType();
      case Step::ChooseDevice: return ChooseDevice();
      case Step::SetOptions: return SetOptions();
      case Step::Print: return Print();
      default: return Step::Leave;
    }
  }

  Step StartOver() {
    state_.screen.HelpTopic = Topic::AverageSheets;
    // Starts from the league's own options, so changes made for an abandoned sheet are dropped.
    // Only this step resets them.
    format_.options = state_.league.ConfigLines;
    return Step::OfferFormat;
  }

  Step OfferFormat() {
    DrawSheetTypeMenu();
    // Cleared on each offer, or a format loaded for the previous sheet would make SetOptions skip
    // the editing of this one.
    format_loaded_ = false;
    const Answer answer = Confirm(state_, "Load Print Format? (Y/N):");
    if (answer.EscapeStatus) return Step::Leave;
    if (!answer.IsYes()) return Step::ChooseType;

    const Result<bool> loaded = LoadPrintFormat(state_, format_);
    // A failure has been shown by now, and the question is put again. Success without a format,
    // when the user names none, goes on to the sheet type instead.
    if (ShowFailure(loaded.error())) return Step::OfferFormat;
    format_loaded_ = *loaded;
    return format_loaded_ ? Step::SetOptions : Step::ChooseType;
  }

  Step ChooseType() {
    const Menu menu = DrawSheetTypeMenu();
    state_.screen.HelpTopic = Topic::SheetTypeMenu;
    ShowMessageBox(state_, "Select Sheet Type");
    const Selection selection = MenuSelect(state_, menu);
    if (selection.EscapeStatus) return Step::Leave;
    // Rows count from 0 and sheet types from 1, so the first row, by Average, gives 1 and Team
    // Database gives 5.
    format_.Choose(static_cast<SheetType>(selection.SelectedRow + 1));
    return Step::ChooseDevice;
  }

  Step ChooseDevice() {
    ClearWorkArea();
    const std::optional<OutputDevice> device = OutputDeviceMenu(state_);
    if (!device) return Step::StartOver;
    format_.Choose(*device);
    // A database gets its options in AskDatabaseOptions, just before printing.
    if (!IsDatabase(format_.type)) return Step::SetOptions;
    state_.screen.HelpTopic = Topic::SavePrintFormat;
    return Step::Print;
  }

  Step SetOptions() {
    // A loaded format is printed as it was saved, so its options are shown but not edited.
    if (format_loaded_) {
      ShowPrintOptions(state_, format_);
      return Step::Print;
    }
    EditPrintOptions(state_, format_);
    state_.screen.HelpTopic = Topic::SavePrintFormat;
    while (true) {
      const Answer answer = Confirm(state_, "Save Print Format? (Y/N):");
      if (answer.EscapeStatus) return Step::SetOptions;
      // Prints after a No, a successful save or a save without a name. After a failed save the
      // question returns, so the edited options are not lost. Esc above goes back to editing them.
      if (!answer.IsYes() || !ShowFailure(SavePrintFormat(state_, format_))) return Step::Print;
    }
  }

  Step Print() {
    // Holds the printing keys for this step alone; the earlier ones come back on every way out.
    const Scoped keys(state_.screen.hot_keys, kPrintingKeys);
    if (IsDatabase(format_.type) && !AskDatabaseOptions()) return Step::StartOver;
    if (!ReadyToPrint(state_, "Press 'Esc' to ABORT, any other to PRINT")) return Step::StartOver;
    const auto destination = AskDestination(state_, format_.device, "SHEET NAME:", SheetFile);
    if (!destination) return Step::StartOver;
    const auto printout = Printout::Open(state_, *destination, kModule);
    // Only the device is chosen again; the type and the options stay.
    if (!printout) return Step::ChooseDevice;
    // The next sheet does not pass through StartOver, so it begins with the options of this one.
    return Write(*printout) ? Step::OfferFormat : Step::Leave;
  }

  // False after Esc.
  bool AskDatabaseOptions() {
    const Answer divide = Confirm(state_, "Print by Divisions? (Y/N):");
    if (divide.EscapeStatus) return false;
    format_.SetUpDatabase(divide.IsYes(), state_.league.ConfigLines);
    const Answer omit = Confirm(state_, "Omit Blank Records? (Y/N):");
    omit_blank_records_ = omit.IsYes();
    return !omit.EscapeStatus;
  }

  // Returns whether the whole sheet arrived.
  bool Write(Printout& printout) {
    const League& league = state_.league;
    // The job refers to the league, the printout and this object instead of owning them, so it
    // must not outlive this call.
    SheetJob job = {.league = league,
                    .type = format_.type,
                    .options = format_.options,
                    .date = DateText(Now()),
                    .sheet = printout.sheet(),
                    .omit_blank_records = omit_blank_records_,
                    .stop_wanted = [&] { return EscapeWasPressed(state_); },
                    .announce = [&](std::string_view message) { printout.Announce(message); }};
    // The weekly records are read only when club scores are to be printed, as nothing else here
    // asks for them.
    if (format_.options.IsYes(Option::PrintClubScores)) {
      job.weeks = ReadRecords<BowlerWeekRecord>(league.File(BowlerYearlyStatsFile));
    }
    if (const Error error = PrintSheet(job); Failed(error)) {
      // The printout is closed before the error is shown, and the error is shown only if Close
      // returns true. Either way the dialogue ends.
      if (printout.Close()) ShowFailure(error);
      return false;
    }
    return printout.Finish(17, "Report Completed. Press 'Enter' to Continue.");
  }

  Menu DrawSheetTypeMenu() {
    ShowTitleBar(state_, "Average Sheets", WorkArea::Clear);
    return DrawMenuBox(state_, "   SHEET TYPE MENU  ",
                       {" 1) by Average      ", " 2) by Team         ", " 3) by Name         ",
                        " 4) Bowler Database ", " 5) Team Database   "});
  }

  // Returns whether there was one.
  bool ShowFailure(Error outcome) {
    return StatsErrorTrap(state_, outcome, kModule, ErrorMode::Show);
  }

  State& state_;
  PrintFormat format_;
  bool format_loaded_ = false;
  bool omit_blank_records_ = false;
};

}  // namespace

void PrintAverageSheets(State& state) { SheetDialogue(state).Run(); }

}  // namespace pins::pintally
