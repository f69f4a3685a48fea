/*
 * Times the tween manager by calling Advance directly, without ticking the whole engine. One
 * benchmark advances a fixed set of looping tweens; the other creates its tweens inside the loop,
 * so their creation is timed along with the step that ends them. Both count one tween as one item,
 * which makes their rates comparable.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kTweens = 5000;
constexpr float kFrame = 1.f / 60.f;

// 5,000 running tweens, a third each Move, Scale and float, advanced one frame.
void BM_TweenAdvance5000(benchmark::State& state) {
  eng::Engine engine;
  // The float tweens keep pointers into this vector, so it must not be resized after they are
  // made. It has 1,667 slots and the highest index used is 1,665.
  std::vector<float> values(kTweens / 3 + 1, 0.f);
  for (int i = 0; i < kTweens; ++i) {
    // Durations run from 1.0 to 1.6 seconds, so the tweens do not all turn round on the same
    // frame.
    const float duration = 1.f + 0.1f * static_cast<float>(i % 7);
    eng::Tween t;
    switch (i % 3) {
      case 0: {
        eng::Transform& tr = eng::CreateGameObject("mover")->GetTransform();
        t = eng::Tween::Move(tr, {5.f, 2.f, 0.f}, duration);
        break;
      }
      case 1: {
        eng::Transform& tr = eng::CreateGameObject("scaler")->GetTransform();
        t = eng::Tween::Scale(tr, 2.f, duration).SetEase(eng::Ease::OutBack);
        break;
      }
      default: {
        float* v = &values[static_cast<std::size_t>(i / 3)];
        t = eng::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, duration);
        break;
      }
    }
    // Endless loops keep the number of running tweens at kTweens, which the item count below
    // relies on.
    t.SetLoops(-1, eng::LoopType::Yoyo);
  }
  eng::TweenManager& tweens = engine.Tweens();
  tweens.Advance(kFrame, kFrame);  // first step reads the start values
  for (auto _ : state) tweens.Advance(kFrame, kFrame);
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenAdvance5000)->Unit(benchmark::kMicrosecond);

// Short-lived tweens: 1,000 made and finished each frame, reusing pool slots.
void BM_TweenChurn1000(benchmark::State& state) {
  eng::Engine engine;
  eng::Transform& tr = eng::CreateGameObject("box")->GetTransform();
  eng::TweenManager& tweens = engine.Tweens();
  for (auto _ : state) {
    // With a duration of zero, the one Advance below is enough to finish them.
    for (int i = 0; i < 1000; ++i) eng::Tween::Scale(tr, 1.f, 0.f);
    tweens.Advance(kFrame, kFrame);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TweenChurn1000)->Unit(benchmark::kMicrosecond);

}  // namespace
