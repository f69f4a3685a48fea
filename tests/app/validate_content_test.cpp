/*
 * Tests the content folder lookup and the validator's exit status against real folders made under
 * the temp directory, named by process id so that parallel runs do not collide.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/ValidateContent.h"

namespace {

namespace fs = std::filesystem;

TEST(ValidateContent, FindsTheFolderFromTheEnvironmentOrAboveTheProgram) {
  const fs::path root = fs::temp_directory_path() / ("mergekeep-find-content-" + std::to_string(::getpid()));
  fs::create_directories(root / "content");
  fs::create_directories(root / "build/debug/app");
  ::unsetenv("MERGEKEEP_CONTENT_DIR");
  // The search climbs from the program's folder through debug and build to the root that holds
  // content.
  EXPECT_EQ(mk::DefaultContentFolder(root / "build/debug/app/mergekeep"), root / "content");
  ::setenv("MERGEKEEP_CONTENT_DIR", "/elsewhere", 1);
  // The variable wins over a folder that would be found, and its path need not exist.
  EXPECT_EQ(mk::DefaultContentFolder(root / "build/debug/app/mergekeep"), fs::path("/elsewhere"));
  ::unsetenv("MERGEKEEP_CONTENT_DIR");
  fs::remove_all(root);
}

TEST(ValidateContent, ExitStatusSaysWhatHappened) {
  const fs::path root = fs::temp_directory_path() / ("mergekeep-validate-" + std::to_string(::getpid()));
  fs::create_directories(root / "content");
  std::ostringstream out, err;
  EXPECT_EQ(mk::ValidateContent(root / "missing", out, err), 2);
  EXPECT_NE(err.str().find("is not a folder"), std::string::npos);
  EXPECT_EQ(mk::ValidateContent(root / "content", out, err), 0);
  // An exact match, so the failed call above must have written nothing to this stream.
  EXPECT_EQ(out.str(), "content OK: 0 assets in 0 files\n");
  fs::remove_all(root);
}

}  // namespace
