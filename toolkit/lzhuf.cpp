#include "toolkit/lzhuf.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/symbol_tree.h"

namespace pins::lzhuf {
namespace {

// Past the end it reads zeros. The bits wait in a word, highest first, which is filled up a byte at
// a time whenever it may hold too few for a code.
class BitReader {
 public:
  static constexpr int kAhead = 57;  // The bits of the stream that a look ahead holds at least.

  explicit BitReader(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t Ahead() {
    if (held_ < kAhead) Fill();
    return word_;
  }

  // Up to 31 bits.
  int Read(int count) {
    const int bits = Peek(count);
    Skip(count);
    return bits;
  }

  int Peek(int count) { return static_cast<int>(Ahead() >> (kWordBits - count)); }

  void Skip(int count) {
    word_ <<= count;
    held_ -= count;
  }

  // Further past the end than the code of a last symbol could reach.
  bool Exhausted() const { return (8 * filled_ - held_) / 8 > bytes_.size() + 4; }

 private:
  static constexpr int kWordBits = 64;

  void Fill() {
    for (; held_ <= kWordBits - 8; held_ += 8, ++filled_) {
      const unsigned char byte = filled_ < bytes_.size() ? bytes_[filled_] : 0;
      word_ |= std::uint64_t{byte} << (kWordBits - 8 - held_);
    }
  }

  std::string_view bytes_;
  std::uint64_t word_ = 0;
  int held_ = 0;
  std::size_t filled_ = 0;  // The bytes taken into the word so far.
};

static_assert(SymbolTree::kLongestCode <= BitReader::kAhead);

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

  // The first matches may reach back into a ring of blanks. The room is for the claimed length,
  // unless even a longest match for every bit of the stream would fall short of it, and grows if
  // need be.
  const std::size_t room = std::min(length, 8 * kLongestMatch * packed.size());
  std::string bytes(kRingSize + room + kLongestMatch, ' ');
  std::size_t end = kRingSize;
  while (end < kRingSize + length) {
    if (stream.Exhausted()) return Error::BadData;
    if (end + kLongestMatch > bytes.size()) bytes.resize(2 * bytes.size());
    const auto [symbol, code_length] = tree.Decode(stream.Ahead());
    stream.Skip(code_length);
    tree.Count(symbol);
    if (symbol < kFirstMatchSymbol) {
      bytes[end++] = static_cast<char>(symbol);
      continue;
    }
    // A match may reach into its own bytes, so they are copied one by one.
    const char* const from = &bytes[end - 1 - ReadPosition(stream)];
    char* const to = &bytes[end];
    const int count = symbol - kFirstMatchSymbol + kShortestMatch;
    for (int i = 0; i < count; ++i) to[i] = from[i];
    end += count;
  }
  bytes.resize(kRingSize + length);
  bytes.erase(0, kRingSize);
  return bytes;
}

}  // namespace pins::lzhuf
