// One named piece of game feel: a sound played at a pitch drawn from a range,
// a haptic pulse, and optionally a camera shake or a screen flash.
#pragma once

#include <optional>
#include <string>

#include "engine/audio/Haptics.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Math.h"

namespace eng {

struct CameraShake {
  float Strength = 0;  // world units of displacement at the peak
  float Duration = 0;  // seconds
};

struct ScreenFlash {
  Vec4 Colour{1.f, 1.f, 1.f, 0.5f};  // alpha is the peak cover
  float Duration = 0;                // seconds
};

struct FeedbackVisual {
  std::optional<CameraShake> Shake;
  std::optional<ScreenFlash> Flash;
};

struct FeedbackPreset {
  std::string Name;
  ClipPtr Clip;  // null: no sound, the rest still plays
  float Volume = 1;
  SoundGroup Group = SoundGroup::Effects;
  // Each play draws its pitch uniformly in [MinPitch, MaxPitch].
  float MinPitch = 1;
  float MaxPitch = 1;
  HapticPulse Haptic;
  FeedbackVisual Visual;
};

}  // namespace eng
