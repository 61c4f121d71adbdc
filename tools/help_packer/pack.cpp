#include "tools/help_packer/pack.h"

#include <algorithm>
#include <map>

#include "platform/text.h"
#include "toolkit/lzhuf.h"
#include "toolkit/symbol_tree.h"

namespace pins::lzhuf {
namespace {

class BitWriter {
 public:
  void Write(Code code) {
    for (int i = code.length - 1; i >= 0; --i, ++count_) {
      if (count_ % 8 == 0) bytes_ += '\0';
      bytes_.back() = static_cast<char>(bytes_.back() | (code.bits >> i & 1) << (7 - count_ % 8));
    }
  }

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t count_ = 0;
};

struct Match {
  int length = 0;
  int distance = 0;
};

// The places that a match can reach, in a tree ordered by the bytes that follow each. The longest
// match for a text is then one of its two neighbours in the tree.
class Window {
 public:
  explicit Window(std::string_view bytes) : bytes_(bytes) {}

  Match LongestMatch(int at) const {
    const std::string_view wanted = Ahead(at);
    Match best;
    const auto consider = [&](const auto& entry) {
      const auto& [text, place] = entry;
      const auto length = static_cast<int>(std::ranges::mismatch(text, wanted).in1 - text.begin());
      if (length > best.length) best = {length, at - place};
    };
    const auto after = places_.lower_bound(wanted);
    if (after != places_.end()) consider(*after);
    if (after != places_.begin()) consider(*std::prev(after));
    return best;
  }

  // Takes in the next place and forgets the one that falls out of reach.
  void Add(int at) {
    places_[Ahead(at)] = at;
    const int oldest = at - (kRingSize - kLongestMatch);
    if (oldest >= 0 && places_.at(Ahead(oldest)) == oldest) places_.erase(Ahead(oldest));
  }

 private:
  std::string_view Ahead(int at) const { return bytes_.substr(at, kLongestMatch); }

  std::string_view bytes_;
  std::map<std::string_view, int> places_;
};

}  // namespace

std::string Pack(std::string_view bytes) {
  BitWriter stream;
  for (int i = 0; i < kLengthBytes; ++i) stream.Write({Length(bytes) >> 8 * i, 8});

  SymbolTree tree;
  const auto write_symbol = [&](int symbol) {
    for (const int bit : tree.Encode(symbol)) stream.Write({bit, 1});
    tree.Count(symbol);
  };

  Window window(bytes);
  for (int at = 0; at < Length(bytes);) {
    const Match match = window.LongestMatch(at);
    if (match.length < kShortestMatch) {
      write_symbol(static_cast<unsigned char>(bytes[at]));
      window.Add(at++);
      continue;
    }
    const int position = match.distance - 1;
    write_symbol(kFirstMatchSymbol + match.length - kShortestMatch);
    stream.Write(kPositionCodes.at(position >> kPlainPositionBits));
    stream.Write({position, kPlainPositionBits});
    for (int i = 0; i < match.length; ++i) window.Add(at++);
  }
  return stream.bytes();
}

}  // namespace pins::lzhuf
