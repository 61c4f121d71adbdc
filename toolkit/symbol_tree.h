// The adaptive Huffman code of LZHUF. Packer and unpacker keep the same tree by counting the same
// symbols.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pins {

class SymbolTree {
 public:
  static constexpr int kSymbols = 314;

  SymbolTree();

  // A code of n bits needs a root at least as heavy as the Fibonacci number n + 2, and the count
  // keeps the root's weight to 0x8000.
  static constexpr int kLongestCode = 21;

  struct Decoded {
    int symbol = 0;
    int length = 0;  // Of its code.
  };

  // Follows the bits, highest first, from the root to a symbol.
  Decoded Decode(std::uint64_t bits) const {
    Decoded decoded;
    int child = nodes_[kRoot].child;
    for (; child < kNodes; bits <<= 1, ++decoded.length) {
      child = nodes_[child + static_cast<int>(bits >> 63)].child;
    }
    decoded.symbol = child - kNodes;
    return decoded;
  }

  // The bits that lead from the root to the symbol.
  std::vector<int> Encode(int symbol) const;

  // Counts one more use of the symbol, which may change any code.
  void Count(int symbol);

 private:
  static constexpr int kNodes = 2 * kSymbols - 1;
  static constexpr int kRoot = kNodes - 1;

  struct Node {
    int weight = 0;
    int child = 0;  // The first of two neighbouring nodes, or `kNodes` + a symbol.
  };

  void GrowFromLeaves();
  void Halve();
  void Adopt(int node);

  std::vector<Node> nodes_;  // Lightest first.
  std::array<int, kNodes + kSymbols> parents_{};
};

}  // namespace pins
