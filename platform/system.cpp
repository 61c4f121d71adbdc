#include "platform/system.h"

#include <sys/utsname.h>

namespace pins {

std::string SystemVersion() {
  utsname system{};
  uname(&system);
  const std::string release = system.release;
  return release.substr(0, release.find_first_not_of("0123456789", release.find('.') + 1));
}

}  // namespace pins
