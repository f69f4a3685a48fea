// Plays the game's feedback presets (sound + haptic + visual) by name.
// Each preset is a child object with a Feedback component.
#pragma once

#include <map>

#include "engine/core/SingleInstance.h"
#include "game/ui/FeedbackNames.h"

namespace mk {

class Feedback;

class FeedbackController : public eng::SingleInstance<FeedbackController> {
 public:
  // Collects every child's Feedback under its name (each name at most once).
  void Start() override;
  // Plays the named preset; a missing one is logged and skipped.
  void Play(FeedbackNames feedbackName);

 private:
  std::map<FeedbackNames, eng::Ref<Feedback>> _feedbacks;
  bool _collected = false;  // a Play before the first frame collects early
};

}  // namespace mk
