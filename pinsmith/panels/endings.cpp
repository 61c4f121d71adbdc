#include "pinsmith/panels/endings.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "pinsmith/panels/editor.h"
#include "pinsmith/rules/entries.h"
#include "platform/input.h"
#include "platform/memory.h"
#include "platform/system.h"

namespace pins::pinsmith {
namespace {

// A run-time error may be a fault, whose report runs in a signal handler. So these lines are
// written piece by piece, and take no memory.

using Digits = std::array<char, 24>;

std::string_view Decimal(std::int64_t value, Digits& digits) {
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

// The lowest four hexadecimal digits.
std::string_view HexWord(std::uintptr_t value, Digits& digits) {
  for (int i = 0; i < 4; ++i) digits[i] = "0123456789ABCDEF"[value >> (12 - 4 * i) & 15];
  return {digits.data(), 4};
}

void WriteLine(std::initializer_list<std::string_view> pieces = {}) {
  for (const std::string_view piece : pieces) WriteOrdinaryAscii(piece);
  WriteOrdinaryAscii(kLineEnd);
}

void WriteNumberLine(std::string_view label, std::int64_t value, std::string_view unit = "") {
  Digits digits{};
  WriteLine({label, Decimal(value, digits), unit});
}

void WriteWordLine(std::string_view label, const void* address) {
  Digits digits{};
  WriteLine({label, "$", HexWord(reinterpret_cast<std::uintptr_t>(address), digits)});
}

void WritePointerLine(std::string_view label, const void* address) {
  if (!address) return WriteLine({label, "NIL"});
  const auto value = reinterpret_cast<std::uintptr_t>(address);
  Digits segment{};
  Digits offset{};
  WriteLine({label, "$", HexWord(value >> 16, segment), ":", HexWord(value, offset)});
}

// Found at the start, since a fault report cannot.
std::string system_version;

void ShowRunTimeNotice() {
  constexpr std::array<std::string_view, 7> kLines = {
      kProgramNotice,
      "",
      "Undetermined error in Pinsmith!",
      "Please copy DEBUG information on next screen and contact author.",
      "Whoever gave you this copy of Pinsmith can pass it on.",
      "",
      ""};
  for (const std::string_view line : kLines) WriteLine({line});
}

struct RunTimeState {
  int exit_code = 0;
  int in_out_result = 0;
  const void* error_address = nullptr;
  std::int64_t free_stack = 0;
};

// Whatever this machine has no counterpart of is 0 or NIL.
void ShowDebugInfo(const RunTimeState& state) {
  WriteLine();
  WriteLine({"Important Debug info"});
  WriteLine({"-------------------------------------"});
  WriteLine({"DOS Version:  ", system_version});
  WriteNumberLine("MemAvail   = ", FreeMemory(), " bytes");
  WriteNumberLine("MaxAvail   = ", FreeMemory(), " bytes");
  WriteWordLine("PrefixSeg  = ", nullptr);
  WriteWordLine("CSeg       = ", nullptr);
  WriteWordLine("DSeg       = ", nullptr);
  WriteWordLine("SSeg       = ", nullptr);
  WriteWordLine("SPtr       = ", __builtin_frame_address(0));
  WritePointerLine("HeapOrg    = ", nullptr);
  WritePointerLine("HeapPtr    = ", nullptr);
  WritePointerLine("HeapEnd    = ", nullptr);
  WritePointerLine("FreeList   = ", nullptr);
  WritePointerLine("HeapError  = ", nullptr);
  WritePointerLine("ExitProc   = ", nullptr);
  WriteNumberLine("ExitCode   = ", state.exit_code);
  WritePointerLine("ErrorAddr  = ", state.error_address);
  WriteLine({"RandSeed   = 0"});
  WriteLine({"FileMode   = 0"});
  WriteNumberLine("StackLimit = ", state.free_stack);
  WriteNumberLine("InOutRes   = ", state.in_out_result);
  WriteLine({"Test8087   = 0"});
}

// A signal ends the program with 128 and its number. Its handler runs on a stack of its own, so the
// program's stack is not to be measured.
void ReportFault(int signal) {
  ShowRunTimeNotice();
  WaitForNextKey();
  ShowDebugInfo({.exit_code = 128 + signal});
}

}  // namespace

void ExitWithMessage(std::string_view message, ExitCode code) {
  ClearOrdinary();
  if (!message.empty()) WriteOrdinary(JoinLines({std::string(message), ""}));
  WriteOrdinary(JoinLines({"Thank you for using Pinsmith!", std::string(kProgramNotice), ""}));
  RemoveHelpPages();
  EndProgram(code);
}

void ExitWithoutLeague(std::string_view name) {
  ExitWithMessage(std::string(name) + " was not found.", ExitCode::Failure);
}

void FatalError(std::string_view message, Count number) {
  Beep();
  ClearOrdinary();
  WriteOrdinaryLine("Error:  " + std::string(message) + "  |  Number: " + IntegerText(number));
  WriteOrdinaryLine("Contact Author");
  EndProgram(ExitCode::Failure);
}

void ErrorExitHandler(Error error) {
  FlushKeyboard();
  ClearOrdinary();
  ShowRunTimeNotice();
  ReadEvent();
  const int number = static_cast<int>(error);
  ShowDebugInfo({.exit_code = number,
                 .in_out_result = number,
                 .error_address = __builtin_return_address(0),
                 .free_stack = FreeStack()});
  WriteOrdinaryLine("Run-time error " + IntegerText(number) + ".");
  EndProgram(static_cast<ExitCode>(number));
}

void ReportRunTimeFaults() {
  system_version = SystemVersion();
  ReportFaultsWith(ReportFault);
}

}  // namespace pins::pinsmith
