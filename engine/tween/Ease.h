// Easing curves: map linear progress 0..1 to eased progress. Every curve gives
// exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween lands on its end value.
// Back overshoots past 1 (and below 0); Elastic rings around the ends.
#pragma once

namespace eng {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
// Overshoot of the Back curves.
inline constexpr float kBackOvershoot = 1.70158f;

// Eased progress of `t` (0..1) along `ease`.
float Evaluate(Ease ease, float t);
// Name of a curve as written in code ("OutQuad"), for logs and data files.
const char* EaseName(Ease ease);

}  // namespace eng
