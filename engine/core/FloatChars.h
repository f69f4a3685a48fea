// Floats to and from text with std::from_chars / std::to_chars rules (no
// leading space or '+', locale-free, shortest round-trip digits). libstdc++
// has them for floats; the libc++ emscripten 3.1 brings has them only for
// integers, so there the same rules run over strtof and snprintf.
#pragma once

#include <charconv>

namespace eng {

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value,
                                      std::chars_format format = std::chars_format::general);
// Shortest digits that read back as `value`, in scientific form ("1.25e+02").
std::to_chars_result FloatToCharsScientific(char* first, char* last, float value);
// The shortest text that reads back as `value` (std::to_chars' plain form; the
// portable one may lay the same digits out differently, "1e+20" for 100000000000000000000).
std::to_chars_result DoubleToChars(char* first, char* last, double value);

namespace detail {
// The portable forms, compiled everywhere so the desktop tests hold them to the library's.
std::from_chars_result PortableFloatFromChars(const char* first, const char* last, float& value,
                                              std::chars_format format);
std::to_chars_result PortableFloatToCharsScientific(char* first, char* last, float value);
std::to_chars_result PortableDoubleToChars(char* first, char* last, double value);
}  // namespace detail

}  // namespace eng
