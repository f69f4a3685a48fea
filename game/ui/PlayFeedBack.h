// Plays one named feedback through the FeedbackController; bound to buttons
// and other editor-made events.
#pragma once

#include "engine/core/Component.h"
#include "game/ui/FeedbackNames.h"

namespace mk {

class PlayFeedBack : public eng::Component {
 public:
  FeedbackNames feedbackName = FeedbackNames::ButtonClick;

  // FeedbackController::Instance()->Play(feedbackName).
  void Play();
};

}  // namespace mk
