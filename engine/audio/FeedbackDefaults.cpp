// The game's default feedback: which sound each moment makes, how much it
// varies, how hard it buzzes and what the screen does.
#include <array>

#include "engine/audio/FeedbackLibrary.h"
#include "engine/audio/Synth.h"

namespace eng {
namespace {

// A row holds only views and numbers, so the whole table can be constexpr; MakeDefaults() turns
// each row into a FeedbackPreset that owns its name. The rows are filled by position, and
// neighbouring floats would swap without a compile error, so keep the field order and the rows in
// step.
struct DefaultFeedback {
  std::string_view name;
  // A name Synth does not know gives a null clip and a warning; the preset then still pulses and
  // shows its visual.
  std::string_view sound;  // Synth recipe
  float volume;
  SoundGroup group;
  // Needs 0 < min <= max, or Register() falls back to 1..1. Equal values make every play sound the
  // same.
  float minPitch, maxPitch;
  HapticStrength haptic;
  float hapticSeconds;
};

using G = SoundGroup;
using H = HapticStrength;

// Small pitch spreads keep sounds the player hears dozens of times a minute
// from turning mechanical; one-off moments play as made.
constexpr std::array kDefaults{
    DefaultFeedback{"PickFeedbacks", "blip", 0.6f, G::Effects, 0.95f, 1.05f, H::Light, 0.03f},
    DefaultFeedback{"DropFeedbacks", "thud", 0.7f, G::Effects, 0.9f, 1.1f, H::Light, 0.05f},
    DefaultFeedback{"MergeFeedbacks", "merge", 0.8f, G::Effects, 1.f, 1.f, H::Medium, 0.08f},
    DefaultFeedback{"CubeBreak", "crunch", 0.7f, G::Effects, 0.9f, 1.1f, H::Medium, 0.08f},
    DefaultFeedback{"LevelComplete", "fanfare", 0.9f, G::Effects, 1.f, 1.f, H::Heavy, 0.3f},
    DefaultFeedback{"LevelFailed", "fail", 0.8f, G::Effects, 1.f, 1.f, H::Heavy, 0.4f},
    DefaultFeedback{"MoveToBoards", "whoosh", 0.5f, G::Effects, 0.9f, 1.1f, H::None, 0.f},
    DefaultFeedback{"ButtonClick", "click", 0.6f, G::UI, 0.95f, 1.05f, H::Light, 0.02f},
    DefaultFeedback{"ComboEarn", "combo", 0.7f, G::Effects, 1.f, 1.f, H::Medium, 0.1f},
    DefaultFeedback{"CoinEarn", "coin", 0.5f, G::Effects, 0.97f, 1.03f, H::Light, 0.04f},
    DefaultFeedback{"BombExplode", "boom", 1.f, G::Effects, 0.92f, 1.05f, H::Heavy, 0.25f},
    DefaultFeedback{"BombExplodeTimer", "tick", 0.5f, G::Effects, 1.f, 1.f, H::Light, 0.02f},
    DefaultFeedback{"RewardFeedback", "sparkle", 0.7f, G::Effects, 1.f, 1.f, H::Medium, 0.15f},
    DefaultFeedback{"Confetti", "confetti", 0.6f, G::Effects, 0.95f, 1.05f, H::Light, 0.1f},
    DefaultFeedback{"SpeedUp", "rise", 0.6f, G::Effects, 1.f, 1.f, H::Light, 0.05f},
    DefaultFeedback{"SpeedDown", "fall", 0.6f, G::Effects, 1.f, 1.f, H::Light, 0.05f},
    DefaultFeedback{"Tooltip", "pop", 0.5f, G::UI, 1.f, 1.1f, H::None, 0.f},
    DefaultFeedback{"WaveComing", "horn", 0.8f, G::Effects, 1.f, 1.f, H::Medium, 0.2f},
    DefaultFeedback{"WaveComplete", "chime", 0.8f, G::Effects, 1.f, 1.f, H::Medium, 0.15f},
    DefaultFeedback{"ChickenDeath", "squawk", 0.7f, G::Effects, 0.9f, 1.15f, H::Light, 0.05f},
    DefaultFeedback{"DiceLand", "clack", 0.6f, G::Effects, 0.92f, 1.08f, H::Light, 0.03f},
};

// Copied from the table at compile time, so the list of names cannot drift from the presets.
// DefaultNames() hands out a span of it, which is why it lives at namespace scope.
constexpr auto kNames = [] {
  std::array<std::string_view, kDefaults.size()> names{};
  for (std::size_t i = 0; i < kDefaults.size(); ++i) names[i] = kDefaults[i].name;
  return names;
}();

// The name must match a kDefaults row exactly: a row renamed there but not here loses its visual
// without any error. Names not handled here get two empty optionals, and Play() then raises
// neither visual event.
FeedbackVisual VisualOf(std::string_view name) {
  FeedbackVisual v;
  if (name == "BombExplode") {
    // Up to 0.35 world units for 0.4 s, roughly six times the 0.06 of CubeBreak, which leaves
    // small breaks as a mere nudge.
    v.Shake = CameraShake{0.35f, 0.4f};
    v.Flash = ScreenFlash{{1.f, 0.95f, 0.85f, 0.35f}, 0.12f};
  } else if (name == "CubeBreak") {
    v.Shake = CameraShake{0.06f, 0.15f};
  } else if (name == "ChickenDeath") {
    v.Shake = CameraShake{0.05f, 0.1f};
  } else if (name == "WaveComing") {
    v.Flash = ScreenFlash{{0.9f, 0.2f, 0.15f, 0.2f}, 0.35f};
  } else if (name == "LevelComplete") {
    v.Flash = ScreenFlash{{1.f, 0.95f, 0.7f, 0.3f}, 0.3f};
  } else if (name == "LevelFailed") {
    v.Flash = ScreenFlash{{0.8f, 0.1f, 0.1f, 0.25f}, 0.4f};
  }
  return v;
}

}  // namespace

std::span<const std::string_view> FeedbackLibrary::DefaultNames() { return kNames; }

// Each call builds new presets, but the clips come from Synth's cache, so a second call at the
// same rate shares the samples instead of making them again.
std::vector<FeedbackPreset> FeedbackLibrary::MakeDefaults() {
  std::vector<FeedbackPreset> presets;
  presets.reserve(kDefaults.size());
  for (const DefaultFeedback& d : kDefaults) {
    FeedbackPreset p;
    p.Name = std::string(d.name);
    p.Clip = Synth::Make(d.sound);
    p.Volume = d.volume;
    p.Group = d.group;
    p.MinPitch = d.minPitch;
    p.MaxPitch = d.maxPitch;
    p.Haptic = {d.haptic, d.hapticSeconds};
    p.Visual = VisualOf(d.name);
    presets.push_back(std::move(p));
  }
  return presets;
}

}  // namespace eng
