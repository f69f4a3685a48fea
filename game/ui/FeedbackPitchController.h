// Next to a Feedback: quick repeats of its sound climb in pitch, one step per
// play, and start again from the lowest step after a pause of timeOut.
// With the defaults the ranges go 0.925-1.0, 1.0-1.075, ... 1.225-1.3, then
// from a random step below maxStep.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace mk {

class Feedback;

class FeedbackPitchController : public eng::Component {
 public:
  float timeOut = 0.5f;          // seconds of game time that end a run of repeats
  int maxStep = 5;               // steps before the climb restarts at random
  float increaseValue = 0.075f;  // pitch added per step

  // Finds the Feedback on this object and follows its plays.
  void Start() override;
  void OnDestroy() override;
  // Sets the pitch range of the play about to happen and moves to the next step.
  void Pitch();

  int CurrentStep() const { return _step; }

 private:
  std::string _soundFeedbacks;  // preset name of the player's sound
  eng::Ref<Feedback> _feedback;
  eng::Subscription _playing;
  int _step = 0;
  double _t = 0;
};

}  // namespace mk
