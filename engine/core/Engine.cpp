/*
 * Owns the engine's services and runs each frame over them. Tick() sets the clock, takes input,
 * runs the physics steps that are due, updates, draws, and only then flushes queued destruction
 * and pending scene work. A new Engine becomes the current one and remembers its predecessor, so
 * nested engines must be destroyed in reverse order.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {
Engine* g_engine = nullptr;
// Scaled time may fall a hair short of a whole step after float sums.
constexpr double kStepEpsilon = 1e-7;
}  // namespace

Engine& Engine::Current() {
  assert(g_engine && "no Engine: create an eng::Engine before using engine services");
  return *g_engine;
}

bool Engine::HasCurrent() { return g_engine != nullptr; }

Engine::Engine(EngineOptions options) : _previous(g_engine) {
  g_engine = this;
  Random::InitState(options.seed);
  _world = std::make_unique<World>();
  _world->MakeCurrent();
  _routines = std::make_unique<RoutineScheduler>();
  _world->SetRoutines(_routines.get());
  _tweens = std::make_unique<TweenManager>();
  _physics = std::make_unique<PhysicsWorld>();
  _input = std::make_unique<Input>();
  _ui = std::make_unique<UiSystem>(*_input);
  _scenes = std::make_unique<SceneManager>(*_world);
}

Engine::~Engine() {
  // Objects go first, while the services their OnDestroy may use still exist.
  _world->DestroyScene(nullptr);
  _scenes.reset();
  _routines->StopEverything();
  _tweens.reset();
  _physics.reset();
  _ui.reset();
  _input.reset();
  _world.reset();
  _routines.reset();
  g_engine = _previous;
  if (_previous) _previous->_world->MakeCurrent();
}

void Engine::Tick(float realDeltaSeconds) {
  TimeState& t = _time;
  const float real = std::max(0.f, realDeltaSeconds);
  t.unscaledDeltaTime = real;
  // The cap comes before the scale: with a maximum of 0.1, a real delta of 0.5 at scale 2 gives
  // 0.2.
  t.deltaTime = std::min(real, t.maximumDeltaTime) * t.timeScale;
  t.unscaledTime += real;
  t.time += t.deltaTime;
  ++t.frameCount;

  if (_platform) _platform->PollEvents(*this);
  _input->BeginFrame();
  _ui->ProcessPointer();

  _world->RunStarts();
  StepPhysics();

  // Runs again for components that were created during the physics steps, ahead of the first
  // Update.
  _world->RunStarts();
  _world->RunUpdate();
  _routines->OnFrame();
  _tweens->Advance(t.deltaTime, t.unscaledDeltaTime);
  _world->RunLateUpdate();
  if (_renderer) _renderer->Render(*this);

  _routines->OnEndOfFrame();
  _world->FlushDestroyQueue();
  _scenes->ProcessPending();
}

void Engine::StepPhysics() {
  TimeState& t = _time;
  t.fixedAccumulator += t.deltaTime;
  // At most as many steps as the longest allowed frame holds.
  const int maxSteps = std::max(1, static_cast<int>(std::ceil(t.maximumDeltaTime / t.fixedDeltaTime)));
  int steps = 0;
  // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 waits for the next frame.
  while (t.fixedAccumulator + kStepEpsilon >= t.fixedDeltaTime && steps < maxSteps) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    ++t.fixedStepCount;
    ++steps;
    t.inFixedStep = true;
    _world->RunFixedUpdate();
    _routines->OnPhysicsStep();
    _physics->Step(t.fixedDeltaTime);
    t.inFixedStep = false;
  }
  // After a full run of steps, at most one step's worth is carried over, so a slow frame cannot
  // build up a growing backlog.
  if (steps == maxSteps) t.fixedAccumulator = std::min<double>(t.fixedAccumulator, t.fixedDeltaTime);
  // The epsilon lets a step run slightly early, which can leave a tiny negative remainder.
  if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
}

void Engine::RunFrames(int frames, float delta) {
  for (int i = 0; i < frames && !_quitRequested; ++i) Tick(delta);
}

void Engine::SetPaused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  _world->BroadcastPause(paused);
}

void Engine::Quit() {
  if (_quitRequested) return;
  // Set before the event is raised, so a handler that calls Quit() returns at once.
  _quitRequested = true;
  Quitting.Raise();
  _world->BroadcastQuit();
}

}  // namespace eng
