#pragma once

#include <string>
#include <string_view>

namespace pins::lzhuf {

// What `Unpack` turns back into these bytes.
std::string Pack(std::string_view bytes);

}  // namespace pins::lzhuf
