#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/Font.h"
#include "engine/render/MeshCache.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextLayout.h"

namespace {

constexpr const char* kSentence =
    "Merge two equal crates to break the blocks around them and win the level before the moves run out";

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
  cache.RoundedBox();
  for (auto _ : state) benchmark::DoNotOptimize(cache.RoundedBox());
}
BENCHMARK(BM_MeshCacheHit);

void BM_FontLoadAndBake(benchmark::State& state) {
  for (auto _ : state) {
    auto r = eng::Font::Load();
    if (!r) state.SkipWithError(r.Error.c_str());
    benchmark::DoNotOptimize(r.Value.get());
  }
}
BENCHMARK(BM_FontLoadAndBake)->Unit(benchmark::kMillisecond);

void BM_LayoutWrappedSentence(benchmark::State& state) {
  eng::Font* font = SharedFont();
  if (!font) return state.SkipWithError("no default font");
  for (auto _ : state) {
    benchmark::DoNotOptimize(eng::LayoutText(*font, kSentence, {0, 0, 220, 400}, {.Size = 24.f}));
  }
}
BENCHMARK(BM_LayoutWrappedSentence)->Unit(benchmark::kMicrosecond);

void BM_LayoutAutoSize(benchmark::State& state) {
  eng::Font* font = SharedFont();
  if (!font) return state.SkipWithError("no default font");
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

}  // namespace
