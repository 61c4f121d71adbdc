#include "platform/memory.h"

#include <sys/auxv.h>
#include <sys/resource.h>
#include <unistd.h>

namespace pins {

std::int64_t FreeMemory() {
  return std::int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

std::int64_t FreeStack() {
  rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return FreeMemory();
  const auto top = getauxval(AT_EXECFN);  // The program's name is the first thing on the stack.
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  return static_cast<std::int64_t>(limit.rlim_cur - (top - here));
}

}  // namespace pins
