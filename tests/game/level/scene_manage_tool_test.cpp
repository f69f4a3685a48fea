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

// Every save is read once at start: a switch keeps what memory holds (a retry
// after a lost level keeps the coins it earned, as a quit and restart would).
TEST_F(SceneManageToolTest, SwitchesKeepMemoryAndReadOnlyFilesNotReadYet) {
  struct Case {
    const char* name;
    bool restart;
  };
  for (const Case c : {Case{"restart", true}, Case{"open by name", false}}) {
    SCOPED_TRACE(c.name);
    JsonManager::Instance()->SaveData();
    const std::string saved = coin.parameters.Value;
    coin.SetUpdate("25");
    _log.Clear();
    const int handle = Active().Handle();
    if (c.restart)
      SceneManageTool::Instance()->RestartScene();
    else
      SceneManageTool::Instance()->OpenScene("Bonus");
    EXPECT_EQ(coin.parameters.Value, std::to_string(std::stoi(saved) + 25)) << "memory is kept";
    EXPECT_FALSE(Mentions("Loaded Data: ")) << "no file is read twice";
    EXPECT_TRUE(_log.Contains("All Files Loaded!"));
    EXPECT_EQ(Active().Handle(), handle) << "the switch waits for the frame's end";
    Frame();
    EXPECT_EQ(Active().Name(), c.restart ? "Game" : "Bonus");
    EXPECT_NE(Active().Handle(), handle);
  }
}

TEST_F(SceneManageToolTest, AValueAddedAfterStartIsReadAtTheNextSwitch) {
  DataSO star{"Star", DataValueTypes::Int, {"3", "0"}};
  wallet.baseDataSoArray.push_back(&star);
  star.SaveData();
  star.CleanAndUpdate("9");
  SceneManageTool::Instance()->RestartScene();
  EXPECT_EQ(star.parameters.Value, "3") << "never read yet, so read now";
  wallet.baseDataSoArray.pop_back();
}

TEST_F(SceneManageToolTest, OpenMultipleSceneAddsTheSceneInTheBackground) {
  SceneManageTool::Instance()->OpenMultipleScene(1);
  for (int frame = 0; frame < 3; ++frame) Frame();
  ASSERT_EQ(engine.Scenes().LoadedScenes().size(), 2u);
  EXPECT_EQ(Active().Name(), "Game");
}

}  // namespace
}  // namespace mk
