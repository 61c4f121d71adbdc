// Code page 437, the character set of the screen, the sheets and the league files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pins {

// Appends the character's glyph as UTF-8. Every byte has one, the control codes too.
void AppendGlyph(std::string& utf8, char character);

// The glyphs of a text as UTF-8. CR LF stays a line end, and the characters of `kept` stay too.
std::string ToUtf8(std::string_view text, std::string_view kept = "");

// A UTF-8 text in the code page, with "?" for each character that it lacks.
std::string FromUtf8(std::string_view utf8);

// Lets the source show line art as the user sees it: "╔═══╗"_pc.
inline std::string operator""_pc(const char* utf8, std::size_t size) {
  return FromUtf8({utf8, size});
}

}  // namespace pins
