/*
 * Converts floats and doubles to and from text by one of two routes picked at compile time: the
 * standard library's where __cpp_lib_to_chars is defined, otherwise the portable functions in
 * detail. The portable reader tries the infinity and nan words, then measures the number and hands
 * a copy to strtof; the portable writers print with rising precision until the text reads back
 * equal. Both routes report a pointer and an errc, and no terminating null is written.
 */
#include "engine/core/FloatChars.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace eng {
namespace detail {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number from_chars would take at `first`: an optional '-',
// digits with at most one point, then (unless fixed) an exponent with digits.
std::size_t NumberLength(const char* first, const char* last, std::chars_format format) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  bool digits = false;
  while (p < last && IsDigit(*p)) ++p, digits = true;
  if (p < last && *p == '.') {
    ++p;
    while (p < last && IsDigit(*p)) ++p, digits = true;
  }
  // A lone "-" or "." ends here, and the zero length becomes invalid_argument in the caller.
  if (!digits) return 0;
  if (format != std::chars_format::fixed && p < last && (*p == 'e' || *p == 'E')) {
    const char* e = p + 1;
    // The exponent is taken only if a digit follows: "1e+" gives length 1, "2.5e-3x" gives 6.
    if (e < last && (*e == '+' || *e == '-')) ++e;
    if (e < last && IsDigit(*e)) {
      while (e < last && IsDigit(*e)) ++e;
      p = e;
    }
  }
  return static_cast<std::size_t>(p - first);
}

// Only the text is lowered, so `word` must be in lower case already.
bool StartsWithWord(const char* p, const char* last, const char* word) {
  const std::size_t n = std::strlen(word);
  if (static_cast<std::size_t>(last - p) < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(p[i])) != word[i]) return false;
  return true;
}

}  // namespace

std::from_chars_result PortableFloatFromChars(const char* first, const char* last, float& value,
                                              std::chars_format format) {
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  // The longer word goes first; otherwise "infinity" would match as "inf" and leave "inity"
  // unread.
  for (const char* word : {"infinity", "inf"}) {
    if (StartsWithWord(p, last, word)) {
      value = negative ? -HUGE_VALF : HUGE_VALF;
      return {p + std::strlen(word), std::errc()};
    }
  }
  if (StartsWithWord(p, last, "nan")) {
    value = negative ? -NAN : NAN;
    return {p + 3, std::errc()};
  }
  const std::size_t length = NumberLength(first, last, format);
  if (length == 0) return {first, std::errc::invalid_argument};
  const std::string text(first, length);  // strtof needs the end marked
  char* end = nullptr;
  // strtof sets errno on failure but does not clear it on success, so an old ERANGE would be taken
  // for this call's.
  errno = 0;
  const float parsed = std::strtof(text.c_str(), &end);
  // Only a result of infinity or zero counts as out of range, and `value` then stays as it was. A
  // subnormal may raise ERANGE too but is still a usable number.
  if (errno == ERANGE && (std::isinf(parsed) || parsed == 0.f))
    return {first + length, std::errc::result_out_of_range};
  value = parsed;
  return {first + (end - text.c_str()), std::errc()};
}

std::to_chars_result PortableFloatToCharsScientific(char* first, char* last, float value) {
  char buffer[48];
  int written = 0;
  // The fewest significant digits that read back as the same float.
  for (int precision = 0; precision <= 9; ++precision) {
    // Precision counts the digits after the point, so the first pass prints one digit: 120 gives
    // "1e+02", which reads back as 100, then "1.2e+02", which matches. A NaN equals nothing, so
    // its loop runs out and the last print is used.
    written = std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  // The length leaves out snprintf's null, so text that fills the caller's range exactly still
  // fits.
  if (written <= 0 || written > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, buffer, static_cast<std::size_t>(written));
  return {first + written, std::errc()};
}

std::to_chars_result PortableDoubleToChars(char* first, char* last, double value) {
  char buffer[48];
  int written = 0;
  // With %g the precision counts all significant digits, hence the start at 1; 17 are enough for
  // any double.
  for (int precision = 1; precision <= 17; ++precision) {
    written = std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  if (written <= 0 || written > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, buffer, static_cast<std::size_t>(written));
  return {first + written, std::errc()};
}

}  // namespace detail

#if defined(__cpp_lib_to_chars)
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value,
                                      std::chars_format format) {
  return std::from_chars(first, last, value, format);
}
std::to_chars_result FloatToCharsScientific(char* first, char* last, float value) {
  return std::to_chars(first, last, value, std::chars_format::scientific);
}
std::to_chars_result DoubleToChars(char* first, char* last, double value) {
  // Without a format, std::to_chars picks the shorter of fixed and scientific.
  return std::to_chars(first, last, value);
}
#else
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value,
                                      std::chars_format format) {
  return detail::PortableFloatFromChars(first, last, value, format);
}
std::to_chars_result FloatToCharsScientific(char* first, char* last, float value) {
  return detail::PortableFloatToCharsScientific(first, last, value);
}
std::to_chars_result DoubleToChars(char* first, char* last, double value) {
  return detail::PortableDoubleToChars(first, last, value);
}
#endif

}  // namespace eng
