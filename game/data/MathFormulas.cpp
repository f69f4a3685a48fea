/*
 * Reads the texts of data values as numbers, combines them and writes the result back as text.
 * DataCalc picks a route by value type: the Int and Float routes parse both operands, add, clamp
 * and format, while the Bool and String routes ignore the current value. A text that fails to
 * parse counts as 0, so a bad operand is logged but does not stop the change. The percentage
 * helpers at the end are separate from this text arithmetic.
 */
#include "game/data/MathFormulas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/FloatChars.h"
#include "engine/core/Log.h"

namespace mk {

namespace {

std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes no leading '+', which hand-edited saves may carry.
std::string_view DropPlus(std::string_view text) {
  // The second character is checked so that "+-5" keeps its plus and is refused by the parser;
  // without the check it would read as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

bool IsTrueText(std::string_view value) { return value == "True" || value == "1" || value == "T"; }

}  // namespace

std::string MathFormulas::ValueControl(std::string_view value) {
  return value.empty() ? std::string("0") : std::string(value);
}

int MathFormulas::GetIntFromString(std::string_view value) {
  const std::string text = ValueControl(value);
  // `digits` only views `text`, so that local string has to outlive the parsing. A text of blanks
  // is not empty to ValueControl; it trims down to nothing here and is logged as an error, unlike
  // a truly empty text, which quietly becomes "0".
  const std::string_view digits = DropPlus(Trim(text));
  int result = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
  // Parsing stops at the first character it cannot use, so the end is compared too: "12abc" yields
  // 12 but stops at the "a" and is refused. "2147483648" is refused through `ec` as out of range.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    eng::Log::Error("MathFormulas: \"" + text + "\" is not a 32-bit whole number; reading it as 0");
    return 0;
  }
  return result;
}

float MathFormulas::GetFloatFromString(std::string_view value) {
  const std::string text = ValueControl(value);
  const std::string_view digits = DropPlus(Trim(text));
  float result = 0;
  const auto [end, ec] = eng::FloatFromChars(digits.data(), digits.data() + digits.size(), result);
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    eng::Log::Error("MathFormulas: \"" + text + "\" is not a decimal number; reading it as 0");
    return 0;
  }
  return result;
}

// Nothing is trimmed or case-folded on this path, so " True" and "true" both read as false.
bool MathFormulas::GetBoolFromString(std::string_view value) { return IsTrueText(value); }

std::string MathFormulas::DataCalc(DataValueTypes dataValueType, std::string_view currentValue,
                                   std::string_view value) {
  switch (dataValueType) {
    case DataValueTypes::Int:
      return IntCalcStringValue(currentValue, value);
    case DataValueTypes::Float:
      return FloatCalcStringValue(currentValue, value);
    case DataValueTypes::Bool:
      return BoolCalcStringValue(value);
    case DataValueTypes::String:
      break;
  }
  return std::string(value);
}

std::string MathFormulas::IntCalcStringValue(std::string_view current, std::string_view addingValue) {
  // Saturates at the top instead of wrapping: a full counter plus one stays full, not 0.
  const std::int64_t sum =
      static_cast<std::int64_t>(GetIntFromString(current)) + GetIntFromString(addingValue);
  // The sum is made in 64 bits, so 2147483647 plus 1 is a real 2147483648 for the clamp to cut
  // back. At the other end, "5" plus "-8" gives "0".
  return std::to_string(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

std::string MathFormulas::FloatCalcStringValue(std::string_view current, std::string_view addingValue) {
  float sum = GetFloatFromString(current) + GetFloatFromString(addingValue);
  // The test is negated on purpose: every comparison with NaN is false, so `sum <= 0` would let it
  // through.
  if (!(sum > 0)) sum = 0;  // also NaN, which no later read could use
  // Two large finite operands can overflow to infinity, which has no digits or exponent for
  // FloatToString to lay out.
  if (std::isinf(sum)) sum = std::numeric_limits<float>::max();
  return FloatToString(sum);
}

std::string MathFormulas::BoolCalcStringValue(std::string_view value) {
  return IsTrueText(value) ? "True" : "False";
}

std::string MathFormulas::FloatToString(float value) {
  if (value == 0) return "0";  // no "-0"
  // The shortest digits that read back come from the scientific form
  // ("d.ddde±x"); they are then laid out without an exponent.
  char buffer[64];
  const auto [end, ec] = eng::FloatToCharsScientific(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  std::string digits;
  // Keeps the digits alone, without sign and point: "-1.25e+01" leaves "125". The sign is put back
  // from `value` below.
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  int exponent = 0;
  // The exponent may be written "+01", and from_chars refuses a leading plus.
  std::string_view exp = DropPlus(text.substr(e + 1));
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);

  std::string out = value < 0 ? "-" : "";
  // For 12.5 the digits are "125" and the exponent is 1, so `point` is 2 and the last branch gives
  // "12" + "." + "5".
  const int point = exponent + 1;  // digits before the decimal point
  const int count = static_cast<int>(digits.size());
  if (point <= 0) {
    // For 0.0025 the digits are "25" and `point` is -2, so two zeros go between "0." and the
    // digits.
    out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= count) {
    // For 1500 the digits are "15" and `point` is 4, so two zeros are appended. When `point`
    // equals `count` nothing is added, and no bare "." is left at the end.
    out += digits + std::string(static_cast<std::size_t>(point - count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(point)) + "." +
           digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

bool MathFormulas::IsThisInteger(float value) {
  const float nearest = std::nearbyint(value);  // default rounding: halves to even
  const float difference = std::fabs(nearest - value);
  const float larger = std::fmax(std::fabs(value), std::fabs(nearest));
  // The tolerance grows with the value, about 0.001 at 1000. The tiny floor is there for 0, where
  // the relative part is 0 and the strict comparison below would otherwise fail. NaN and infinity
  // give a NaN difference and so return false.
  const float tolerance = std::fmax(0.000001f * larger, 8.f * std::numeric_limits<float>::denorm_min());
  return difference < tolerance;
}

// A chance of 100 or more succeeds on every draw and a negative one on none; 0 succeeds only when
// the draw is exactly 0.
bool MathFormulas::LuckCalc(float chance) { return DrawPercent() <= chance; }

float MathFormulas::DrawPercent() { return eng::Random::Range(0.f, 100.f); }

}  // namespace mk
