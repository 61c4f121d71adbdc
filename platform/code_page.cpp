#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text.h"

namespace pins {
namespace {

constexpr std::u16string_view kGlyphs =
    u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    u" !\"#$%&'()*+,-./0123456789:;<=>?"
    u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    u"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kGlyphs.size() == 256);

struct EncodedGlyph {
  std::array<char, 3> bytes{};
  std::size_t size = 0;
};

constexpr EncodedGlyph Encode(char16_t code) {
  const auto continuation = [](int bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
  if (code < 0x80) return {{static_cast<char>(code)}, 1};
  if (code < 0x800) return {{static_cast<char>(0xC0 | code >> 6), continuation(code)}, 2};
  return {{static_cast<char>(0xE0 | code >> 12), continuation(code >> 6), continuation(code)}, 3};
}

// Each glyph's UTF-8 worked out before, since every cell that a screen paints asks for one.
constexpr auto kEncodedGlyphs = [] {
  std::array<EncodedGlyph, kGlyphs.size()> table;
  for (std::size_t i = 0; i < kGlyphs.size(); ++i) table[i] = Encode(kGlyphs[i]);
  return table;
}();

constexpr bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// The characters of the code page by their glyphs, so that a glyph is found without a search
// through all of them; of two with one glyph, the first.
using GlyphIndex = std::array<std::pair<char16_t, unsigned char>, kGlyphs.size()>;
const GlyphIndex& CharactersByGlyph() {
  static const GlyphIndex index = [] {
    GlyphIndex sorted;
    for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
      sorted[i] = {kGlyphs[i], static_cast<unsigned char>(i)};
    }
    std::ranges::sort(sorted);
    return sorted;
  }();
  return index;
}

}  // namespace

void AppendGlyph(std::string& utf8, char character) {
  const EncodedGlyph& glyph = kEncodedGlyphs[static_cast<unsigned char>(character)];
  utf8.append(glyph.bytes.data(), glyph.size);
}

std::string ToUtf8(std::string_view text, std::string_view kept) {
  std::string utf8;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i).starts_with(kLineEnd)) {
      utf8 += kLineEnd;
      ++i;
    } else if (Contains(kept, text[i])) {
      utf8 += text[i];
    } else {
      AppendGlyph(utf8, text[i]);
    }
  }
  return utf8;
}

std::string FromUtf8(std::string_view utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    if (lead < 0x80) {
      text += static_cast<char>(lead);
      continue;
    }
    char32_t code = lead & 0x1F;
    while (i < utf8.size() && IsContinuation(utf8[i])) code = code << 6 | (utf8[i++] & 0x3F);
    const GlyphIndex& index = CharactersByGlyph();
    const auto found = std::ranges::lower_bound(
        index, code, {}, [](const auto& entry) { return static_cast<char32_t>(entry.first); });
    text += found == index.end() || found->first != code ? '?' : static_cast<char>(found->second);
  }
  return text;
}

}  // namespace pins
