/*
 * Gives each flow test its own save folder, emptied before the session opens on it and removed
 * after the session has quit.
 */
#include "tests/game/flows/GameHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/SingleInstance.h"

namespace mk {
namespace {

SessionOptions FlowOptions() {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("mk-flow-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  return {
      .contentDir = std::filesystem::path(MERGEKEEP_SOURCE_DIR) / "content", .dataDir = folder, .seed = 7};
}

}  // namespace

GameHarness::GameHarness() : _session(FlowOptions()) {}

GameHarness::~GameHarness() {
  // Quitting comes first, so warnings logged during shutdown are checked too and the last saves
  // are written before the folder goes.
  _session.Quit();
  for (const eng::LogLine& line : _bareManagers.Lines())
    if (eng::IsBareInstanceWarning(line.text)) ADD_FAILURE() << line.text;
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(DataDir(), ec);
}

void GameHarness::Start() {
  std::string error;
  ASSERT_TRUE(_session.Start(error)) << error;
}

}  // namespace mk
