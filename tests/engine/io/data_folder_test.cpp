/*
 * Checks how the data folder is chosen from an override and three environment variables, and how
 * it is created on demand. The variables belong to the whole process, so the fixture records them
 * before a test and restores them after it, and the tests change them freely in between. Path only
 * resolves a location, while Ensure also makes the folder, and both report trouble as a Result
 * whose text is compared in full.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/io/DataFolder.h"

namespace eng {
namespace {

constexpr const char* kVars[] = {"MERGEKEEP_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Saves the variables the data folder reads and puts them back afterwards.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* var : kVars) {
      const char* value = std::getenv(var);
      // Unset and empty are kept apart, and the text is copied because a later setenv may
      // invalidate the pointer from getenv.
      _saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    DataFolder::ClearOverride();
    // Entry i of the saved values belongs to entry i of kVars, so both loops must run in the same
    // order.
    for (std::size_t i = 0; i < std::size(kVars); ++i) {
      if (_saved[i])
        ::setenv(kVars[i], _saved[i]->c_str(), 1);
      else
        ::unsetenv(kVars[i]);
    }
  }
  // Null removes the variable, while "" leaves it set but empty; the tests need both.
  static void Set(const char* var, const char* value) {
    if (value)
      ::setenv(var, value, 1);
    else
      ::unsetenv(var);
  }

 private:
  std::vector<std::optional<std::string>> _saved;
};

TEST_F(DataFolderTest, ResolvesInPriorityOrder) {
  struct Case {
    const char* overridePath;
    const char* dataDir;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // The override and MERGEKEEP_DATA_DIR are used as they stand, while the other two get a suffix.
  // In the third row the empty MERGEKEEP_DATA_DIR counts as unset, so "/xdg" gives
  // "/xdg/mergekeep".
  const Case cases[] = {
      {"/cli", "/env", "/xdg", "/home/p", "/cli"},
      {nullptr, "/env", "/xdg", "/home/p", "/env"},
      {nullptr, "", "/xdg", "/home/p", "/xdg/mergekeep"},
      {nullptr, nullptr, "/xdg", "/home/p", "/xdg/mergekeep"},
      {nullptr, nullptr, "", "/home/p", "/home/p/.local/share/mergekeep"},
      // The XDG rules say a relative XDG_DATA_HOME is invalid.
      {nullptr, nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/mergekeep"},
      {nullptr, nullptr, nullptr, "/home/p", "/home/p/.local/share/mergekeep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    if (c.overridePath)
      DataFolder::SetOverride(c.overridePath);
    else
      DataFolder::ClearOverride();
    // Each round sets or clears all three, so nothing carries over from the row before.
    Set("MERGEKEEP_DATA_DIR", c.dataDir);
    Set("XDG_DATA_HOME", c.xdg);
    Set("HOME", c.home);
    const Result<std::filesystem::path> path = DataFolder::Path();
    ASSERT_TRUE(path) << path.Error();
    EXPECT_EQ(path.Value(), std::filesystem::path(c.expected));
  }
}

TEST_F(DataFolderTest, WithoutHomeFailsWithAHint) {
  for (const char* home : {static_cast<const char*>(nullptr), ""}) {
    Set("MERGEKEEP_DATA_DIR", nullptr);
    Set("XDG_DATA_HOME", "");
    Set("HOME", home);
    const Result<std::filesystem::path> path = DataFolder::Path();
    ASSERT_FALSE(path);
    EXPECT_EQ(path.Error(),
              "cannot find the data folder: HOME is not set; pass --data-dir or set MERGEKEEP_DATA_DIR");
    EXPECT_FALSE(DataFolder::Ensure());
  }
}

TEST_F(DataFolderTest, EnsureCreatesNestedFoldersAndNamesOneItCannotMake) {
  test::TempFolder temp;
  const std::filesystem::path nested = temp / "a/b/mergekeep";
  // This replaces the override that TempFolder set to its own root, so Ensure has three levels to
  // make.
  DataFolder::SetOverride(nested);
  const Result<std::filesystem::path> made = DataFolder::Ensure();
  ASSERT_TRUE(made) << made.Error();
  EXPECT_EQ(made.Value(), nested);
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(DataFolder::Ensure()) << "an existing folder is fine";

  // A plain file where the folder should be.
  std::ofstream(temp / "blocker") << "x";
  DataFolder::SetOverride(temp / "blocker");
  const Result<std::filesystem::path> blocked = DataFolder::Ensure();
  ASSERT_FALSE(blocked);
  EXPECT_EQ(blocked.Error(),
            "cannot create the data folder '" + (temp / "blocker").string() + "': Not a directory");
}

}  // namespace
}  // namespace eng
