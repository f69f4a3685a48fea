#include "engine/debug/FrameRateDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/debug/ImmediateLabels.h"
#include "engine/time/Time.h"

namespace eng {

std::string FrameRateDisplay::FormatFrameTime(float seconds) {
  // printf rounds halves to even; the readout rounds them up, so round first.
  const double ms = std::round(static_cast<double>(seconds) * 10000.0) / 10.0;
  const double fps = seconds > 0.f ? std::round(1.0 / static_cast<double>(seconds)) : 0.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", ms, fps);
  return text;
}

int FrameRateDisplay::FontSizeFor(int screenHeight) { return screenHeight * 2 / 100; }

void FrameRateDisplay::Update() {
  // Seeded with the first frame so the readout does not climb up from zero.
  const float delta = Time::UnscaledDeltaTime();
  _smoothed = _hasSample ? _smoothed + (delta - _smoothed) * kSmoothing : delta;
  _hasSample = true;
  ImmediateLabels& labels = _labels ? *_labels : ImmediateLabels::Shared();
  const Vec2 screen = labels.ScreenSize();
  const int size = FontSizeFor(static_cast<int>(screen.y));
  labels.Add({FormatFrameTime(_smoothed), {0.f, 0.f, screen.x, static_cast<float>(size)}, size, Vec4{1.f}});
}

}  // namespace eng
