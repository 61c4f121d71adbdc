#include "toolkit/symbol_tree.h"

#include <algorithm>
#include <utility>

namespace pins {
namespace {

constexpr int kMaxWeight = 0x8000;

}  // namespace

SymbolTree::SymbolTree() {
  for (int symbol = 0; symbol < kSymbols; ++symbol) nodes_.push_back({1, kNodes + symbol});
  GrowFromLeaves();
}

std::vector<int> SymbolTree::Encode(int symbol) const {
  std::vector<int> bits;
  for (int node = parents_[kNodes + symbol]; node != kRoot; node = parents_[node]) {
    bits.push_back(node % 2);
  }
  std::ranges::reverse(bits);
  return bits;
}

void SymbolTree::Count(int symbol) {
  if (nodes_[kRoot].weight == kMaxWeight) Halve();
  for (int node = parents_[kNodes + symbol]; node != kRoot; node = parents_[node]) {
    // Trading places with the last node of the same weight keeps the order; most often the next
    // node is heavier already.
    const int weight = nodes_[node].weight;
    if (nodes_[node + 1].weight == weight) {
      int last = node + 1;
      while (nodes_[last + 1].weight == weight) ++last;
      std::swap(nodes_[node], nodes_[last]);
      Adopt(node);
      Adopt(last);
      node = last;
    }
    nodes_[node].weight = weight + 1;
  }
  ++nodes_[kRoot].weight;
}

void SymbolTree::GrowFromLeaves() {
  for (int child = 0; child < kRoot; child += 2) {
    const int weight = nodes_[child].weight + nodes_[child + 1].weight;
    nodes_.insert(std::ranges::upper_bound(nodes_, weight, {}, &Node::weight), {weight, child});
  }
  for (int node = 0; node < kNodes; ++node) Adopt(node);
}

void SymbolTree::Halve() {
  std::erase_if(nodes_, [](const Node& node) { return node.child < kNodes; });
  for (Node& leaf : nodes_) leaf.weight = (leaf.weight + 1) / 2;
  GrowFromLeaves();
}

void SymbolTree::Adopt(int node) {
  const int child = nodes_[node].child;
  parents_[child] = node;
  if (child < kNodes) parents_[child + 1] = node;
}

}  // namespace pins
