// Audio costs: one 10 ms device block with a full mixer, and making every
// sound at start-up (which must stay well under 50 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipes.h"

namespace {

void BM_Mix32VoicesOneBlock(benchmark::State& state) {
  eng::AudioMixer mixer(44100, 32);
  const eng::ClipPtr clip = eng::Synth::Make("chime");
  std::vector<float> block(441);  // 10 ms at 44.1 kHz
  auto fill = [&] {
    for (int i = mixer.ActiveVoices(); i < 32; ++i)
      mixer.Play(clip, i % 4 ? eng::SoundGroup::Effects : eng::SoundGroup::UI, 0.5f, 0.8f + 0.015f * i);
  };
  for (auto _ : state) {
    fill();  // keeps all 32 voices busy; cheap next to the mix
    mixer.Mix(block.data(), static_cast<int>(block.size()));
    benchmark::DoNotOptimize(block.data());
  }
  state.SetItemsProcessed(state.iterations() * 32 * 441);
}
BENCHMARK(BM_Mix32VoicesOneBlock)->Unit(benchmark::kMicrosecond);

// What making every sound costs: paid once per process since clips are shared.
void BM_SynthEverySound(benchmark::State& state) {
  for (auto _ : state)
    for (const eng::SynthRecipe& recipe : eng::SynthRecipes()) benchmark::DoNotOptimize(recipe.make(44100));
}
BENCHMARK(BM_SynthEverySound)->Unit(benchmark::kMillisecond);

// What every later scene build pays for the same clips.
void BM_SynthEverySoundShared(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string_view name : eng::Synth::Names()) benchmark::DoNotOptimize(eng::Synth::Make(name));
}
BENCHMARK(BM_SynthEverySoundShared)->Unit(benchmark::kMicrosecond);

}  // namespace
