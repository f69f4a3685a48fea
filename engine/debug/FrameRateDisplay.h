// The frame-time readout at the top left, e.g. "16.7 ms (60 fps)": white,
// across the screen's width, its font 2% of the screen's height.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace eng {

class ImmediateLabels;

class FrameRateDisplay : public Component {
 public:
  // How far each frame pulls the smoothed time toward the latest one.
  static constexpr float kSmoothing = 0.1f;

  // Draws into `labels`, or the shared list when null.
  explicit FrameRateDisplay(ImmediateLabels* labels = nullptr) : _labels(labels) {}

  // "16.7 ms (60 fps)" for a frame time in seconds (tenths of ms, whole fps,
  // halves rounding away from zero).
  static std::string FormatFrameTime(float seconds);
  // Font size in whole pixels for a screen `screenHeight` pixels high.
  static int FontSizeFor(int screenHeight);

  // Smoothed real frame time in seconds (0 before the first Update).
  float SmoothedDelta() const { return _smoothed; }

  void Update() override;

 private:
  ImmediateLabels* _labels;
  float _smoothed = 0.f;
  bool _hasSample = false;
};

}  // namespace eng
