/*
 * Finds a sound recipe by name, runs it once for each sample rate asked for and shares the
 * resulting clip afterwards.
 */
#include "engine/audio/Synth.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SynthRecipes.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

const SynthRecipe* FindRecipe(std::string_view name) {
  for (const SynthRecipe& r : SynthRecipes())
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace

ClipPtr Synth::Make(std::string_view name, int sampleRate) {
  const SynthRecipe* recipe = FindRecipe(name);
  if (!recipe) {
    Log::Warning("Synth::Make: no sound recipe named '" + std::string(name) + "'");
    return nullptr;
  }
  if (sampleRate <= 0) {
    Log::Warning("Synth::Make: the sample rate must be above 0 Hz (got " + std::to_string(sampleRate) +
                 "); using " + std::to_string(kSampleRate));
    // Replaced before the cache is searched, so a bad rate shares the clip of the default rate.
    sampleRate = kSampleRate;
  }
  // Clips are immutable and every scene build asks for the same ones: make each once per process.
  static std::map<std::pair<std::string_view, int>, ClipPtr> made;
  // The key views the recipe's own name, not the argument, whose characters may be gone after this
  // call.
  ClipPtr& clip = made[{recipe->name, sampleRate}];
  // A new key starts with a null pointer, which marks a clip not made yet.
  if (!clip) clip = recipe->make(sampleRate);
  return clip;
}

bool Synth::Has(std::string_view name) { return FindRecipe(name) != nullptr; }

std::span<const std::string_view> Synth::Names() {
  // Static, so the returned span stays valid after the call.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> v;
    for (const SynthRecipe& r : SynthRecipes()) v.push_back(r.name);
    return v;
  }();
  return names;
}

}  // namespace eng
