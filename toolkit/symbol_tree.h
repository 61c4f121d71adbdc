// The adaptive Huffman code of LZHUF. Packer and unpacker keep the same tree by counting the same
// symbols.
#pragma once

#include <array>
#include <vector>

namespace pins {

class SymbolTree {
 public:
  static constexpr int kSymbols = 314;

  SymbolTree();

  // Follows the bits that `next_bit` gives from the root to a symbol.
  template <typename NextBit>
  int Decode(NextBit next_bit) const {
    int child = nodes_[kRoot].child;
    while (child < kNodes) child = nodes_[child + next_bit()].child;
    return child - kNodes;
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
