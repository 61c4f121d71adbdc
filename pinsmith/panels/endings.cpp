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

// Whatever this machine has no counterpart of, or a signal handler cannot find out, is 0 or NIL.
void ShowDebugInfo(int exit_code) {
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
  WriteNumberLine("ExitCode   = ", exit_code);
  WritePointerLine("ErrorAddr  = ", nullptr);
  WriteLine({"RandSeed   = 0"});
  WriteLine({"FileMode   = 0"});
  WriteLine({"StackLimit = 0"});
  WriteLine({"InOutRes   = 0"});
  WriteLine({"Test8087   = 0"});
}

// A run-time error, which here is a fault signal, ends the program with 128 and the signal's
// number. Its handler runs on a stack of its own, so the program's stack is not to be measured.
void ErrorExitHandler(int signal) {
  ShowRunTimeNotice();
  WaitForNextKey();
  ShowDebugInfo(128 + signal);
}

}  // namespace

void ExitWithMessage(std::string_view message, ExitCode code) {
  ClearOrdinary();
  if (!message.empty()) WriteOrdinary(JoinLines({std::string(message), ""}));
  WriteOrdinary(JoinLines({"Thank you for using Pinsmith!", std::string(kProgramNotice), ""}));
  EndProgram(code);
}

void ExitWithoutLeague(std::string_view name, Error error) {
  const std::string_view why =
      error == Error::InUse        ? " is being saved by another program."
      : error == Error::Unfinished ? "'s last save could not be finished."
      : error == Error::Scattered
          ? "'s files lie in more than one folder or under more than one name."
          : " was not found.";
  ExitWithMessage(std::string(name).append(why), ExitCode::Failure);
}

void FatalError(std::string_view message, Count number) {
  Beep();
  ClearOrdinary();
  WriteOrdinaryLine("Error:  " + std::string(message) + "  |  Number: " + IntegerText(number));
  WriteOrdinaryLine("Contact Author");
  EndProgram(ExitCode::Failure);
}

void ReportRunTimeFaults() {
  system_version = SystemVersion();
  ReportFaultsWith(ErrorExitHandler);
}

}  // namespace pins::pinsmith
