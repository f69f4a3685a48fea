// The vibration switch (a game setting) and the pulse it lets through. A
// desktop has no motor, so a pulse only writes a debug line there.
#pragma once

#include <string_view>

namespace eng {

enum class HapticStrength : unsigned char { None, Light, Medium, Heavy };

struct HapticPulse {
  HapticStrength Strength = HapticStrength::None;  // None: no pulse
  float Duration = 0;                              // seconds
};

// "light", "medium", "heavy" (or "none").
std::string_view HapticStrengthName(HapticStrength strength);

class Haptics {
 public:
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }
  // Buzzes once unless switched off or empty; true when it did. Writes
  // e.g. "haptic: light 0.05 s" at debug level.
  bool Pulse(const HapticPulse& pulse);
  // Pulses let through so far.
  int PulseCount() const { return _pulses; }

 private:
  bool _enabled = true;
  int _pulses = 0;
};

}  // namespace eng
