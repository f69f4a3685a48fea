/*
 * Times the CPU side of drawing: building meshes, loading a font, laying out text and collecting a
 * scene into a render frame. Each benchmark prepares its data before its loop, so only the loop
 * body is measured. The text layout ones borrow a single font that is loaded on first use and skip
 * themselves when there is none. The frame benchmark builds a whole scene and reports the batches
 * and instances it came to, so that a change in time can be set against a change in output.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/TextLayout.h"

namespace {

constexpr const char* kSentence =
    "Merge two equal crates to break the blocks around them and win the level before the moves run out";

// The static owns the font until the program exits, so callers may keep the raw pointer. It is
// initialised once: a null result is kept as well and the load is not tried again, which is why
// each caller tests for null.
eng::Font* SharedFont() {
  static const std::shared_ptr<eng::Font> font = eng::Font::Load().Value;
  return font.get();
}

void BM_SphereMesh(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(eng::Primitives::Sphere(0.5f, 16, 32));
}
BENCHMARK(BM_SphereMesh);

void BM_RoundedBoxMesh(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(eng::Primitives::RoundedBox(eng::Vec3(1.f), 0.1f, 3));
}
BENCHMARK(BM_RoundedBoxMesh);

void BM_MeshCacheHit(benchmark::State& state) {
  eng::MeshCache cache;
  // Asks for the mesh once up front, so building it stays out of the timing.
  cache.RoundedBox();
  for (auto _ : state) benchmark::DoNotOptimize(cache.RoundedBox());
}
BENCHMARK(BM_MeshCacheHit);

void BM_FontLoadAndBake(benchmark::State& state) {
  for (auto _ : state) {
    // Calls Load directly because SharedFont would load only once. The result goes out of scope
    // inside the loop, so dropping it is timed too.
    auto r = eng::Font::Load();
    if (!r) state.SkipWithError(r.Error.c_str());
    benchmark::DoNotOptimize(r.Value.get());
  }
}
BENCHMARK(BM_FontLoadAndBake)->Unit(benchmark::kMillisecond);

void BM_LayoutWrappedSentence(benchmark::State& state) {
  eng::Font* font = SharedFont();
  // LayoutText takes the font by reference, so a null one has to leave before the loop.
  if (!font) return state.SkipWithError("no default font");
  for (auto _ : state) {
    benchmark::DoNotOptimize(eng::LayoutText(*font, kSentence, {0, 0, 220, 400}, {.Size = 24.f}));
  }
}
BENCHMARK(BM_LayoutWrappedSentence)->Unit(benchmark::kMicrosecond);

void BM_LayoutAutoSize(benchmark::State& state) {
  eng::Font* font = SharedFont();
  if (!font) return state.SkipWithError("no default font");
  // No fixed size is given: the layout has to settle on one between 8 and 100 for the rectangle,
  // and that work is part of the time.
  const eng::TextSettings s{.AutoSize = true, .MinSize = 8.f, .MaxSize = 100.f};
  for (auto _ : state) benchmark::DoNotOptimize(eng::LayoutText(*font, kSentence, {0, 0, 300, 120}, s));
}
BENCHMARK(BM_LayoutAutoSize)->Unit(benchmark::kMicrosecond);

void BM_MeasureLabel(benchmark::State& state) {
  eng::Font* font = SharedFont();
  if (!font) return state.SkipWithError("no default font");
  for (auto _ : state) benchmark::DoNotOptimize(eng::MeasureText(*font, "Level 12", 40.f));
}
BENCHMARK(BM_MeasureLabel);

// A busy board: 2,000 mesh objects over four meshes and five materials (a
// tenth of them moving every frame) plus 200 UI quads, collected headless.
void BM_CollectFrame(benchmark::State& state) {
  eng::Engine engine;
  eng::GameObject* cam = eng::CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<eng::Camera>();
  eng::MeshCache cache;
  const eng::MeshCache::MeshPtr meshes[] = {cache.RoundedBox(), cache.Box(), cache.Sphere(0.5f, 12, 16),
                                            cache.Cylinder(0.4f, 0.2f, 16)};
  std::shared_ptr<eng::Material> materials[5];
  for (int i = 0; i < 5; ++i) materials[i] = eng::Material::Create({0.2f * i, 0.8f, 0.5f, 1.f});
  std::vector<eng::Transform*> moving;
  for (int i = 0; i < 2000; ++i) {
    eng::GameObject* go = eng::CreateGameObject("tile");
    // Lays the tiles out 50 to a row in 40 rows; tile 1234 stands at x = 34, z = 24.
    go->GetTransform().SetPosition({float(i % 50), 0.5f, float(i / 50)});
    // The mesh changes with each tile and the material with every fourth, so 20 tiles in a row
    // cover all 20 pairs and each pair gets 100 tiles. Tile 7 takes mesh 3 and material 1.
    go->AddComponent<eng::MeshRenderer>(meshes[i % 4], materials[(i / 4) % 5]);
    // Keeps 200 transforms. The pointers stay usable because no tile is destroyed while the
    // benchmark runs.
    if (i % 10 == 0) moving.push_back(&go->GetTransform());
  }
  eng::UiCanvasDraw canvas;
  canvas.quads.resize(200);
  eng::RenderCollector collector;
  // The lambda holds canvas by reference, so canvas must outlive the collector's calls to it. Each
  // call returns a fresh vector with a copy of the 200 quads, and that copy counts towards the
  // time of the call.
  collector.SetSources({.CollectUi = [&] { return std::vector<eng::UiCanvasDraw>{canvas}; }});
  // Declared outside the loop and passed in again each time, so storage it has already grown can
  // be reused.
  eng::RenderFrame frame;
  float t = 0.f;
  for (auto _ : state) {
    // A new angle each frame, so the moving tiles really do change.
    t += 0.01f;
    for (eng::Transform* m : moving) m->SetLocalEulerAngles({0.f, t, 0.f});
    collector.Collect(frame);
    benchmark::DoNotOptimize(frame.Instances.data());
  }
  // The counters describe the last frame collected.
  state.counters["batches"] = static_cast<double>(frame.Batches.size());
  state.counters["instances"] = static_cast<double>(frame.Instances.size());
}
BENCHMARK(BM_CollectFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
