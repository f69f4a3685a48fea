// The showcase played headless with the pointer, as a person would.
#include <gtest/gtest.h>

#include "app/ShowcaseScene.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

// Builds the showcase scene afresh for each test, on a 540 by 960 screen and with null as the
// builder's second argument. The engine is stepped by hand, so nothing depends on real time.
struct Showcase : ::testing::Test {
  eng::Engine engine;
  void SetUp() override {
    eng::Screen::SetSize(540, 960);
    engine.Scenes().Register("Showcase", [](eng::Scene& s) { mk::BuildShowcaseScene(s, nullptr); });
    engine.Scenes().LoadScene(0);
    // Lets the scene start and lay itself out before a test reads positions.
    engine.RunFrames(3);
  }
  // Press and release go into separate ticks, so the scene sees each in a frame of its own.
  void Tap(eng::Vec2 at) {
    engine.GetInput().PushPointerDown(at);
    engine.Tick(1.f / 60.f);
    engine.GetInput().PushPointerUp(at);
    engine.Tick(1.f / 60.f);
  }
  eng::ParticleSystem& Sparkles() { return *eng::FindGameObject("Sparkles")->GetComponent<eng::ParticleSystem>(); }
  eng::Vec2 CentreOf(const char* name) {
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre.
    const auto c = eng::FindGameObject(name)->GetComponent<eng::RectTransform>()->WorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
};

// Projects a known tile to the screen and taps there; the burst must come back within 0.2 of it.
TEST_F(Showcase, TappingATileBurstsSparklesWhereTheFingerLanded) {
  const eng::Vec3 tile{0.f, 0.3f, 0.f};  // the board's centre tile top
  const eng::Vec3 screen = eng::Camera::Main()->WorldToScreenPoint(tile);
  Tap({screen.x, screen.y});
  ASSERT_TRUE(Sparkles().IsPlaying());
  EXPECT_LT(glm::distance(Sparkles().GetTransform().Position(), tile), 0.2f);
}

TEST_F(Showcase, ButtonPressBurstsOnceAndDoesNotReachTheBoard) {
  // Read before the tap, to show afterwards that the button moved the system.
  const eng::Vec3 before = Sparkles().GetTransform().Position();
  Tap(CentreOf("BurstButton"));
  ASSERT_TRUE(Sparkles().IsPlaying());
  EXPECT_EQ(Sparkles().Particles().size(), static_cast<std::size_t>(Sparkles().Burst.Count))
      << "the board tap would have burst a second time";
  EXPECT_NE(Sparkles().GetTransform().Position(), before) << "moved to the board centre by the button";
}

}  // namespace
