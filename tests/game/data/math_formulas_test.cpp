/*
 * Pins down the text-based arithmetic behind saved game values, plus the random helpers. Values
 * travel as strings: a text is read into a number, combined with a change, and written back as
 * plain decimal, so the reading tests and the float-writing test cover two halves of one round
 * trip. Empty text counts as zero without complaint, while malformed text also gives zero but logs
 * an error, which the tests catch with a log capture. The random tests seed the shared generator
 * first, so their counts are the same on each run.
 */
#include "game/data/MathFormulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace mk {
namespace {

// One row of the table: the stored text, the text applied to it, and the text that must come out.
struct CalcCase {
  DataValueTypes kind;
  const char* current;
  const char* value;
  const char* expected;
};

// Int and Float rows add and then floor at zero, so "5" with "-10" gives -5 and comes out as "0".
// Int sums also stop at the largest int instead of wrapping, and Float sums stop at the largest
// float. Bool and String rows replace the old value, so an empty String change erases the text.
TEST(MathFormulas, DataCalcByKind) {
  const CalcCase cases[] = {
      {DataValueTypes::Int, "5", "3", "8"},
      {DataValueTypes::Int, "5", "-10", "0"},
      {DataValueTypes::Int, "", "4", "4"},
      {DataValueTypes::Int, "", "", "0"},
      {DataValueTypes::Int, "2147483647", "1", "2147483647"},  // full stays full, never wraps to 0
      {DataValueTypes::Int, "-2147483648", "-1", "0"},
      {DataValueTypes::Int, " 7 ", "+3", "10"},
      {DataValueTypes::Float, "1.5", "0.25", "1.75"},
      {DataValueTypes::Float, "0.1", "0.2", "0.3"},
      {DataValueTypes::Float, "2", "-5", "0"},
      {DataValueTypes::Float, "", "100000", "100000"},
      {DataValueTypes::Float, "3e38", "3e38", "340282350000000000000000000000000000000"},
      {DataValueTypes::Bool, "False", "1", "True"},
      {DataValueTypes::Bool, "True", "0", "False"},
      {DataValueTypes::Bool, "", "T", "True"},
      {DataValueTypes::Bool, "", "true", "False"},  // case-sensitive
      {DataValueTypes::String, "old", "new text", "new text"},
      {DataValueTypes::String, "old", "", ""},
  };
  for (const CalcCase& c : cases)
    EXPECT_EQ(MathFormulas::DataCalc(c.kind, c.current, c.value), c.expected)
        << static_cast<int>(c.kind) << ": \"" << c.current << "\" + \"" << c.value << "\"";
}

TEST(MathFormulas, ReadsTextsAndRefusesNonNumbers) {
  // The capture has to exist before the first read, because the check that valid and empty texts
  // log nothing covers the calls below it.
  eng::LogCapture log;
  EXPECT_EQ(MathFormulas::ValueControl(""), "0");
  EXPECT_EQ(MathFormulas::ValueControl("x"), "x");
  EXPECT_EQ(MathFormulas::GetIntFromString(""), 0);
  EXPECT_EQ(MathFormulas::GetIntFromString("-12"), -12);
  EXPECT_FLOAT_EQ(MathFormulas::GetFloatFromString("2.5"), 2.5f);
  EXPECT_FLOAT_EQ(MathFormulas::GetFloatFromString(""), 0.f);
  EXPECT_TRUE(log.Lines().empty());

  // The whole text must be one int: "5.5" is not cut down to 5, "99999999999" exceeds the int
  // range, and "+" is a sign with no digits.
  for (const char* bad : {"abc", "5.5", "99999999999", "1,5", "+"}) {
    log.Clear();
    EXPECT_EQ(MathFormulas::GetIntFromString(bad), 0) << bad;
    // Stops the test here when nothing was logged, since the next lines index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u) << bad;
    EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(bad), std::string::npos);
  }
  log.Clear();
  EXPECT_FLOAT_EQ(MathFormulas::GetFloatFromString("1,5"), 0.f);
  EXPECT_EQ(log.Lines().size(), 1u);

  for (const char* yes : {"True", "1", "T"}) EXPECT_TRUE(MathFormulas::GetBoolFromString(yes)) << yes;
  for (const char* no : {"true", "t", "", "yes", "2", "False"})
    EXPECT_FALSE(MathFormulas::GetBoolFromString(no)) << no;
}

TEST(MathFormulas, FloatTextIsShortestPlainDecimalThatReadsBack) {
  EXPECT_EQ(MathFormulas::FloatToString(0.1f), "0.1");
  EXPECT_EQ(MathFormulas::FloatToString(100000.f), "100000");
  EXPECT_EQ(MathFormulas::FloatToString(1e-7f), "0.0000001");
  EXPECT_EQ(MathFormulas::FloatToString(-0.f), "0");
  EXPECT_EQ(MathFormulas::FloatToString(-2.5f), "-2.5");
  EXPECT_EQ(MathFormulas::FloatToString(1234.5f), "1234.5");
  // The round trip is compared exactly, not with a tolerance. The list includes the largest float,
  // the smallest positive one and 16777217, which a float can only hold as 16777216.
  for (float v : {0.1f, 1.f / 3.f, 123456.79f, 1e-20f, FLT_MAX, FLT_TRUE_MIN, 16777217.f}) {
    const std::string text = MathFormulas::FloatToString(v);
    EXPECT_EQ(text.find_first_of("eE,"), std::string::npos) << text;
    EXPECT_EQ(MathFormulas::GetFloatFromString(text), v) << text;
  }
}

TEST(MathFormulas, IsThisIntegerWithinFloatTolerance) {
  // 2.0000001f is already exactly 2 once stored as a float, whereas 7.00001f lies about twenty
  // representable steps from 7. Floats as large as 1e20 have no fractional part left.
  const std::pair<float, bool> cases[] = {
      {2.0000001f, true}, {2.5f, false},     {3.5f, false},
      {-4.f, true},       {0.f, true},       {1e-7f, false},  // near 0 the tolerance is tiny
      {1e20f, true},      {7.00001f, false},
  };
  for (auto [value, expected] : cases) EXPECT_EQ(MathFormulas::IsThisInteger(value), expected) << value;
}

TEST(MathFormulas, LuckCalcIsAPercentage) {
  eng::Random::InitState(11);
  int always = 0, never = 0, half = 0;
  // Each success adds 1. With 4000 draws at one half the standard deviation is about 32, so the
  // margin of 200 below allows for roughly six of them.
  for (int i = 0; i < 4000; ++i) {
    always += MathFormulas::LuckCalc(100);
    never += MathFormulas::LuckCalc(-1);
    half += MathFormulas::LuckCalc(50);
  }
  EXPECT_EQ(always, 4000);
  EXPECT_EQ(never, 0);
  EXPECT_NEAR(half, 2000, 200);
}

TEST(MathFormulas, RandomizeShufflesACopyUniformly) {
  eng::Random::InitState(5);
  EXPECT_TRUE(MathFormulas::Randomize(std::vector<int>{}).empty());
  EXPECT_EQ(MathFormulas::Randomize(std::vector<std::string>{"only"}), std::vector<std::string>{"only"});

  // Three distinct values have 3! = 6 orders, so 6000 shuffles should give about 1000 of each. The
  // standard deviation is near 29, which puts the margin of 150 at about five of them.
  const std::vector<int> input{1, 2, 3};
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> out = MathFormulas::Randomize(input);
    std::vector<int> sorted = out;
    // Sorting a copy of the result shows that no element was lost or doubled, while the unsorted
    // order stays available as the map key.
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, input);
    ++seen[out];
  }
  EXPECT_EQ(input, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);

  // Same seed, same order: draws replay.
  eng::Random::InitState(9);
  const auto first = MathFormulas::Randomize(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8});
  // Seeding again rewinds the generator. Without it the second shuffle would continue from where
  // the first one stopped.
  eng::Random::InitState(9);
  EXPECT_EQ(MathFormulas::Randomize(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}), first);
}

}  // namespace
}  // namespace mk
