#include "pinsmith/panels/endings.h"

#include <cstdint>
#include <string>

#include "pinsmith/panels/editor.h"
#include "pinsmith/rules/entries.h"
#include "platform/input.h"
#include "platform/memory.h"
#include "platform/system.h"

namespace pins::pinsmith {
namespace {

// The lowest four hexadecimal digits.
void WriteHexWord(std::uintptr_t value) {
  std::string digits;
  for (const int shift : {12, 8, 4, 0}) digits += "0123456789ABCDEF"[value >> shift & 15];
  WriteOrdinary(digits);
}

void WriteWordLine(const std::string& label, const void* address) {
  WriteOrdinary(label + "$");
  WriteHexWord(reinterpret_cast<std::uintptr_t>(address));
  WriteOrdinaryLine();
}

void WritePointerLine(const std::string& label, const void* address) {
  if (!address) return WriteOrdinaryLine(label + "NIL");
  const auto value = reinterpret_cast<std::uintptr_t>(address);
  WriteOrdinary(label + "$");
  WriteHexWord(value >> 16);
  WriteOrdinary(":");
  WriteHexWord(value);
  WriteOrdinaryLine();
}

// Whatever this machine has no counterpart of is 0 or NIL.
void ShowDebugInfo(int error_number, const void* error_address) {
  WriteOrdinaryLine();
  WriteOrdinaryLine("Important Debug info");
  WriteOrdinaryLine(Repeat("-", 37));
  WriteOrdinaryLine("DOS Version:  " + SystemVersion());
  WriteOrdinaryLine("MemAvail   = " + IntegerText(FreeMemory()) + " bytes");
  WriteOrdinaryLine("MaxAvail   = " + IntegerText(FreeMemory()) + " bytes");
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
  WriteOrdinaryLine("ExitCode   = " + IntegerText(error_number));
  WritePointerLine("ErrorAddr  = ", error_address);
  WriteOrdinaryLine("RandSeed   = 0");
  WriteOrdinaryLine("FileMode   = 0");
  WriteOrdinaryLine("StackLimit = " + IntegerText(FreeStack()));
  WriteOrdinaryLine("InOutRes   = " + IntegerText(error_number));
  WriteOrdinaryLine("Test8087   = 0");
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
  WriteOrdinary(JoinLines({std::string(kProgramNotice), "", "Undetermined error in Pinsmith!",
                           "Please copy DEBUG information on next screen and contact author.",
                           "Whoever gave you this copy of Pinsmith can pass it on.", "", ""}));
  ReadEvent();
  const int number = static_cast<int>(error);
  ShowDebugInfo(number, __builtin_return_address(0));
  WriteOrdinaryLine("Run-time error " + IntegerText(number) + ".");
  EndProgram(static_cast<ExitCode>(number));
}

}  // namespace pins::pinsmith
