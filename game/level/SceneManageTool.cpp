#include "game/level/SceneManageTool.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/data/JsonManager.h"

namespace mk {
namespace {

// Every save was read at start and memory holds the game since: only a file
// no asset has read yet is read here (the switch itself waits for the frame's end).
void ReloadEveryAsset() { JsonManager::Instance()->LoadUnread(); }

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
