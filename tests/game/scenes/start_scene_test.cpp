#include "game/level/StartSceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scenes/StartScene.h"

namespace mk {
namespace {

TEST(StartSceneProgressTest, ReadsTheLoadAsFullAtNineTenthsAndTruncatesThePercent) {
  struct Case {
    float load;
    float bar;
    const char* label;
  };
  // The bar is the load divided by 0.9 and held within 0 to 1: 0.45 gives 0.5, and -0.1 gives 0.
  // 0.8991 gives 0.999, which is 99.9 percent and must show as 99, since rounding up would
  // announce a full load too early.
  for (const Case& c : std::vector<Case>{{0.f, 0.f, "%0"},
                                         {0.45f, 0.5f, "%50"},
                                         {0.8991f, 0.999f, "%99"},
                                         {0.9f, 1.f, "%100"},
                                         {1.f, 1.f, "%100"},
                                         {-0.1f, 0.f, "%0"}}) {
    const float bar = StartSceneManager::BarProgress(c.load);
    EXPECT_NEAR(bar, c.bar, 1e-6f) << c.load;
    EXPECT_EQ(StartSceneManager::PercentLabel(bar), c.label) << c.load;
  }
}

// Notes the label as drawn each frame, up to the frame the start scene goes.
class LabelWatcher : public eng::Component {
 public:
  eng::Ref<eng::Text> label;
  eng::Ref<eng::Slider> bar;
  // Points at a vector the test body owns. That vector dies before the fixture's engine, so no
  // LateUpdate may run once the body has returned.
  std::vector<std::string>* seen = nullptr;
  void LateUpdate() override {
    seen->push_back(label->Value);
    EXPECT_EQ(StartSceneManager::PercentLabel(bar->Value()), seen->back()) << "bar and label agree";
  }
};

// The real start scene in front of a stand-in game scene whose background
// load takes nine preparation steps, one a frame.
struct StartSceneTest : ::testing::Test {
  StartSceneTest() {
    eng::Screen::SetSize(540, 960);
    engine.Scenes().Register("Start", [](eng::Scene&) { BuildStartScene(); });
    std::vector<eng::SceneManager::PrepareStep> steps(9, [] {});
    engine.Scenes().Register(
        "Game", [](eng::Scene&) { eng::CreateGameObject("game-marker"); }, steps);
    engine.Scenes().LoadScene(0);
    engine.Tick(1.f / 60.f);
  }
  std::string Label() { return eng::FindGameObject("LoadBarText")->GetComponent<eng::Text>()->Value; }
  float Bar() { return eng::FindGameObject("LoadBar")->GetComponent<eng::Slider>()->Value(); }
  bool InGame() { return engine.Scenes().ActiveScene()->Name() == "Game"; }

  eng::Engine engine;
};

TEST_F(StartSceneTest, ShowsZeroForTwoSecondsThenCountsUpUntilTheGameSceneReplacesIt) {
  // The constructor has already ticked once, so these 118 ticks end at 119 / 60 = 1.98 s.
  for (int frame = 1; frame < 119; ++frame) {  // just short of 2 s
    ASSERT_EQ(Label(), "%0") << "frame " << frame;
    ASSERT_EQ(Bar(), 0.f);
    engine.Tick(1.f / 60.f);
  }
  std::vector<std::string> labels;
  auto* watcher = eng::CreateGameObject("Watcher")->AddComponent<LabelWatcher>();
  watcher->label = eng::FindGameObject("LoadBarText")->GetComponent<eng::Text>();
  watcher->bar = eng::FindGameObject("LoadBar")->GetComponent<eng::Slider>();
  watcher->seen = &labels;
  // The cap of 30 frames turns a load that does not finish into a failed assertion instead of an
  // endless loop.
  for (int frame = 0; frame < 30 && !InGame(); ++frame) engine.Tick(1.f / 60.f);
  ASSERT_TRUE(InGame());
  EXPECT_NE(eng::FindGameObject("game-marker"), nullptr);
  EXPECT_EQ(eng::FindGameObject("StartSceneManager"), nullptr) << "the start scene is gone";
  // Each frame shows one more step of the nine: 0.9 x k / 10 of the load.
  const std::vector<std::string> tail(labels.end() - 9, labels.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"%10", "%20", "%30", "%40", "%50", "%60", "%70", "%80", "%90"}));
}

TEST_F(StartSceneTest, AnUnknownSceneToLoadIsLoggedAndTheBarStaysAtZero) {
  eng::LogCapture log;
  auto* manager = eng::FindGameObject("StartSceneManager")->GetComponent<StartSceneManager>();
  // Stops the scene's own manager, which would otherwise load the game scene and move the same bar
  // and label that the second manager now drives.
  manager->StopAllRoutines();
  auto* lost = eng::CreateGameObject("Lost")->AddComponent<StartSceneManager>();
  lost->loadBar = manager->loadBar;
  lost->loadBarText = manager->loadBarText;
  lost->loadSceneId = 7;
  engine.RunFrames(150);
  EXPECT_FALSE(InGame());
  EXPECT_EQ(Label(), "%0");
  EXPECT_TRUE(log.Mentions("no scene with build index 7"));
}

}  // namespace
}  // namespace mk
