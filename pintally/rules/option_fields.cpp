/*
 * Decides what an option stores for a typed answer. Title and DivisionName accept text of any sort
 * and have a substitute for an empty answer, while the other kinds refuse an empty answer or a
 * number that IsInRange turns down.
 */
#include "pintally/rules/option_fields.h"

namespace pins::pintally {
namespace {

using enum OptionKind;

bool IsInRange(OptionKind kind, Count number) {
  switch (kind) {
    case StringMaximum: return number == 300 || number == 450;
    case NoMarkMaximum: return number == 100 || number == 150;
    case Strings: return number >= kFewestStrings && number <= kMostStrings;
    case PointValue: return number <= 8;
    case DivisionCount: return number >= 1;
    default: return true;
  }
}

}  // namespace

std::optional<std::string> OptionValue(const OptionInfo& info, std::string_view typed,
                                       int slot_count) {
  if (info.kind == Title) {
    return typed.empty() ? Repeat("*", kOptionNameWidth) : LeftAligned(typed, kOptionNameWidth);
  }
  if (info.kind == DivisionName) return std::string(typed.empty() ? info.default_value : typed);

  const Count number = LeadingNumber(typed);
  if (typed.empty() || !IsInRange(info.kind, number)) return std::nullopt;
  // With slot_count 200, "250" is stored as kEverybody, while "200" stays as typed.
  return std::string(info.kind == ListLength && number > slot_count ? kEverybody : typed);
}

}  // namespace pins::pintally
