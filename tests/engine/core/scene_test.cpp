/*
 * Loads registered scenes by name or build index, ticks the engine, and checks which objects exist
 * afterwards. A load request only takes effect when a frame ends, so the tests look both before
 * and after a Tick. Loads in the background first work through the preparation steps registered
 * with the scene. The last test covers a component type that keeps track of its one instance.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"

namespace {

struct Marker : eng::Component {
  // Shared by all tests in the process, so the fixture's SetUp sets it back to zero.
  static inline int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};

struct SceneTest : ::testing::Test {
  eng::Engine engine;
  // Must stay below the engine member: members are initialised in declaration order and this
  // reference comes from it.
  eng::SceneManager& scenes = engine.Scenes();
  void SetUp() override {
    Marker::awakeCount = 0;
    // Registration order gives the build index: "Start" is 0 and "Game" is 1, which the loads by
    // number rely on.
    scenes.Register("Start", [](eng::Scene&) { eng::CreateGameObject("start-obj"); });
    scenes.Register(
        "Game", [](eng::Scene&) { eng::CreateGameObject("game-obj")->AddComponent<Marker>(); },
        {[] {}, [] {}, [] {}});
  }
};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
  ASSERT_TRUE(scenes.LoadScene("Start"));
  engine.Tick(1.f / 60.f);
  ASSERT_NE(eng::FindGameObject("start-obj"), nullptr);
  EXPECT_EQ(scenes.ActiveScene()->Name(), "Start");

  scenes.LoadScene(1);
  EXPECT_NE(eng::FindGameObject("start-obj"), nullptr) << "not before the frame ends";
  engine.Tick(1.f / 60.f);
  EXPECT_EQ(eng::FindGameObject("start-obj"), nullptr);
  EXPECT_NE(eng::FindGameObject("game-obj"), nullptr);
  EXPECT_EQ(scenes.ActiveScene()->BuildIndex(), 1);
  EXPECT_EQ(Marker::awakeCount, 1);
}

TEST_F(SceneTest, BackgroundLoadReportsProgressThenActivates) {
  scenes.LoadScene("Start");
  engine.Tick(1.f / 60.f);
  auto op = scenes.LoadSceneAsync(1);
  ASSERT_TRUE(op);
  std::vector<float> progress;
  // One preparation step is done per Tick, so the three steps of "Game" take three frames and the
  // fourth activates the scene.
  while (!op->IsDone()) {
    engine.Tick(1.f / 60.f);
    progress.push_back(op->Progress());
  }
  ASSERT_EQ(progress.size(), 4u) << "three preparation steps, then activation";
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
  // After the last preparation step, progress still stays below 0.9; only activation brings it to
  // 1.
  EXPECT_LT(progress[2], 0.9f);
  EXPECT_FLOAT_EQ(progress.back(), 1.f);
  EXPECT_EQ(eng::FindGameObject("start-obj"), nullptr);
  EXPECT_NE(eng::FindGameObject("game-obj"), nullptr);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheCurrentScene) {
  scenes.LoadScene("Start");
  engine.Tick(1.f / 60.f);
  auto op = scenes.LoadSceneAsync("Game", eng::LoadSceneMode::Additive);
  while (!op->IsDone()) engine.Tick(1.f / 60.f);
  EXPECT_NE(eng::FindGameObject("start-obj"), nullptr);
  EXPECT_NE(eng::FindGameObject("game-obj"), nullptr);
  EXPECT_EQ(scenes.LoadedScenes().size(), 2u);
  // An additive load adds to the loaded scenes but does not change which one is active.
  EXPECT_EQ(scenes.ActiveScene()->Name(), "Start");
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAMessage) {
  eng::LogCapture log;
  EXPECT_FALSE(scenes.LoadScene("Nowhere"));
  EXPECT_FALSE(scenes.LoadScene(7));
  EXPECT_FALSE(scenes.LoadSceneAsync(-1));
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_NE(log.Lines()[0].text.find("Nowhere"), std::string::npos);
}

struct Manager : eng::SingleInstance<Manager> {
  // Differs from the 9 assigned in the test, so a freshly made instance can be told from the
  // configured one.
  int value = 3;
};

TEST(SingleInstance, SetOnCreationClearedOnDestroyAndMadeBareWhenMissing) {
  eng::Engine engine;
  EXPECT_FALSE(Manager::HasInstance());
  auto* m = eng::CreateGameObject("m")->AddComponent<Manager>();
  m->value = 9;
  EXPECT_EQ(Manager::Instance(), m);
  // Clears the instance without waiting for a frame to end; m dangles from here on.
  eng::DestroyImmediate(&m->GetGameObject());
  EXPECT_FALSE(Manager::HasInstance());
  EXPECT_EQ(Manager::Existing(), nullptr) << "asking whether one exists makes none";
  // Capture starts before the first Instance call, since that call creates the bare object and
  // logs the warning.
  eng::LogCapture log;
  EXPECT_EQ(Manager::Instance()->value, 3) << "a bare instance with construction defaults";
  Manager::Instance();
  ASSERT_EQ(log.Lines().size(), 1u) << "one warning for the bare instance, not one per read";
  EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Warning);
  EXPECT_EQ(log.Lines()[0].text,
            "No Manager in the scene: a bare one is made with construction defaults; add it to the scene's "
            "manager manifest");
}

}  // namespace
