#include "game/level/SceneManageTool.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/data/BaseData.h"
#include "game/data/JsonManager.h"
#include "game/data/LevelDataSO.h"
#include "game/data/SaveFolder.h"

namespace mk {
namespace {

// Two scenes, each with the switcher and a save manager over one coin value;
// the value and its container outlive the scenes, as data assets do.
class SceneManageToolTest : public test::SaveFolderTest {
 protected:
  SceneManageToolTest() {
    coin.OnAssetLoaded();
    wallet.baseDataSoArray = {&coin};
    wallet.OnAssetLoaded();
    for (const char* name : {"Game", "Bonus"})
      engine.Scenes().Register(name, [this](eng::Scene&) {
        eng::CreateGameObject("SceneManageTool")->AddComponent<SceneManageTool>();
        eng::CreateGameObject("JsonManager")->AddComponent<JsonManager>()->gameDataSc = {&wallet};
      });
    engine.Scenes().LoadScene("Game");
    Frame();
  }
  void Frame() { engine.Tick(1.f / 60.f); }
  const eng::Scene& Active() { return *engine.Scenes().ActiveScene(); }

  eng::Engine engine;
  DataSO coin{"Coin", DataValueTypes::Int, {"100", "0"}};
  LevelDataSO wallet{"Wallet"};
};

TEST_F(SceneManageToolTest, RestartLoadsTheSceneAgainAndLosesWhatWasNotSaved) {
  coin.SetUpdate("50");
  JsonManager::Instance()->SaveData();
  coin.SetUpdate("25");
  const int handle = Active().Handle();

  SceneManageTool::Instance()->RestartScene();
  EXPECT_EQ(coin.parameters.Value, "150") << "read back from the file at once, before the switch";
  EXPECT_EQ(Text("Coin.json"), R"({"Value":"150","TotalValue":"0"})");
  Frame();
  EXPECT_EQ(Active().Name(), "Game");
  EXPECT_NE(Active().Handle(), handle) << "a fresh load of the same scene";
}

TEST_F(SceneManageToolTest, OpenSceneSwitchesByNameAndReloadsToo) {
  JsonManager::Instance()->SaveData();
  coin.SetUpdate("7");
  SceneManageTool::Instance()->OpenScene("Bonus");
  EXPECT_EQ(coin.parameters.Value, "100");
  EXPECT_EQ(Active().Name(), "Game") << "the switch waits for the frame's end";
  Frame();
  EXPECT_EQ(Active().Name(), "Bonus");
}

TEST_F(SceneManageToolTest, OpenMultipleSceneAddsTheSceneInTheBackground) {
  SceneManageTool::Instance()->OpenMultipleScene(1);
  for (int frame = 0; frame < 3; ++frame) Frame();
  ASSERT_EQ(engine.Scenes().LoadedScenes().size(), 2u);
  EXPECT_EQ(Active().Name(), "Game");
}

}  // namespace
}  // namespace mk
