// The engine: owns the world of objects and every frame service, and runs a
// frame per Tick in a fixed order:
//   1. platform events -> input -> the UI's pointer pass (buttons, sliders,
//      the capture that keeps a press on the UI from reaching the board)
//   2. Start for components not started
//   3. physics steps while scaled time allows: FixedUpdate, physics-step
//      routines, trigger enter/exit
//   4. Start for components made in (3); Update; frame and timed routines
//   5. tweens
//   6. LateUpdate; rendering
//   7. end-of-frame routines; destroy queue; a requested scene switch
// Headless runs and tests call Tick with a fixed step and no backends.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Backend.h"
#include "engine/core/Event.h"
#include "engine/time/Time.h"

namespace eng {

class World;
class SceneManager;
class RoutineScheduler;
class TweenManager;
class PhysicsWorld;
class Input;
class UiSystem;

struct EngineOptions {
  std::uint64_t seed = 0;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  void Tick(float realDeltaSeconds);
  // Runs `frames` frames of `delta` seconds each.
  void RunFrames(int frames, float delta = 1.f / 60.f);

  World& GetWorld() { return *_world; }
  SceneManager& Scenes() { return *_scenes; }
  RoutineScheduler& Routines() { return *_routines; }
  TweenManager& Tweens() { return *_tweens; }
  PhysicsWorld& Physics() { return *_physics; }
  Input& GetInput() { return *_input; }
  UiSystem& GetUi() { return *_ui; }
  TimeState& GetTime() { return _time; }

  void SetPlatform(IPlatform* platform) { _platform = platform; }
  void SetRenderer(IRenderer* renderer) { _renderer = renderer; }

  // App notifications: pause when the app loses focus or is sent away,
  // quit once when it closes (the game saves in both).
  void SetPaused(bool paused);
  bool Paused() const { return _paused; }
  void Quit();
  bool QuitRequested() const { return _quitRequested; }
  // Raised once by Quit, before the world hears of it (a recorder takes the state here).
  Event<> Quitting;

 private:
  void StepPhysics();

  TimeState _time;
  std::unique_ptr<World> _world;
  std::unique_ptr<RoutineScheduler> _routines;
  std::unique_ptr<TweenManager> _tweens;
  std::unique_ptr<PhysicsWorld> _physics;
  std::unique_ptr<Input> _input;
  std::unique_ptr<UiSystem> _ui;
  std::unique_ptr<SceneManager> _scenes;
  IPlatform* _platform = nullptr;
  IRenderer* _renderer = nullptr;
  Engine* _previous = nullptr;
  bool _paused = false;
  bool _quitRequested = false;
};

}  // namespace eng
