#include "toolkit/lzhuf.h"

#include "toolkit/symbol_tree.h"

namespace pins::lzhuf {
namespace {

// Past the end it reads zeros.
class BitReader {
 public:
  explicit BitReader(std::string_view bytes) : bytes_(bytes) {}

  int Read(int count) {
    const int bits = Peek(count);
    Skip(count);
    return bits;
  }

  int Peek(int count) const {
    int bits = 0;
    for (std::size_t at = next_; at < next_ + count; ++at) {
      const int byte = at / 8 < bytes_.size() ? static_cast<unsigned char>(bytes_[at / 8]) : 0;
      bits = bits << 1 | (byte >> (7 - at % 8) & 1);
    }
    return bits;
  }

  void Skip(int count) { next_ += count; }

  // Further past the end than the code of a last symbol could reach.
  bool Exhausted() const { return next_ / 8 > bytes_.size() + 4; }

 private:
  std::string_view bytes_;
  std::size_t next_ = 0;
};

constexpr int kLongestPositionCode = 8;

struct UpperBits {
  int value = 0;
  int code_length = 0;
};

// The upper bits of a position by the eight bits that its code begins.
constexpr auto kUpperBitsByLead = [] {
  std::array<UpperBits, 1 << kLongestPositionCode> table;
  for (int value = 0; value < std::ssize(kPositionCodes); ++value) {
    const auto [bits, length] = kPositionCodes[value];
    const int rest = kLongestPositionCode - length;
    for (int tail = 0; tail < 1 << rest; ++tail) table[bits << rest | tail] = {value, length};
  }
  return table;
}();

int ReadPosition(BitReader& stream) {
  const UpperBits upper = kUpperBitsByLead[stream.Peek(kLongestPositionCode)];
  stream.Skip(upper.code_length);
  return upper.value << kPlainPositionBits | stream.Read(kPlainPositionBits);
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
