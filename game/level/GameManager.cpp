#include "game/level/GameManager.h"

#include "engine/core/AppSettings.h"
#include "engine/time/Time.h"

namespace mk {

void GameManager::Awake() {
  eng::Time::SetTargetFrameRate(60);
  eng::Time::SetVSync(false);
  eng::AppSettings::Get().AntiAliasing = 0;
  eng::AppSettings::Get().ScreenNeverSleeps = true;
  eng::Time::SetTimeScale(1.f);
  eng::Time::SetFixedDeltaTime(0.02f * eng::Time::TimeScale());
  // The engine's tween service needs no start-up call: it runs with its
  // defaults (OutQuad eases, scaled time) from the engine's first frame.
}

}  // namespace mk
