#include "game/level/StartSceneManager.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace mk {

void StartSceneManager::Awake() {
  Show(0.f);
  StartRoutine(LoadSceneIe());
}

float StartSceneManager::BarProgress(float loadProgress) { return std::clamp(loadProgress / 0.9f, 0.f, 1.f); }

std::string StartSceneManager::PercentLabel(float progress) {
  // A hair over, so float noise (0.3 x 100 = 29.99998) never drops a whole percent.
  return "%" + std::to_string(static_cast<int>(progress * 100.f + 1e-3f));
}

void StartSceneManager::Show(float progress) {
  if (eng::Slider* bar = loadBar.Get()) bar->SetValue(progress);
  if (eng::Text* label = loadBarText.Get()) label->Value = PercentLabel(progress);
}

eng::Routine StartSceneManager::LoadSceneIe() {
  co_await eng::Wait(2.f);
  // The new scene replaces this one once loaded, ending this routine with it.
  const auto load = eng::SceneManager::Current().LoadSceneAsync(loadSceneId);
  if (!load) co_return;  // the scene manager said why
  while (!load->IsDone()) {
    Show(BarProgress(load->Progress()));
    co_await eng::NextFrame();
  }
}

}  // namespace mk
