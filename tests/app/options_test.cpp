/*
 * Checks how command-line words become options, with no window or game started. ParseOptions
 * returns both the options and an error text, and an empty error means success. The first tests
 * therefore assert on the error before reading values, and the table of bad cases at the end looks
 * only at the error.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

// Every value differs from its neighbours, so two flags storing into each other's field would show
// up.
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

// A missing folder is left unset instead of being filled with a default, so the caller can tell
// the two apart.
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

// Covers the commands that take a file or simulation flags, one parse for each so that no state
// carries over.
TEST(Options, ToolCommandsTakeTheirOwnFlags) {
  const auto script = mk::ParseOptions({"script", "a.json", "--verbose"});
  ASSERT_EQ(script.error, "");
  EXPECT_EQ(script.options.command, "script");
  EXPECT_EQ(script.options.file, "a.json");
  const auto sim = mk::ParseOptions({"simulate", "--level", "3", "--runs", "4", "--seed", "9", "--json",
                                     "--move-cap", "50", "--jobs", "3"});
  ASSERT_EQ(sim.error, "");
  EXPECT_EQ(sim.options.level, "3");
  // The level is kept as text, so an id and a name go through the same field.
  EXPECT_EQ(mk::ParseOptions({"simulate", "--level", "Level_002"}).options.level, "Level_002");
  EXPECT_EQ(sim.options.runs, 4);
  EXPECT_EQ(sim.options.seed, 9u);
  EXPECT_EQ(sim.options.moveCap, 50);
  EXPECT_EQ(sim.options.jobs, 3);
  // Zero is only the unset value: typing --jobs 0 is refused in the cases below.
  EXPECT_EQ(mk::ParseOptions({"simulate"}).options.jobs, 0) << "one per core unless told";
  EXPECT_TRUE(sim.options.json);
  // Naming all levels leaves the field unset, just as giving no level does.
  EXPECT_FALSE(mk::ParseOptions({"simulate", "--level", "all"}).options.level);
  // No command word is given; flags alone are read as play, which the --level case below confirms
  // by its message.
  const auto rec = mk::ParseOptions({"--record", "s.replay", "--seed", "2"});
  ASSERT_EQ(rec.error, "");
  EXPECT_EQ(rec.options.record, "s.replay");
  // Help needs no file, and each command has its own.
  const auto help = mk::ParseOptions({"replay", "--help"});
  // The same command without a file is an error below, so asking for help has to win over that
  // check.
  EXPECT_EQ(help.error, "");
  EXPECT_TRUE(help.options.help);
  EXPECT_NE(mk::UsageText("replay").find("Usage: mergekeep replay FILE"), std::string::npos);
  EXPECT_NE(mk::UsageText().find("mergekeep script FILE"), std::string::npos);
}

// One faulty command line and a piece of text its error must contain.
struct BadCase {
  std::vector<std::string> args;
  const char* mentions;
};

class BadOptions : public ::testing::TestWithParam<BadCase> {};

// Looks for a part of the message, so the wording around it may change freely. A failure prints
// the whole error.
TEST_P(BadOptions, NameWhatIsWrong) {
  const auto r = mk::ParseOptions(GetParam().args);
  EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
}

// Most cases expect the message to name the offending flag, value or command. The last one joins
// flags that are each accepted elsewhere, so it is the combination that must be refused. Limits
// are tried just outside the range, such as 0 for --runs, where counting starts at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    ::testing::Values(
        BadCase{{"--frames", "nope"}, "'nope'"}, BadCase{{"--frames", "-3"}, "--frames"},
        BadCase{{"--frames"}, "needs a value"}, BadCase{{"--seed", "1.5"}, "--seed"},
        BadCase{{"--window", "800"}, "WIDTHxHEIGHT"}, BadCase{{"--window", "10x10"}, "64"},
        BadCase{{"--data-dir", ""}, "empty"}, BadCase{{"--fly"}, "'--fly'"},
        BadCase{{"jump"}, "unknown command 'jump'"}, BadCase{{"validate-content", "a", "b"}, "got 'b'"},
        BadCase{{"validate-content", "--frames", "3"}, "got '--frames'"},
        BadCase{{"--screenshot", "a.png", "--headless"}, "--headless"},
        BadCase{{"script"}, "script needs a FILE"}, BadCase{{"replay", "--verbose"}, "replay needs a FILE"},
        BadCase{{"script", "a.json", "--seed", "3"}, "script does not take --seed"},
        BadCase{{"simulate", "--level", "-1"}, "--level needs a level name, an id of 0 or more"},
        BadCase{{"simulate", "--runs", "0"}, "--runs needs a whole number from 1"},
        BadCase{{"simulate", "--move-cap", "-1"}, "--move-cap"},
        BadCase{{"simulate", "--jobs", "0"}, "--jobs needs a whole number from 1 to 256"},
        BadCase{{"simulate", "--frames", "3"}, "simulate does not take --frames"},
        BadCase{{"--level", "1"}, "play does not take --level"},
        BadCase{{"--record", ""}, "--record needs a file name"},
        BadCase{{"--record", "a", "--headless", "--frames", "2"}, "--record records a person"}));

}  // namespace
