// (placeholder until the tween module lands)
#pragma once
namespace eng {
class TweenManager {
 public:
  void Advance(float scaledDelta, float unscaledDelta);
};
}  // namespace eng
