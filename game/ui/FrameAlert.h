// A red frame round the screen that flashes for a while as a warning (a wave
// announced, the base hit). A new alert while it shows only sets the time left.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace mk {

class FrameAlert : public eng::SingleInstance<FrameAlert> {
 public:
  eng::Ref<eng::GameObject> frame;

  // Clear image, frame hidden.
  void Awake() override;
  // Shows the frame for `time` seconds from now (physics steps).
  void Activate(float time);
  float TimeLeft() const { return _timer; }
  bool IsShowing() const;

 private:
  eng::Routine AlertIe();

  eng::Ref<eng::Image> _frameImage;
  float _timer = 0.f;
};

// While its object is shown, pulses its image's alpha between clear and `peak`.
class FramePulse : public eng::Component {
 public:
  float peak = 0.85f;
  float halfPeriod = 0.35f;  // seconds from clear to peak

  void OnEnable() override;
};

// The frame over the whole canvas, drawn above the screens built before it.
FrameAlert* BuildFrameAlert(eng::RectTransform* canvas);

}  // namespace mk
