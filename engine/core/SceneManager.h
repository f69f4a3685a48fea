// Scenes are built by code: each is registered with a name (its build index is
// the order of registration) and a builder that creates its objects. A load
// replaces the loaded scenes at the end of the frame; an additive load keeps them.
// A background load runs the scene's preparation steps one per frame and
// reports progress the usual way: up to 0.9 while preparing, 1 once active.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace eng {

class World;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }

 private:
  friend class SceneManager;
  int buildIndex = -1;
  LoadSceneMode mode = LoadSceneMode::Single;
  std::size_t stepsDone = 0;
  float _progress = 0.f;
  bool _done = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using PrepareStep = std::function<void()>;

  explicit SceneManager(World& world) : _world(world) {}
  ~SceneManager();

  static SceneManager& Current();

  // Returns the build index.
  int Register(std::string name, Builder build, std::vector<PrepareStep> prepare = {});
  int SceneCountInBuildSettings() const { return static_cast<int>(_defs.size()); }
  int BuildIndexOf(std::string_view name) const;  // -1 when unknown

  // Each returns false (and logs) for an unknown scene.
  bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);

  Scene* ActiveScene() const { return _active; }
  void SetActiveScene(Scene* scene);
  std::vector<Scene*> LoadedScenes() const;
  Scene* GetSceneByName(std::string_view name) const;

  // Called by the engine at the end of every frame.
  void ProcessPending();

  Event<Scene&> SceneLoaded;

 private:
  struct Definition {
    std::string name;
    Builder build;
    std::vector<PrepareStep> prepare;
  };
  struct Request {
    int buildIndex;
    LoadSceneMode mode;
  };

  bool ValidIndex(int buildIndex, const char* what) const;
  // The build index of `name`; -1, logged as `what`'s refusal, when unknown.
  int KnownIndex(std::string_view name, const char* what) const;
  void Activate(int buildIndex, LoadSceneMode mode);

  World& _world;
  std::vector<Definition> _defs;
  std::vector<std::unique_ptr<Scene>> _loaded;
  std::vector<Request> _requests;
  std::vector<std::shared_ptr<AsyncOperation>> _async;
  Scene* _active = nullptr;
  int _nextHandle = 1;
};

}  // namespace eng
