/*
 * Names the haptic strengths and lets a pulse through as a counted debug line.
 */
#include "engine/audio/Haptics.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace eng {

std::string_view HapticStrengthName(HapticStrength strength) {
  switch (strength) {
    case HapticStrength::None:
      return "none";
    case HapticStrength::Light:
      return "light";
    case HapticStrength::Medium:
      return "medium";
    case HapticStrength::Heavy:
      return "heavy";
  }
  // Reached only by a value outside the enum.
  return "none";
}

bool Haptics::Pulse(const HapticPulse& pulse) {
  // Written as !(x > 0) so that a NaN duration is refused too; x <= 0 would let it pass.
  if (!_enabled || pulse.Strength == HapticStrength::None || !(pulse.Duration > 0.f)) return false;
  ++_pulses;
  char text[64];
  std::snprintf(text, sizeof text, "haptic: %s %.2f s", HapticStrengthName(pulse.Strength).data(),
                static_cast<double>(pulse.Duration));
  Log::Debug(text);
  return true;
}

}  // namespace eng
