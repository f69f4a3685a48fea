#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(Options, ParsesEveryFlag) {
  const auto r = mk::ParseOptions({"play", "--headless", "--frames", "12", "--seed", "99", "--data-dir",
                                   "/tmp/x", "--window", "800x600", "--verbose"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 12);
  EXPECT_EQ(r.options.seed, 99u);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.windowWidth, 800);
  EXPECT_EQ(r.options.windowHeight, 600);
}

TEST(Options, ValidateContentTakesAnOptionalFolder) {
  const auto bare = mk::ParseOptions({"validate-content"});
  ASSERT_EQ(bare.error, "");
  EXPECT_EQ(bare.options.command, "validate-content");
  EXPECT_FALSE(bare.options.contentDir);
  const auto given = mk::ParseOptions({"validate-content", "some/content"});
  ASSERT_EQ(given.error, "");
  EXPECT_EQ(given.options.contentDir, "some/content");
  EXPECT_NE(mk::UsageText().find("validate-content [DIR]"), std::string::npos);
}

struct BadCase {
  std::vector<std::string> args;
  const char* mentions;
};

class BadOptions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, NameWhatIsWrong) {
  const auto r = mk::ParseOptions(GetParam().args);
  EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    ::testing::Values(BadCase{{"--frames", "nope"}, "'nope'"}, BadCase{{"--frames", "-3"}, "--frames"},
                      BadCase{{"--frames"}, "needs a value"}, BadCase{{"--seed", "1.5"}, "--seed"},
                      BadCase{{"--window", "800"}, "WIDTHxHEIGHT"}, BadCase{{"--window", "10x10"}, "64"},
                      BadCase{{"--data-dir", ""}, "empty"}, BadCase{{"--fly"}, "'--fly'"},
                      BadCase{{"jump"}, "unknown command 'jump'"},
                      BadCase{{"validate-content", "a", "b"}, "got 'b'"},
                      BadCase{{"validate-content", "--frames", "3"}, "got '--frames'"},
                      BadCase{{"--screenshot", "a.png", "--headless"}, "--headless"}));

}  // namespace
