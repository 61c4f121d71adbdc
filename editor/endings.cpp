/*
 * Ends the program in one of several ways: with a farewell, with a short error text, or with a
 * page of debug figures. Each way clears the ordinary screen, writes its text there and passes an
 * exit code to EndProgram last.
 */
#include "editor/endings.h"

#include <cstdint>
#include <string>

#include "editor/editor.h"
#include "editor/totals/entries.h"
#include "platform/input.h"
#include "platform/memory.h"
#include "platform/system.h"

namespace pins::editor {
namespace {

// The lowest four hexadecimal digits.
std::string HexWord(std::uintptr_t value) {
  std::string digits;
  // The shift binds tighter than the mask, so each turn takes one digit, the highest first. Higher
  // digits are dropped: 0x12345 gives "2345".
  for (const int shift : {12, 8, 4, 0}) digits += "0123456789ABCDEF"[value >> shift & 15];
  return digits;
}

std::string WordText(const void* address) {
  return "$" + HexWord(reinterpret_cast<std::uintptr_t>(address));
}

std::string PointerText(const void* address) {
  if (!address) return "NIL";
  const auto value = reinterpret_cast<std::uintptr_t>(address);
  // Shows the lowest 32 bits as two words: 0x12345678 gives "$1234:5678".
  return "$" + HexWord(value >> 16) + ":" + HexWord(value);
}

void WriteDebugLine(std::string_view label, const std::string& value) {
  // The padding puts the equals signs in one column.
  WriteOrdinaryLine(LeftAligned(label, 11) + "= " + value);
}

// Whatever this machine has no counterpart of is 0 or NIL.
void ShowDebugInfo(int error_number, const void* error_address) {
  WriteOrdinary(
      JoinLines({"", "Important Debug info", Repeat("-", 37), "DOS Version:  " + SystemVersion()}));
  for (const char* label : {"MemAvail", "MaxAvail"}) {
    WriteDebugLine(label, IntegerText(FreeMemory()) + " bytes");
  }
  for (const char* label : {"PrefixSeg", "CSeg", "DSeg", "SSeg"}) {
    WriteDebugLine(label, WordText(nullptr));
  }
  // The address of the current stack frame, of which the lowest 16 bits are shown.
  WriteDebugLine("SPtr", WordText(__builtin_frame_address(0)));
  for (const char* label : {"HeapOrg", "HeapPtr", "HeapEnd", "FreeList", "HeapError", "ExitProc"}) {
    WriteDebugLine(label, PointerText(nullptr));
  }
  WriteDebugLine("ExitCode", IntegerText(error_number));
  WriteDebugLine("ErrorAddr", PointerText(error_address));
  WriteDebugLine("RandSeed", "0");
  WriteDebugLine("FileMode", "0");
  WriteDebugLine("StackLimit", IntegerText(FreeStack()));
  WriteDebugLine("InOutRes", IntegerText(error_number));
  WriteDebugLine("Test8087", "0");
}

}  // namespace

void ExitWithMessage(std::string_view message, ExitCode code) {
  ClearOrdinary();
  // With no message the farewell starts at the top, without an empty line before it.
  if (!message.empty()) WriteOrdinary(JoinLines({std::string(message), ""}));
  WriteOrdinary(JoinLines({"Thank you for using Pinsmith!", std::string(kProgramNotice), ""}));
  RemoveHelpPages();
  EndProgram(code);
}

void ExitWithoutLeague(std::string_view name) {
  ExitWithMessage(std::string(name) + " was not found.", ExitCode::Failure);
}

// The number is only printed. The exit code is Failure whatever it is, while ErrorExitHandler
// exits with the number itself.
void FatalError(std::string_view message, Count number) {
  Beep();
  ClearOrdinary();
  WriteOrdinaryLine("Error:  " + std::string(message) + "  |  Number: " + IntegerText(number));
  WriteOrdinaryLine("Contact Author");
  EndProgram(ExitCode::Failure);
}

void ErrorExitHandler(Error error) {
  // Drops keys typed before the error. Otherwise one of them would satisfy ReadEvent below, and
  // the notice would be gone before anyone had read it.
  FlushKeyboard();
  ClearOrdinary();
  WriteOrdinary(JoinLines({std::string(kProgramNotice), "", "Undetermined error in Pinsmith!",
                           "Please copy DEBUG information on next screen and contact author.",
                           "Whoever gave you this copy of Pinsmith can pass it on.", "", ""}));
  ReadEvent();
  const int number = static_cast<int>(error);
  // The return address has to be taken here, where it points to the code that called the handler.
  // Taken inside ShowDebugInfo, it would point into this function.
  ShowDebugInfo(number, __builtin_return_address(0));
  WriteOrdinaryLine("Run-time error " + IntegerText(number) + ".");
  EndProgram(static_cast<ExitCode>(number));
}

}  // namespace pins::editor
