/*
 * Keeps the choices for one printout consistent and turns them into the lines of a format file and
 * back. The Choose methods store a sheet type or device and switch off what it rules out, and
 * Allows tells which options still matter. PrintFormatText and ParsePrintFormat both follow the
 * order of kPrintOptions, so a row moved or inserted there changes how saved files are read.
 */
#include "pintally/sheets/print_format.h"

#include <algorithm>

namespace pins::pintally {
namespace {

bool AllListsAreOff(const PrintOptionList& options) {
  // Options of another kind pass the test, so that only the list lengths decide.
  return std::ranges::all_of(kPrintOptions, [&](const OptionInfo& row) {
    return row.kind != OptionKind::ListLength || IsListOff(options, row.option);
  });
}

// Whether the number is one of an enumeration that counts from 1 to `last`.
template <typename Enum>
bool IsUpTo(Count number, Enum last) {
  return number >= 1 && number <= static_cast<Count>(last);
}

}  // namespace

bool IsListOff(const PrintOptionList& options, Option length) {
  // The text for everybody is tested first, so that it is never judged by its numeric value.
  return options.Text(length) != kEverybody && LeadingDecimal(options.Text(length)) == 0;
}

void PrintFormat::Choose(SheetType chosen) {
  type = chosen;
  // Going back to another type does not bring the two options below back; they keep the values set
  // here.
  if (type != SheetType::ByTeam) return;
  options.Set(Option::NumberOfAverages, "0");
  options.Set(Option::EnhancedAverages, "N");
}

void PrintFormat::Choose(OutputDevice chosen) {
  device = chosen;
  if (device != OutputDevice::Printer) options.Set(Option::EjectPageWhenDone, "N");
}

void PrintFormat::SetUpDatabase(bool by_division, const Options& league_options) {
  options.Set(Option::PrintByDivision, by_division ? "Y" : "N");
  // Call Choose for the device first: for anything but the printer, the "N" it has set is left
  // alone here.
  if (device != OutputDevice::Printer) return;
  options.Set(Option::EjectPageWhenDone, league_options.Text(Option::EjectPageWhenDone));
}

bool PrintFormat::Allows(Option option) const {
  const bool by_team = type == SheetType::ByTeam;
  switch (option) {
    case Option::NumberOfAverages: return !by_team;
    case Option::EnhancedAverages: return !by_team && !IsListOff(options, Option::NumberOfAverages);
    // The team rosters leave out spares as well, so by team this option counts even when every
    // list is off.
    case Option::PrintSpareBowlers: return by_team || !AllListsAreOff(options);
    case Option::EnhancedTeamStandings: return !options.IsNo(Option::PrintTeamStandings);
    case Option::EjectPageWhenDone: return device == OutputDevice::Printer;
    default: return true;
  }
}

std::string PrintFormatText(const PrintFormat& format) {
  // The type is saved counting from 0 and the device as it is: ByAverage is written as 0,
  // TeamDatabase as 4. ParsePrintFormat adds the 1 again.
  std::vector<std::string> lines = {PrintForm(static_cast<Count>(format.type) - 1),
                                    PrintForm(static_cast<Count>(format.device))};
  for (const OptionInfo& row : kPrintOptions) lines.push_back(format.options.Text(row.option));
  return JoinLines(lines);
}

Error ParsePrintFormat(const std::vector<std::string>& items, PrintFormat& format) {
  if (items.size() < 2) return Error::PastEnd;
  const Count type = LeadingNumber(items[0]) + 1;
  const Count device = LeadingNumber(items[1]);
  // Both numbers are checked before either is stored, so BadData leaves the format untouched. A
  // type of 5 in the file becomes 6 and is refused.
  if (!IsUpTo(type, SheetType::TeamDatabase) || !IsUpTo(device, OutputDevice::Screen)) {
    return Error::BadData;
  }
  format.type = static_cast<SheetType>(type);
  format.device = static_cast<OutputDevice>(device);

  auto item = items.begin() + 2;
  for (const OptionInfo& row : kPrintOptions) {
    if (item == items.end()) return Error::PastEnd;
    format.options.Set(row.option, TrimRight(*item++));
  }
  return Error::None;
}

}  // namespace pins::pintally
