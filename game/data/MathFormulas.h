// Arithmetic on the decimal texts that data values hold, and the two random
// helpers the whole game draws with. Every draw goes through eng::Random.
// Texts that are not numbers are data errors: logged and read as 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/DataValueTypes.h"

namespace mk {

class MathFormulas {
 public:
  // "0" for an empty text, else the text.
  static std::string ValueControl(std::string_view value);
  // The text as a 32-bit whole number (empty reads as 0).
  static int GetIntFromString(std::string_view value);
  // The text as a decimal number with "." (empty reads as 0).
  static float GetFloatFromString(std::string_view value);
  // True for exactly "True", "1" or "T".
  static bool GetBoolFromString(std::string_view value);

  // The value's new text: Int and Float add, Bool replaces by truth, String replaces.
  static std::string DataCalc(DataValueTypes dataValueType, std::string_view currentValue,
                              std::string_view value);
  // 32-bit sum clamped to 0..2147483647, in plain digits.
  static std::string IntCalcStringValue(std::string_view current, std::string_view addingValue);
  // 32-bit float sum, 0 or less clamped to 0, shortest text that reads back the same.
  static std::string FloatCalcStringValue(std::string_view current, std::string_view addingValue);
  // "True" for "True", "1" or "T", else "False".
  static std::string BoolCalcStringValue(std::string_view value);
  // Shortest plain decimal text (no exponent) that reads back as `value`.
  static std::string FloatToString(float value);

  // Whether `value` is within float tolerance of its nearest whole number (halves to even).
  static bool IsThisInteger(float value);
  // True when a draw from [0, 100] is at most `chance`: a percentage.
  static bool LuckCalc(float chance);
  // A real number drawn from [0, 100], both included: the draw behind every percentage.
  static float DrawPercent();

  // The same elements in a uniformly random order; `list` is left as it is.
  template <class T>
  static std::vector<T> Randomize(const std::vector<T>& list) {
    std::vector<T> pool = list;
    std::vector<T> result;
    result.reserve(pool.size());
    while (!pool.empty()) {
      const int at = eng::Random::Range(0, static_cast<int>(pool.size()));
      result.push_back(std::move(pool[static_cast<std::size_t>(at)]));
      pool.erase(pool.begin() + at);
    }
    return result;
  }
};

}  // namespace mk
