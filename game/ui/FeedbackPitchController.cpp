/*
 * Listens for plays of the neighbouring Feedback's preset and sets the pitch range from a step
 * count that rises with quick repeats.
 */
#include "game/ui/FeedbackPitchController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/ui/Feedback.h"

namespace mk {

void FeedbackPitchController::Start() {
  _feedback = GetComponent<Feedback>();
  if (!_feedback) {
    eng::Log::Warning("FeedbackPitchController on '" + GetGameObject().Name() +
                      "': no Feedback on this object; pitch stays as made");
    return;
  }
  _soundFeedbacks = std::string(_feedback->PresetName());
  _playing = _feedback->Player().OnPlaying(_soundFeedbacks, [this](const eng::FeedbackPreset&) { Pitch(); });
}

// The callback captures a bare this, so it must not outlive the component.
void FeedbackPitchController::OnDestroy() { _playing.Reset(); }

void FeedbackPitchController::Pitch() {
  const double now = eng::Time::Seconds();
  if (now - _t > static_cast<double>(timeOut)) _step = 0;
  _t = now;
  // The range is one step wide: step 2 at 0.075 gives 1.075 to 1.15.
  const float maxPitch = 1.f + increaseValue * static_cast<float>(_step);
  if (_feedback) _feedback->Player().SetPitchRange(_soundFeedbacks, maxPitch - increaseValue, maxPitch);
  _step = std::clamp(_step + 1, 0, std::max(maxStep, 0));
  // With maxStep 5, the play at step 4 moves to 5, which becomes a random 0 to 4.
  if (_step >= maxStep) _step = eng::Random::Range(0, std::max(maxStep, 1));
}

}  // namespace mk
