/*
 * Gives the global frame, time and app settings other values, then checks that adding a
 * GameManager component replaces them at once, without an engine tick.
 */
#include "game/level/GameManager.h"

#include <gtest/gtest.h>

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace mk {
namespace {

TEST(GameManagerTest, SetsTheAppsFrameAndTimeSettingsWhenCreated) {
  eng::Engine engine;
  // The starting values all differ from the expected ones, so no check can pass on a leftover.
  eng::AppSettings::Get() = {.AntiAliasing = 4, .ScreenNeverSleeps = false};
  eng::Time::SetTargetFrameRate(30);
  eng::Time::SetVSync(true);
  eng::Time::SetTimeScale(0.5f);
  eng::Time::SetFixedDeltaTime(0.05f);

  eng::CreateGameObject("GameManager")->AddComponent<GameManager>();
  EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
  EXPECT_FALSE(eng::Time::VSync());
  EXPECT_EQ(eng::AppSettings::Get().AntiAliasing, 0);
  EXPECT_TRUE(eng::AppSettings::Get().ScreenNeverSleeps);
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.02f) << "the step follows the new time scale, not the old";
  // These settings outlive the engine, so they are put back for later tests.
  eng::AppSettings::Reset();
}

}  // namespace
}  // namespace mk
