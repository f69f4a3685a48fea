#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

std::vector<GameObject*> Scene::RootObjects() const { return World::Current().RootObjects(this); }

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() { return Engine::Current().Scenes(); }

int SceneManager::Register(std::string name, Builder build, std::vector<PrepareStep> prepare) {
  _defs.push_back({std::move(name), std::move(build), std::move(prepare)});
  return static_cast<int>(_defs.size()) - 1;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < _defs.size(); ++i)
    if (_defs[i].name == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::ValidIndex(int buildIndex, const char* what) const {
  if (buildIndex >= 0 && buildIndex < static_cast<int>(_defs.size())) return true;
  Log::Error(std::string(what) + ": no scene with build index " + std::to_string(buildIndex) + " (" +
             std::to_string(_defs.size()) + " registered); register it with SceneManager::Register first");
  return false;
}

int SceneManager::KnownIndex(std::string_view name, const char* what) const {
  const int index = BuildIndexOf(name);
  if (index < 0) Log::Error(std::string(what) + ": no scene named '" + std::string(name) + "' is registered");
  return index;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  const int index = KnownIndex(name, "LoadScene");
  return index >= 0 && LoadScene(index, mode);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (!ValidIndex(buildIndex, "LoadScene")) return false;
  _requests.push_back({buildIndex, mode});
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (!ValidIndex(buildIndex, "LoadSceneAsync")) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex = buildIndex;
  op->mode = mode;
  _async.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const int index = KnownIndex(name, "LoadSceneAsync");
  return index >= 0 ? LoadSceneAsync(index, mode) : nullptr;
}

void SceneManager::SetActiveScene(Scene* scene) {
  _active = scene;
  _world.SetActiveScene(scene);
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : _loaded) out.push_back(s.get());
  return out;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& s : _loaded)
    if (s->Name() == name) return s.get();
  return nullptr;
}

void SceneManager::Activate(int buildIndex, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    for (auto& s : _loaded) _world.DestroyScene(s.get());
    // Objects made outside any scene go with the scene they replaced.
    _world.DestroyScene(nullptr);
    _loaded.clear();
    _active = nullptr;
  }
  const Definition& def = _defs[static_cast<std::size_t>(buildIndex)];
  _loaded.push_back(std::make_unique<Scene>(def.name, buildIndex, _nextHandle++));
  Scene* scene = _loaded.back().get();
  Scene* previousActive = _active;
  SetActiveScene(scene);
  {
    // Like a loaded scene: every object exists before any of them wakes.
    BuildScope scope;
    def.build(*scene);
  }
  if (mode == LoadSceneMode::Additive && previousActive) SetActiveScene(previousActive);
  Log::Debug("Scene loaded: " + def.name);
  SceneLoaded.Raise(*scene);
}

void SceneManager::ProcessPending() {
  // Background loads: one preparation step per frame, then activation.
  auto async = _async;
  for (auto& op : async) {
    const auto& steps = _defs[static_cast<std::size_t>(op->buildIndex)].prepare;
    if (op->stepsDone < steps.size()) {
      steps[op->stepsDone++]();
      op->_progress = 0.9f * static_cast<float>(op->stepsDone) / static_cast<float>(steps.size() + 1);
      continue;
    }
    op->_progress = 0.9f;
    std::erase(_async, op);
    Activate(op->buildIndex, op->mode);
    op->_progress = 1.f;
    op->_done = true;
  }
  auto requests = std::move(_requests);
  _requests.clear();
  for (const Request& r : requests) Activate(r.buildIndex, r.mode);
}

}  // namespace eng
