/*
 * Shows a pulsing frame for a set time. Activate sets the countdown and starts AlertIe if the
 * frame is hidden; the routine counts down in physics steps, then hides the frame. Showing the
 * frame object also enables its FramePulse, which runs the alpha tween.
 */
#include "game/ui/FrameAlert.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UiBuild.h"

namespace mk {

void FrameAlert::Awake() {
  eng::GameObject* shown = frame.Get();
  if (!shown) return;
  _frameImage = shown->GetComponent<eng::Image>();
  if (eng::Image* image = _frameImage.Get()) image->Color.a = 0.f;
  shown->SetActive(false);
}

bool FrameAlert::IsShowing() const {
  const eng::GameObject* shown = frame.Get();
  return shown && shown->ActiveSelf();
}

void FrameAlert::Activate(float time) {
  // Replaces the time left instead of adding to it: with 2 s left, Activate(1) leaves 1 s.
  _timer = time;
  if (!frame) {
    eng::Log::Warning("FrameAlert: no frame set; nothing to show");
    return;
  }
  // A routine already running reads the new _timer at its next step; a second one would count it
  // down twice as fast.
  if (!IsShowing()) StartRoutine(AlertIe());
}

eng::Routine FrameAlert::AlertIe() {
  if (eng::GameObject* shown = frame.Get()) shown->SetActive(true);
  while (_timer > 0.f) {
    co_await eng::NextPhysicsStep();
    _timer -= eng::Time::FixedDeltaTime();
  }
  if (eng::Image* image = _frameImage.Get()) {
    // The pulse loops without end, so it has to be killed here.
    eng::Tween::Pause(image);
    eng::Tween::Kill(image);
  }
  if (eng::GameObject* shown = frame.Get()) shown->SetActive(false);
}

void FramePulse::OnEnable() {
  auto* image = GetComponent<eng::Image>();
  if (!image) return;
  eng::Tween::Kill(image);
  // Yoyo swings between the starting alpha and peak, so it starts clear; there and back takes 0.7
  // s by default.
  image->Color.a = 0.f;
  eng::UiTween::Fade(*image, peak, halfPeriod)
      .SetEase(eng::Ease::InOutSine)
      .SetLoops(-1, eng::LoopType::Yoyo);
}

FrameAlert* BuildFrameAlert(eng::RectTransform* canvas) {
  using namespace uibuild;
  if (!canvas) {
    eng::Log::Error("BuildFrameAlert: no canvas; build the game scene's canvas first");
    return nullptr;
  }
  eng::BuildScope scope;
  eng::RectTransform* holder = Stretch("FrameAlert", canvas);
  auto* alert = holder->GetGameObject().AddComponent<FrameAlert>();
  eng::RectTransform* edge = Stretch("AlertFrame", holder);
  // The sheet's rounded outline blown up to a rim about 40 units thick, its corners like a phone's.
  eng::Image* rim = Paint(edge, "RoundedPanelOutline", {0.9f, 0.12f, 0.1f, 1.f});
  rim->Type = eng::ImageType::Sliced;
  rim->FillCenter = false;
  rim->PixelsPerUnit = 0.15f;
  edge->GetGameObject().AddComponent<FramePulse>();
  // Awake hides the frame through this reference and does nothing while it is unset.
  alert->frame = &edge->GetGameObject();
  return alert;
}

}  // namespace mk
