// LZHUF, the form in which the help is shipped: the unpacked length in four bytes, lowest first,
// and then a stream of bits, highest first. Each symbol of the stream is a byte, or a length to
// copy from the bytes before, which is followed by how far back they lie.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace pins::lzhuf {

inline constexpr int kLengthBytes = 4;
inline constexpr int kRingSize = 4096;
inline constexpr int kShortestMatch = 3;
inline constexpr int kLongestMatch = 60;
inline constexpr int kFirstMatchSymbol = 256;  // Stands for the shortest match.

// A position, which is the distance back less 1, has a fixed code for its upper six bits. The lower
// six follow as they are.
inline constexpr int kPlainPositionBits = 6;

struct Code {
  int bits = 0;
  int length = 0;

  bool operator==(const Code&) const = default;
};

inline constexpr std::array<Code, 64> kPositionCodes = [] {
  std::array<Code, 64> codes;
  auto next = codes.begin();
  Code code{.length = 3};
  for (const int count : {1, 3, 8, 12, 24, 16}) {
    for (int i = 0; i < count; ++i, ++code.bits) *next++ = code;
    code = {code.bits * 2, code.length + 1};
  }
  return codes;
}();

// `BadData` when the stream ends well before it has given the length that it claims.
Result<std::string> Unpack(std::string_view packed);

}  // namespace pins::lzhuf
