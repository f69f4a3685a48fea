// Flight arcs are built when a flight starts and read every frame while it flies.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/path/PathCreator.h"

namespace {

// Points 0 and 3 are the ends of the arc, 1 and 2 its controls. The controls are read back with
// GetPoint after both ends are placed, so each lift of 10 is added to wherever the path has put
// them. If they start level with the ends at y = 0, the middle of the arc is at 0.75 x 10 = 7.5.
eng::BezierPath FlightArc() {
  eng::BezierPath path;
  path.SetAutoControlLength(0.5f);
  path.MovePoint(0, {0.f, 0.f, 0.f});
  path.MovePoint(3, {20.f, 0.f, 0.f});
  path.SetControlPointMode(eng::ControlPointMode::Free);
  path.MovePoint(1, path.GetPoint(1) + eng::Vec3(0.f, 10.f, 0.f));
  path.MovePoint(2, path.GetPoint(2) + eng::Vec3(0.f, 10.f, 0.f));
  path.SetGlobalNormalsAngle(90.f);
  return path;
}

void BM_VertexPathSampleFlightArc(benchmark::State& state) {
  const eng::BezierPath arc = FlightArc();
  for (auto _ : state) {
    eng::VertexPath path(arc);
    benchmark::DoNotOptimize(path);
  }
  // Samples once more, outside the timed loop, just to report how many points the arc yields.
  state.counters["points"] = eng::VertexPath(arc).NumPoints();
}
BENCHMARK(BM_VertexPathSampleFlightArc);

void BM_VertexPathPointAndRotationAtDistance(benchmark::State& state) {
  const eng::VertexPath path(FlightArc());
  float d = 0.f;
  for (auto _ : state) {
    // The distance is never wrapped here; Loop has to bring it back onto the path once it passes
    // the length.
    d += 0.37f;
    benchmark::DoNotOptimize(path.GetPointAtDistance(d, eng::EndOfPathInstruction::Loop));
    benchmark::DoNotOptimize(path.GetRotationAtDistance(d, eng::EndOfPathInstruction::Loop));
  }
}
BENCHMARK(BM_VertexPathPointAndRotationAtDistance);

void BM_VertexPathClosestDistance(benchmark::State& state) {
  const eng::VertexPath path(FlightArc());
  float x = 0.f;
  for (auto _ : state) {
    // Sweeps the query from one end of the arc to the other: x climbs to about 20.35, the first
    // value past 20, then restarts at 0.
    x = x > 20.f ? 0.f : x + 0.37f;
    benchmark::DoNotOptimize(path.GetClosestDistanceAlongPath({x, 3.f, 1.f}));
  }
}
BENCHMARK(BM_VertexPathClosestDistance);

void BM_PathCreatorCachedVertexPath(benchmark::State& state) {
  eng::Engine engine;
  auto* creator = eng::CreateGameObject("flight")->AddComponent<eng::PathCreator>(FlightArc());
  // Nothing edits the path between iterations, so this times repeated access and not resampling.
  for (auto _ : state) benchmark::DoNotOptimize(creator->GetVertexPath().Length());
}
BENCHMARK(BM_PathCreatorCachedVertexPath);

void BM_InputFrameOfFourEvents(benchmark::State& state) {
  eng::Engine engine;
  eng::Input& input = engine.GetInput();
  for (auto _ : state) {
    // The events are queued before BeginFrame and the button is read after it, with press and
    // release falling in the same frame.
    input.PushPointerDown({10.f, 10.f});
    input.PushPointerMove({12.f, 14.f});
    input.PushKey(eng::Key::Space, true);
    input.PushPointerUp({12.f, 14.f});
    input.BeginFrame();
    benchmark::DoNotOptimize(input.GetMouseButtonUp(0));
  }
}
BENCHMARK(BM_InputFrameOfFourEvents);

}  // namespace
