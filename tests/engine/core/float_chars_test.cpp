// The browser build parses and prints floats through the portable forms; they
// must agree with the standard library's from_chars and to_chars exactly.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/FloatChars.h"

namespace {

// One parse result: the error, the number of characters consumed, and the value the output
// variable holds afterwards.
struct Parsed {
  std::errc ec;
  std::ptrdiff_t used;
  float value;
};

Parsed StdParse(const std::string& text, std::chars_format format) {
  // A value that no case parses to, so an output left untouched by a failed parse can be told from
  // one that was written.
  float v = -7.f;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, format);
  return {ec, p - text.data(), v};
}

Parsed PortableParse(const std::string& text, std::chars_format format) {
  float v = -7.f;
  const auto [p, ec] = eng::detail::PortableFloatFromChars(text.data(), text.data() + text.size(), v, format);
  return {ec, p - text.data(), v};
}

// The texts probe where parsing stops as well as the value. "1e" has no exponent digits, so only
// the "1" is used; "0x10" gives 0 and stops at the x; a leading plus or space is an error.
// 16777217 is 2^24 + 1, which a float cannot hold, so it tests rounding.
TEST(FloatChars, ParsesAsFromChars) {
  const std::string cases[] = {"0",    "1",    "-2.5",   "3.25x",  ".5",       "5.",           "-.75",
                               "1e3",  "1e",   "1e+",    "2.5E-2", "+1",       " 1",           "",
                               "-",    ".",    "abc",    "0x10",   "inf",      "-inf",         "1e-3x",
                               "12,5", "7.e2", "1.5e+3", "0.1",    "16777217", "3.4028235e38", "123456.789"};
  // In fixed format an exponent is not read: "1e3" gives 1 and uses one character, where general
  // gives 1000 and uses three.
  for (const std::chars_format format : {std::chars_format::general, std::chars_format::fixed}) {
    for (const std::string& text : cases) {
      SCOPED_TRACE("'" + text + "' fixed=" + std::to_string(format == std::chars_format::fixed));
      const Parsed expected = StdParse(text, format);
      const Parsed got = PortableParse(text, format);
      EXPECT_EQ(got.ec, expected.ec);
      EXPECT_EQ(got.used, expected.used);
      if (expected.ec == std::errc())
        EXPECT_EQ(got.value, expected.value);
      else
        EXPECT_EQ(got.value, -7.f) << "a failed parse leaves the value alone";
    }
  }
  // Tested apart from the table because NaN is unequal to itself, so comparing the two values
  // would fail.
  float nan = 0;
  const std::string text = "nan";
  EXPECT_EQ(
      eng::detail::PortableFloatFromChars(text.data(), text.data() + 3, nan, std::chars_format::general).ec,
      std::errc());
  EXPECT_TRUE(std::isnan(nan));
}

TEST(FloatChars, OutOfRangeIsAnError) {
  for (const std::string text : {"1e50", "-1e50"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(PortableParse(text, std::chars_format::general).ec, std::errc::result_out_of_range);
    EXPECT_EQ(StdParse(text, std::chars_format::general).ec, std::errc::result_out_of_range);
  }
}

TEST(FloatChars, PrintsShortestScientificAsToChars) {
  const float cases[] = {1.f,
                         0.1f,
                         -2.5f,
                         1234.5678f,
                         3.4028235e38f,
                         1e-30f,
                         16777216.f,
                         0.3f,
                         100.f,
                         7e-5f,
                         std::numeric_limits<float>::denorm_min(),
                         1.f / 3.f};
  for (const float value : cases) {
    char a[64];
    char b[64];
    const auto expected = std::to_chars(a, a + sizeof a, value, std::chars_format::scientific);
    const auto got = eng::detail::PortableFloatToCharsScientific(b, b + sizeof b, value);
    ASSERT_EQ(got.ec, std::errc());
    // Neither function writes a terminating zero, so the strings are cut at the returned pointers.
    EXPECT_EQ(std::string(b, got.ptr), std::string(a, expected.ptr));
  }
  // 1.25 prints as "1.25e+00", eight characters, so four cannot hold it and the call must report
  // that instead of writing past the end.
  char tiny[4];
  EXPECT_EQ(eng::detail::PortableFloatToCharsScientific(tiny, tiny + sizeof tiny, 1.25f).ec,
            std::errc::value_too_large);
}

TEST(FloatChars, PrintsDoublesThatReadBackExactly) {
  // Includes the smallest positive double, 5e-324, and a number with ten digits before the point
  // and three after it, where printing too few digits would change the value.
  for (const double value : {0.0, 1.0, 0.1, -2.5, 1e20, 1.0 / 3.0, 1700000000.123, 5e-324, 86400.0}) {
    char text[64];
    const auto got = eng::detail::PortableDoubleToChars(text, text + sizeof text, value);
    ASSERT_EQ(got.ec, std::errc());
    const std::string printed(text, got.ptr);
    // Reading back must give the identical double; that is the firm requirement here, while the
    // text may differ from the library's.
    EXPECT_EQ(std::strtod(printed.c_str(), nullptr), value) << printed;
    char expected[64];
    const auto shortest = std::to_chars(expected, expected + sizeof expected, value);
    // Allows four characters more than the shortest form, enough for a different notation but not
    // for a tail of needless digits.
    EXPECT_LE(printed.size(), std::string(expected, shortest.ptr).size() + 4)
        << "about as short as the library's";
  }
}

}  // namespace
