/*
 * Decodes by lead byte: it sets how many continuation bytes follow, and each adds six bits to the
 * code point. Every failure path moves `pos` by exactly one byte, so the whole-string overload,
 * which calls the single-character one in a loop, ends on any input.
 */
#include "engine/render/Utf8.h"

#include <cassert>

namespace eng {

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  assert(pos < text.size() && "DecodeUtf8: pos is past the end of the text");
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra;
  char32_t cp;
  char32_t least;  // smaller values are overlong forms
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, least = 0x10000;
  } else {
    ++pos;
    return kReplacementCharacter;
  }
  if (pos + extra >= text.size()) {  // cut short by the end of the text
    ++pos;
    return kReplacementCharacter;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kReplacementCharacter;
    }
    // E2 82 AC goes 0x2, then 0x82, then 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Well-formed bytes can still carry a forbidden value: C0 80 gives 0, under its least of 0x80,
  // and UTF-16 surrogates are not characters.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacementCharacter;
  }
  pos += extra + 1;
  return cp;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8(text, pos));
  return out;
}

}  // namespace eng
