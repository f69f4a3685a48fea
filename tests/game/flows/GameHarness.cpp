#include "tests/game/flows/GameHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/SceneManager.h"
#include "engine/io/DataFolder.h"
#include "game/level/LevelCreateManager.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/UIEvents.h"

namespace mk {

GameHarness::GameHarness() {
  _dataDir = std::filesystem::temp_directory_path() /
             ("mk-flow-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(_dataDir);
  std::filesystem::create_directories(_dataDir);
  eng::DataFolder::SetOverride(_dataDir);
}

GameHarness::~GameHarness() {
  Quit();
  eng::DataFolder::ClearOverride();
  std::error_code ec;
  std::filesystem::remove_all(_dataDir, ec);
}

void GameHarness::Start() {
  // A new program: nothing of the last run survives but the files.
  LevelCreateManager::ResetStatics();
  UIEvents::IsPopupActive = false;
  auto content = GameContent::Load(std::filesystem::path(MERGEKEEP_SOURCE_DIR) / "content");
  ASSERT_TRUE(content.Ok()) << content.Error();
  _content = std::move(content.Value());
  _engine = std::make_unique<eng::Engine>(eng::EngineOptions{.seed = 7});
  RegisterGameScenes(_engine->Scenes());
  _engine->Scenes().LoadScene(kGameSceneIndex);
  Frames(2);  // the scene switch, then the first frame where the level builds
}

void GameHarness::Quit() {
  if (!_engine) return;
  _engine->Quit();
  _engine.reset();
  _content.reset();
  // The last level's records point into the content just freed.
  LevelCreateManager::ResetStatics();
}

void GameHarness::Frames(int n) {
  if (_engine) _engine->RunFrames(n, 1.f / 60.f);
}

LevelSO* GameHarness::BuiltLevel() const { return LevelCreateManager::GetLevelSO(); }
bool GameHarness::Logged(const std::string& line) const { return _log.Contains(line); }
int GameHarness::CountLogged(const std::string& line) const { return _log.Count(line); }

}  // namespace mk
