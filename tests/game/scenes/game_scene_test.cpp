/*
 * Runs the registered scenes without loaded content and checks the handover from the start scene
 * as well as what the game scene builds by itself. The fixture sets the screen size and registers
 * the scenes, after which each test loads one by its index and advances the engine.
 */
#include "game/scenes/GameScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneManageTool.h"
#include "game/scenes/GameScenes.h"

namespace mk {
namespace {

// Without content: the scene's own objects and the managers that need none.
struct GameSceneTest : ::testing::Test {
  GameSceneTest() {
    eng::Screen::SetSize(540, 960);
    RegisterGameScenes(engine.Scenes());
  }
  // Declared before the engine so that it is already capturing while the engine is constructed and
  // still exists while it is destroyed.
  eng::LogCapture log;
  eng::Engine engine;
};

TEST_F(GameSceneTest, StartHandsOverToTheGameSceneAfterItsWait) {
  engine.Scenes().LoadScene(kStartSceneIndex);
  engine.RunFrames(119);
  EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Start");
  // The handover may fall anywhere in frames 120 to 129, so the test does not depend on the exact
  // frame.
  engine.RunFrames(10);
  ASSERT_EQ(engine.Scenes().ActiveScene()->Name(), "Game");
  EXPECT_EQ(engine.Scenes().ActiveScene()->BuildIndex(), kGameSceneIndex);
}

TEST_F(GameSceneTest, BuildsTheRigBoardParentCanvasThenItsManifest) {
  engine.Scenes().LoadScene(kGameSceneIndex);
  engine.Tick(1.f / 60.f);
  // Missing content is reported but must not stop the scene from building the objects checked
  // below.
  EXPECT_TRUE(log.Contains("game scene: no content loaded; load it with GameContent::Load before the scene"));

  eng::Camera* camera = eng::Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_FALSE(camera->Orthographic);
  EXPECT_EQ(camera->GetTransform().Parent(), &eng::FindGameObject("CameraRig")->GetTransform());
  // Above and behind the board (rows grow along +z), looking down at it.
  const eng::Vec3 eye = camera->GetTransform().Position();
  EXPECT_GT(eye.y, 10.f);
  EXPECT_LT(eye.z, 0.f);
  // A downward part above 0.5 means the view is tilted more than 30 degrees below the horizontal.
  EXPECT_LT(camera->GetTransform().Forward().y, -0.5f);
  // A point on the ground four units along +z must fall within the screen height of 960.
  const eng::Vec3 onScreen = camera->WorldToScreenPoint({0.f, 0.f, 4.f});
  EXPECT_GT(onScreen.y, 0.f);
  EXPECT_LT(onScreen.y, 960.f);

  eng::GameObject* grid = eng::FindGameObject("Grid");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetTransform().Position(), eng::Vec3(0.f));
  EXPECT_NE(eng::FindObjectOfType<eng::Light>(), nullptr);
  EXPECT_NE(eng::FindObjectOfType<eng::Canvas>(), nullptr);
  EXPECT_NE(eng::FindObjectOfType<GameManager>(), nullptr);
  EXPECT_TRUE(SceneManageTool::HasInstance());
}

}  // namespace
}  // namespace mk
