#include "toolkit/lzhuf.h"

#include <algorithm>

#include "toolkit/symbol_tree.h"

namespace pins::lzhuf {
namespace {

// Past the end it reads zeros.
class BitReader {
 public:
  explicit BitReader(std::string_view bytes) : bytes_(bytes) {}

  int Read(int count) {
    int bits = 0;
    for (int i = 0; i < count; ++i, ++next_) {
      const int byte =
          next_ / 8 < bytes_.size() ? static_cast<unsigned char>(bytes_[next_ / 8]) : 0;
      bits = bits << 1 | (byte >> (7 - next_ % 8) & 1);
    }
    return bits;
  }

  // Further past the end than the code of a last symbol could reach.
  bool Exhausted() const { return next_ / 8 > bytes_.size() + 4; }

 private:
  std::string_view bytes_;
  std::size_t next_ = 0;
};

int ReadPosition(BitReader& stream) {
  Code code;
  auto found = kPositionCodes.end();
  while (found == kPositionCodes.end()) {
    code = {code.bits << 1 | stream.Read(1), code.length + 1};
    found = std::ranges::find(kPositionCodes, code);
  }
  const auto upper = static_cast<int>(found - kPositionCodes.begin());
  return upper << kPlainPositionBits | stream.Read(kPlainPositionBits);
}

std::size_t ClaimedLength(std::string_view packed) {
  std::size_t length = 0;
  for (int i = kLengthBytes - 1; i >= 0; --i) {
    length = length << 8 | static_cast<unsigned char>(packed[i]);
  }
  return length;
}

}  // namespace

Result<std::string> Unpack(std::string_view packed) {
  if (packed.size() < kLengthBytes) return Error::BadData;
  const std::size_t length = ClaimedLength(packed);
  BitReader stream(packed.substr(kLengthBytes));
  SymbolTree tree;

  // The first matches may reach back into a ring of blanks.
  std::string bytes(kRingSize, ' ');
  while (bytes.size() < kRingSize + length) {
    if (stream.Exhausted()) return Error::BadData;
    const int symbol = tree.Decode([&] { return stream.Read(1); });
    tree.Count(symbol);
    if (symbol < kFirstMatchSymbol) {
      bytes += static_cast<char>(symbol);
      continue;
    }
    const std::size_t from = bytes.size() - 1 - ReadPosition(stream);
    for (int i = 0; i < symbol - kFirstMatchSymbol + kShortestMatch; ++i) bytes += bytes[from + i];
  }
  return bytes.substr(kRingSize, length);
}

}  // namespace pins::lzhuf
