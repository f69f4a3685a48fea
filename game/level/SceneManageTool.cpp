#include "game/level/SceneManageTool.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/data/JsonManager.h"

namespace mk {
namespace {

// The scene switch waits for the frame's end; the values are read again now.
void ReloadEveryAsset() { JsonManager::Instance()->LoadData(); }

}  // namespace

void SceneManageTool::OpenScene(const std::string& scene) {
  eng::SceneManager::Current().LoadScene(scene);
  ReloadEveryAsset();
}

void SceneManageTool::RestartScene() {
  eng::SceneManager& scenes = eng::SceneManager::Current();
  if (const eng::Scene* active = scenes.ActiveScene())
    scenes.LoadScene(active->BuildIndex());
  else
    eng::Log::Error("SceneManageTool::RestartScene: no scene is loaded; load one first");
  ReloadEveryAsset();
}

void SceneManageTool::OpenMultipleScene(int sceneId) {
  eng::SceneManager::Current().LoadSceneAsync(sceneId, eng::LoadSceneMode::Additive);
}

}  // namespace mk
