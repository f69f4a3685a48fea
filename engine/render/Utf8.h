// UTF-8 to code points for text layout. Malformed input never stops the text:
// each bad byte reads as U+FFFD and decoding goes on with the next byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character starting at `pos`; moves `pos` past it. `pos` must be inside `text`.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
// Every character of `text`.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace eng
